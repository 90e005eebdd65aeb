#include "cloud/resend/retransmission_helper.h"
#include "engine/ui/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "framework/ui/ui_manager.h"
#include "game/model/player/record_store.h"
#include "game/model/static_helper.h"
#include "startup/game_types.h"
#include "support/cloud_test.h"
#include "support/file_size_limit.h"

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
  static RetransmissionData StoredQueue() {
    return *RecordStore().Deserialize<RetransmissionData>("RetransmissionData");
  }
  /// What the stored queue holds, as "key:msg:count" for each message.
  static std::vector<std::string> Stored() {
    std::vector<std::string> messages;
    for (const auto& [key, message] : StoredQueue().dictData) {
      messages.push_back(key + ":" + message.msg + ":" + std::to_string(message.count));
    }
    return messages;
  }
  /// The text of the common pop-up on screen, or nothing.
  static std::optional<std::string> PopUp() {
    auto* pop = UIManager::Instance().UIRoot->GetComponentInChildren<UIComomPopController>();
    if (!pop || !pop->GetNode()->IsActiveInHierarchy()) return std::nullopt;
    return pop->textContent->PlainText();
  }
  static void DismissPopUp() {
    UIManager::Instance().UIRoot->GetComponentInChildren<UIComomPopController>()->buttonConfirm->onClick.Invoke();
  }
  /// Begins the next launch, in which the cloud takes the function, and gives what the queue sends of it.
  std::vector<std::string> SentInTheNextLaunch(const std::string& function) {
    RelaunchOnTheStore();
    RegisterGameTypes();
    cloud->AnswerOlderFunction(function, "{}");
    RunQueue(5);
    return cloud->Calls(function);
  }
  /// Every attempt that one launch gives a message, and some time more.
  static constexpr double kLaunch = 2 + 10 + 60 + 300 + 1800 + 5;
};

TEST_F(ResendQueueTest, AttemptsWaitLongerAndLongerAndThoseThatRunOutAreKeptForTheNextLaunch) {
  EXPECT_TRUE(RetransmissionHelper::AddData("A", "first"));
  EXPECT_FALSE(RetransmissionHelper::AddData("A", "second"));
  platform.reachability = Reachability::NotReachable;
  RunQueue(3600);
  EXPECT_THAT(cloud->Calls("A"), IsEmpty()) << "nothing is sent, and nothing spent, while the device is offline";
  EXPECT_THAT(Stored(), ElementsAre("A:first:5"));

  platform.reachability = Reachability::MobileData;
  cloud->Fail("/A", Failure::NoConnection);
  RunQueue(0.5);
  EXPECT_EQ(cloud->Calls("A").size(), 1u) << "the first attempt, long due, goes as soon as the device is online";
  for (const double wait : {10, 60, 300, 1800}) EXPECT_NEAR(UntilAttempt("A"), wait, 2 * kStep);
  EXPECT_EQ(UntilAttempt("A", 3 * 3600), 3 * 3600) << "the launch has spent the message's attempts";
  EXPECT_EQ(cloud->Calls("A"), std::vector<std::string>(5, "first"));
  EXPECT_THAT(Stored(), ElementsAre("A:first:0"));

  RelaunchOnTheStore();
  RegisterGameTypes();
  cloud->AnswerOlderFunction("A", "{}");
  EXPECT_NEAR(UntilAttempt("A"), 2, 2 * kStep) << "the next launch tries it again";
  RunQueue(1);
  EXPECT_THAT(cloud->Calls("A"), ElementsAre("first"));
  EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(ResendQueueTest, EveryLaunchGivesAllAttemptsBackAndAFailingMessageDelaysNoOther) {
  // As a save of an earlier version stored them: no function, no failures counted, no time of queuing.
  UserDataManager::Instance().retransmissionData->dictData["Spent"] = {"spent", 0};
  UserDataManager::Instance().retransmissionData->dictData["Half"] = {"half", 1};
  UserDataManager::Instance().UpdatePersistRetransmissionData();
  RelaunchOnTheStore();
  cloud->Fail("/Spent", Failure::Status500);
  cloud->Fail("/Half", Failure::Garbage);
  RunQueue(3);
  EXPECT_EQ(cloud->Calls("Spent").size(), 1u);
  EXPECT_EQ(cloud->Calls("Half").size(), 1u) << "each message keeps its own time";
  RunQueue(kLaunch);
  EXPECT_EQ(cloud->Calls("Spent").size(), 5u);
  EXPECT_EQ(cloud->Calls("Half").size(), 5u);
  EXPECT_THAT(Stored(), ElementsAre("Spent:spent:0", "Half:half:0"));

  // A message that comes while another keeps failing goes at once.
  RelaunchOnTheStore();
  RegisterGameTypes();
  cloud->Fail("/Spent", Failure::Status500);
  cloud->AnswerOlderFunction("Later", "{}");
  RunQueue(30);
  ASSERT_EQ(cloud->Calls("Spent").size(), 2u) << "the attempts at 2 and 12 s; the next is due at 72 s";
  RetransmissionHelper::AddData("Later", "later");
  EXPECT_NEAR(UntilAttempt("Later", 60), 2, 2 * kStep);
}

TEST_F(ResendQueueTest, NothingGoesBeforeATowerThatTheCloudDoesNotHaveYet) {
  cloud->Fail("/CreateBabelTower", Failure::Status500);
  RetransmissionHelper::AddData("CreateBabelTower", "tower");
  RetransmissionHelper::AddData("AddOrReplaceMenpai", "sect");
  RunQueue(80);
  EXPECT_EQ(cloud->Calls("CreateBabelTower").size(), 3u);
  EXPECT_THAT(cloud->Calls("AddOrReplaceMenpai"), IsEmpty());
}

TEST_F(ResendQueueTest, AMessageThatTheCloudRefusesTheSameWayInThreeLaunchesIsGivenUpWithAWord) {
  RegisterGameTypes();
  RetransmissionHelper::AddData("A", "a");
  // How the cloud answers in each launch: a new refusal begins the count again, and a launch in which the cloud could
  // not be reached counts for nothing.
  const auto refuse = [this](int code) { return [this, code] { cloud->AnswerOlderFunction("A", "{}", code); }; };
  const auto unreachable = [this] { cloud->Fail("/A", Failure::NoConnection); };
  const std::vector<std::function<void()>> launches = {refuse(1001), refuse(1004), unreachable, refuse(1004),
                                                       refuse(1004)};
  for (const auto& answer : launches) {
    ASSERT_THAT(Stored(), ElementsAre(testing::StartsWith("A:a:"))) << "given up too soon";
    EXPECT_EQ(PopUp(), std::nullopt);
    answer();
    RunQueue(kLaunch);
    EXPECT_EQ(cloud->Calls("A").size(), RetransmissionHelper::kAttempts) << "a launch spends all its attempts";
    RelaunchOnTheStore();
    RegisterGameTypes();
  }
  EXPECT_THAT(Stored(), IsEmpty());
  RunQueue(kLaunch);
  EXPECT_THAT(cloud->Calls("A"), IsEmpty()) << "it is not sent again";
}

// However long the backend stays out of reach, and however it fails to answer, the message is sent when it is back.
TEST_F(ResendQueueTest, AMessageIsNeverGivenUpWhileTheCloudCannotBeReached) {
  constexpr int kNow = 1'800'000'000;
  StaticHelper::serverTimeStamp = kNow;
  RetransmissionData& queue = *UserDataManager::Instance().retransmissionData;
  queue.dictData["UpLoadEnterRankData@3"] = {
      .msg = "rank", .count = 5, .function = "UpLoadEnterRankData", .queuedAt = kNow - 30 * 86400};
  UserDataManager::Instance().UpdatePersistRetransmissionData();
  int launch = 0;
  for (const Failure failure : {Failure::NoConnection, Failure::NoConnection, Failure::NoConnection, Failure::Status500,
                                Failure::Status500, Failure::Status500, Failure::Garbage, Failure::LostReply}) {
    RelaunchOnTheStore();
    RegisterGameTypes();
    StaticHelper::serverTimeStamp = kNow + 3 * 86400 * ++launch;
    cloud->Fail("UpLoadEnterRankData", failure);
    RunQueue(kLaunch);
    ASSERT_EQ(cloud->Calls("UpLoadEnterRankData").size(), RetransmissionHelper::kAttempts);
    ASSERT_THAT(Stored(), ElementsAre("UpLoadEnterRankData@3:rank:0")) << "given up after " << int(failure);
    EXPECT_EQ(PopUp(), std::nullopt);
  }
  EXPECT_THAT(SentInTheNextLaunch("UpLoadEnterRankData"), ElementsAre("rank"));
  EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(ResendQueueTest, TheWordOfAGivenUpMessageSaysWhatItCarriedAndHowItWasRefused) {
  RetransmissionHelper::AddData("A", "a");
  for (int launch = 1; launch < RetransmissionHelper::kLaunchesBeforeGivingUp; ++launch) {
    cloud->AnswerOlderFunction("A", "{}", 1004);
    RunQueue(kLaunch);
    RelaunchOnTheStore();
  }
  RegisterGameTypes();
  // The game hears of the loss, as every launch sets it up to.
  std::vector<std::string> lost;
  bool isRead = false;
  RetransmissionHelper::onLost = [&](const std::string& function, const std::string& msg) {
    lost.push_back(function + ":" + msg);
    return RetransmissionHelper::Loss{
        .what = "门派「青云宗」的入驻", .after = "仍为掌门留着。", .then = [&] { isRead = true; }};
  };
  cloud->AnswerOlderFunction("A", "{}", 1004);
  RunQueue(kLaunch);
  EXPECT_THAT(lost, ElementsAre("A:a"));
  const std::optional<std::string> word = PopUp();
  ASSERT_TRUE(word);
  EXPECT_THAT(*word, testing::HasSubstr("门派「青云宗」的入驻未能送达"));
  EXPECT_THAT(*word, testing::HasSubstr("云端屡次答复“scripted（错误码1004）”"));
  EXPECT_THAT(*word, testing::HasSubstr("仍为掌门留着。"));
  EXPECT_FALSE(isRead);
  DismissPopUp();
  EXPECT_TRUE(RunUntil([&] { return isRead; }, 1));
}

// Short launches never spend a launch's attempts: the same refusal on seven days of attempts gives the message up. Days
// on which no attempt was made, however many, count for nothing.
TEST_F(ResendQueueTest, AMessageRefusedOnSevenDaysOfAttemptsIsGivenUp) {
  constexpr int kFirstDay = 1'800'000'000;
  StaticHelper::serverTimeStamp = kFirstDay;
  RetransmissionHelper::AddData("A", "a");
  for (int day = 1; day <= RetransmissionHelper::kRefusedDaysBeforeGivingUp; ++day) {
    RelaunchOnTheStore();
    RegisterGameTypes();
    StaticHelper::serverTimeStamp = kFirstDay + (day < 4 ? day : day + 60) * 86400;
    cloud->AnswerOlderFunction("A", "{}", 1004);
    RunQueue(15);  // Two attempts, on the same day, unless the first gives it up.
    if (day == RetransmissionHelper::kRefusedDaysBeforeGivingUp) break;
    ASSERT_EQ(cloud->Calls("A").size(), 2u);
    ASSERT_THAT(Stored(), ElementsAre("A:a:3")) << "given up on day " << day;
  }
  EXPECT_EQ(cloud->Calls("A").size(), 1u);
  EXPECT_THAT(Stored(), IsEmpty());
  ASSERT_TRUE(PopUp());
  EXPECT_THAT(*PopUp(), testing::HasSubstr("错误码1004"));
}

// The game keeps what a given-up message carried, such as a won sect, in a record of its own. Had the queue let go of
// the message in a write before that one, a kill or a full disk between the two would lose it.
TEST_F(ResendQueueTest, AGivenUpMessageLeavesTheStoredQueueOnlyWithWhatTheGameKeepsOfIt) {
  RegisterGameTypes();
  // What the game keeps: a record of any type.
  const auto keep = [](const std::string& msg) {
    RetransmissionData kept;
    kept.dictData["kept"].msg = msg;
    RecordStore().Serialize("Kept", kept);
  };
  std::optional<FileSizeLimit> fullDisk;
  RetransmissionHelper::onLost = [&](const std::string&, const std::string& msg) {
    fullDisk.emplace(0);
    keep(msg);
    return RetransmissionHelper::Loss{};
  };
  cloud->AnswerOlderFunction("CreateBabelTower", "{}", 6003);
  RetransmissionHelper::AddData("CreateBabelTower", "sect");
  RunQueue(5);
  ASSERT_EQ(cloud->Calls("CreateBabelTower").size(), 1u);
  fullDisk.reset();
  EXPECT_THAT(Stored(), ElementsAre("CreateBabelTower:sect:5")) << "the queue let go of what nothing kept";

  RelaunchOnTheStore();
  RegisterGameTypes();
  cloud->AnswerOlderFunction("CreateBabelTower", "{}", 6003);
  RetransmissionHelper::onLost = [&](const std::string&, const std::string& msg) {
    keep(msg);
    return RetransmissionHelper::Loss{};
  };
  RunQueue(5);
  EXPECT_THAT(Stored(), IsEmpty());
  const auto kept = RecordStore().Deserialize<RetransmissionData>("Kept");
  ASSERT_TRUE(kept && kept->dictData.contains("kept"));
  EXPECT_EQ(kept->dictData["kept"].msg, "sect");
}

TEST_F(ResendQueueTest, RankEntriesOfTwoCyclesBothWaitAndBothArrive) {
  RegisterGameTypes();
  EXPECT_TRUE(RetransmissionHelper::AddData("UpLoadEnterRankData", "cycle 3", "3"));
  EXPECT_TRUE(RetransmissionHelper::AddData("UpLoadEnterRankData", "cycle 4", "4"));
  EXPECT_FALSE(RetransmissionHelper::AddData("UpLoadEnterRankData", "cycle 4 again", "4"));
  EXPECT_THAT(Stored(), ElementsAre("UpLoadEnterRankData@3:cycle 3:5", "UpLoadEnterRankData@4:cycle 4:5"));
  cloud->AnswerOlderFunction("UpLoadEnterRankData", "{}");
  RunQueue(5);
  EXPECT_THAT(cloud->Calls("UpLoadEnterRankData"), ElementsAre("cycle 3")) << "a success stops the launch";
  EXPECT_THAT(SentInTheNextLaunch("UpLoadEnterRankData"), ElementsAre("cycle 4"));
  EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(ResendQueueTest, AMessageStoredByAnEarlierVersionIsSentUnderItsKey) {
  UserDataManager& data = UserDataManager::Instance();
  data.retransmissionData = JsonMapper::ToObject<std::shared_ptr<RetransmissionData>>(
      R"({"dictData":{"UpLoadEnterRankData":{"msg":"old","count":3}}})");
  ASSERT_TRUE(data.retransmissionData);
  data.UpdatePersistRetransmissionData();
  EXPECT_THAT(SentInTheNextLaunch("UpLoadEnterRankData"), ElementsAre("old"));
  EXPECT_THAT(Stored(), IsEmpty());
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

TEST_F(ResendQueueTest, AMessageThatTheCloudRefusesForGoodIsDroppedWithTheCloudsWordAndTheNextOneGoes) {
  RegisterGameTypes();
  cloud->AnswerOlderFunction("A", "{}", 6001);
  cloud->Fail("/B", Failure::Status500);
  RetransmissionHelper::AddData("A", "a");
  RetransmissionHelper::AddData("B", "b");
  RunQueue(60);
  EXPECT_THAT(cloud->Calls("A"), ElementsAre("a"));
  EXPECT_FALSE(cloud->Calls("B").empty()) << "a failure that may pass keeps its message";
  EXPECT_THAT(Stored(), ElementsAre(testing::StartsWith("B:b:")));
  ASSERT_TRUE(PopUp());
  EXPECT_THAT(*PopUp(), testing::HasSubstr("云端答复“scripted”"));
}

TEST_F(ResendQueueTest, ASuccessStopsTheQueueAndAsksOnceForARestart) {
  RegisterGameTypes();
  cloud->AnswerOlderFunction("A", "{}");
  RetransmissionHelper::AddData("A", "a");
  RetransmissionHelper::AddData("B", "b");
  RunQueue(60);
  EXPECT_THAT(cloud->Calls("A"), ElementsAre("a"));
  EXPECT_THAT(cloud->Calls("B"), IsEmpty());
  EXPECT_THAT(Stored(), ElementsAre("B:b:5"));

  EXPECT_FALSE(UIManager::IsInTransition()) << "the pop-up keeps being opened";
  auto* pop = UIManager::Instance().UIRoot->GetComponentInChildren<UIComomPopController>();
  ASSERT_TRUE(pop);
  pop->buttonConfirm->onClick.Invoke();
  EXPECT_TRUE(RunUntil([this] { return engine->IsQuitting(); }, 2));
}

TEST_F(ResendQueueTest, TheRestartIsAskedForOnlyWhenAQuitKeepsTheVeryMonth) {
  RegisterGameTypes();
  bool isSettled = false;
  RetransmissionHelper::isQuitKeepingAll = [&] { return isSettled; };
  cloud->AnswerOlderFunction("A", "{}");
  RetransmissionHelper::AddData("A", "a");
  RunQueue(30);
  EXPECT_THAT(cloud->Calls("A"), ElementsAre("a"));
  EXPECT_EQ(PopUp(), std::nullopt) << "a question waits";
  isSettled = true;
  RunQueue(1);
  EXPECT_EQ(PopUp(), "通天塔核心数据上传成功，需要重新进入游戏");
}

}  // namespace
}  // namespace yx
