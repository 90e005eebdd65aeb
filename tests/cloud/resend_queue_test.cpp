#include "cloud/resend/retransmission_helper.h"
#include "engine/widgets/button.h"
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

  void RunQueue(int frames = 60) {
    for (int frame = 0; frame < frames; ++frame) {
      Spawn(kApplication, RetransmissionHelper::Update());
      RunFrames();
    }
  }
  static std::string Stored() {
    return JsonMapper::ToJson(RecordStore().Deserialize<RetransmissionData>("RetransmissionData")->dictData);
  }
};

TEST_F(ResendQueueTest, TheFirstMessageGetsFiveAttemptsWhileOnline) {
  UserDataManager::Instance().retransmissionData->dictData["Spent"] = {"damaged", 0};
  RetransmissionHelper::AddData("A", "first");
  RetransmissionHelper::AddData("A", "second");
  platform.reachability = Reachability::NotReachable;
  RunQueue();
  EXPECT_THAT(Stored(), testing::HasSubstr(R"("A":{"msg":"first","count":5})"));

  platform.reachability = Reachability::MobileData;
  cloud->Slow("/A", 0.1);
  RunQueue();
  EXPECT_EQ(cloud->Calls("A"), std::vector<std::string>(5, "first"));
  EXPECT_THAT(cloud->Calls("Spent"), IsEmpty());
  EXPECT_EQ(Stored(), "{}");
}

TEST_F(ResendQueueTest, ASuccessStopsTheQueueAndAsksOnceForARestart) {
  RegisterGameTypes();
  cloud->AnswerOlderFunction("A", "{}");
  RetransmissionHelper::AddData("A", "a");
  RetransmissionHelper::AddData("B", "b");
  RunQueue();
  EXPECT_THAT(cloud->Calls("A"), ElementsAre("a"));
  EXPECT_EQ(Stored(), R"({"B":{"msg":"b","count":5}})");

  EXPECT_FALSE(UIManager::IsInTransition()) << "the pop-up keeps being opened";
  auto* pop = UIManager::Instance().UIRoot->GetComponentInChildren<UIComomPopController>();
  ASSERT_TRUE(pop);
  pop->buttonConfirm->onClick.Invoke();
  EXPECT_TRUE(RunUntil([this] { return engine->IsQuitting(); }, 2));
}

}  // namespace
}  // namespace yx
