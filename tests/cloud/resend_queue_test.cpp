#include "cloud/resend/retransmission_helper.h"
#include "engine/ui/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "framework/ui/ui_manager.h"
#include "game/model/player/record_store.h"
#include "startup/game_types.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResendQueueTest : public CloudTest {
 protected:
  ResendQueueTest() { UserDataManager::Instance().retransmissionData = std::make_shared<RetransmissionData>(); }

  /// Steps the queue every frame for that long of real time, in frames of at most a quarter of a second.
  static constexpr double kStep = 0.25;

  void RunQueue(double seconds = 1) {
    for (double left = seconds; left > 0; left -= kStep) {
      platform.Stall(std::min(left, kStep) - 1.0 / VirtualPlatform::kFramesPerSecond);
      Spawn(kApplication, RetransmissionHelper::Update());
      RunFrames();
    }
  }
  /// How long the queue takes to make its next attempt at `function`, in real seconds; at most `patience`.
  double UntilAttempt(const std::string& function, double patience = 3600) {
    const size_t made = cloud->Calls(function).size();
    double waited = 0;
    for (; cloud->Calls(function).size() == made && waited < patience; waited += kStep) RunQueue(kStep);
    return waited;
  }
  /// Begins the next launch on the queue as it is stored.
  void RelaunchOnTheStore() {
    Relaunch();
    Connect();
    UserDataManager::Instance().retransmissionData =
        RecordStore().Deserialize<RetransmissionData>("RetransmissionData");
  }
  static std::string Stored() {
    return JsonMapper::ToJson(RecordStore().Deserialize<RetransmissionData>("RetransmissionData")->dictData);
  }
};

TEST_F(ResendQueueTest, AttemptsWaitLongerAndLongerAndThoseThatRunOutAreKeptForTheNextLaunch) {
  EXPECT_TRUE(RetransmissionHelper::AddData("A", "first"));
  EXPECT_FALSE(RetransmissionHelper::AddData("A", "second"));
  platform.reachability = Reachability::NotReachable;
  RunQueue(3600);
  EXPECT_THAT(cloud->Calls("A"), IsEmpty()) << "nothing is sent, and nothing spent, while the device is offline";
  EXPECT_EQ(Stored(), R"({"A":{"msg":"first","count":5}})");

  platform.reachability = Reachability::MobileData;
  cloud->Fail("/A", Failure::NoConnection);
  RunQueue(0.5);
  EXPECT_EQ(cloud->Calls("A").size(), 1u) << "the first attempt, long due, goes as soon as the device is online";
  for (const double wait : {10, 60, 300, 1800}) EXPECT_NEAR(UntilAttempt("A"), wait, 2 * kStep);
  EXPECT_EQ(UntilAttempt("A", 3 * 3600), 3 * 3600) << "the launch has spent the message's attempts";
  EXPECT_EQ(cloud->Calls("A"), std::vector<std::string>(5, "first"));
  EXPECT_EQ(Stored(), R"({"A":{"msg":"first","count":0}})");

  RelaunchOnTheStore();
  RegisterGameTypes();
  cloud->AnswerOlderFunction("A", "{}");
  EXPECT_NEAR(UntilAttempt("A"), 2, 2 * kStep) << "the next launch tries it again";
  RunQueue(1);
  EXPECT_THAT(cloud->Calls("A"), ElementsAre("first"));
  EXPECT_EQ(Stored(), "{}");
}

TEST_F(ResendQueueTest, AMessageWhoseAttemptsRanOutLetsTheNextOneByAndEveryLaunchGivesAllAttemptsBack) {
  UserDataManager::Instance().retransmissionData->dictData["Spent"] = {"spent", 0};
  UserDataManager::Instance().retransmissionData->dictData["Half"] = {"half", 1};
  UserDataManager::Instance().UpdatePersistRetransmissionData();
  RelaunchOnTheStore();
  cloud->Fail("/Spent", Failure::Status500);
  cloud->Fail("/Half", Failure::Garbage);
  RunQueue(2 + 10 + 60 + 300 + 1800 + 5);
  EXPECT_EQ(cloud->Calls("Spent").size(), 5u);
  EXPECT_EQ(cloud->Calls("Half").size(), 1u) << "the second message waits behind the first until it runs out";
  RunQueue(10 + 60 + 300 + 1800 + 5);
  EXPECT_EQ(cloud->Calls("Half").size(), 5u);
  EXPECT_EQ(Stored(), R"({"Spent":{"msg":"spent","count":0},"Half":{"msg":"half","count":0}})");
}

TEST_F(ResendQueueTest, TheFirstMessageQueuedInALaunchTellsThePlayerOnce) {
  RegisterGameTypes();
  // A toast that has faded stays, to be used again.
  const auto toasts = [] {
    int64_t shown = 0;
    for (const CanvasGroup* toast : UIManager::Instance().UIRoot->GetComponentsInChildren<CanvasGroup>()) {
      if (toast->alpha <= 0) continue;
      for (const Text* text : toast->GetNode()->GetComponentsInChildren<Text>()) {
        shown += text->PlainText().find("网络恢复后") != std::string::npos;
      }
    }
    return shown;
  };
  int64_t shown = 0, before = 0;
  const auto watch = [&](double seconds) {
    for (double left = seconds; left > 0; left -= 1.0 / VirtualPlatform::kFramesPerSecond) {
      const int64_t now = toasts();
      shown += now > before;  // Counts each toast as it comes up, stacked or one after another.
      before = now;
      RunFrames();
    }
  };
  platform.reachability = Reachability::NotReachable;
  RetransmissionHelper::AddData("A", "a");
  RetransmissionHelper::AddData("B", "b");
  watch(5);
  RetransmissionHelper::AddData("C", "c");
  watch(5);
  EXPECT_EQ(shown, 1);

  RelaunchOnTheStore();
  RegisterGameTypes();
  shown = before = 0;
  RetransmissionHelper::AddData("D", "d");
  watch(5);
  EXPECT_EQ(shown, 1) << "a new launch tells again";
}

TEST_F(ResendQueueTest, AMessageThatTheCloudRefusesForGoodIsDroppedAndTheNextOneGoes) {
  cloud->AnswerOlderFunction("A", "{}", 6001);
  cloud->Fail("/B", Failure::Status500);
  RetransmissionHelper::AddData("A", "a");
  RetransmissionHelper::AddData("B", "b");
  RunQueue(60);
  EXPECT_THAT(cloud->Calls("A"), ElementsAre("a"));
  EXPECT_FALSE(cloud->Calls("B").empty()) << "a failure that may pass keeps its message";
  EXPECT_THAT(Stored(), testing::Not(testing::HasSubstr(R"("A")")));
  EXPECT_THAT(Stored(), testing::HasSubstr(R"("B")"));
}

TEST_F(ResendQueueTest, ASuccessStopsTheQueueAndAsksOnceForARestart) {
  RegisterGameTypes();
  cloud->AnswerOlderFunction("A", "{}");
  RetransmissionHelper::AddData("A", "a");
  RetransmissionHelper::AddData("B", "b");
  RunQueue(60);
  EXPECT_THAT(cloud->Calls("A"), ElementsAre("a"));
  EXPECT_THAT(cloud->Calls("B"), IsEmpty());
  EXPECT_EQ(Stored(), R"({"B":{"msg":"b","count":5}})");

  EXPECT_FALSE(UIManager::IsInTransition()) << "the pop-up keeps being opened";
  auto* pop = UIManager::Instance().UIRoot->GetComponentInChildren<UIComomPopController>();
  ASSERT_TRUE(pop);
  pop->buttonConfirm->onClick.Invoke();
  EXPECT_TRUE(RunUntil([this] { return engine->IsQuitting(); }, 2));
}

}  // namespace
}  // namespace yx
