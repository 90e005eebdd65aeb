#include "game/sim/run/finish_view.h"
#include "tower/tower_test.h"

namespace yx {
namespace {

class TowerEntryTest : public TowerTest {
 protected:
  /// From the main screen, through the end of a won run, to the sect's summary.
  void WinAndAccept() {
    for (const XianMenDefine* rival : UserDataManager::Instance().listXianMenShow) {
      if (!Sect().IsAttackXianMen(rival->ID)) Sect().AddXianMen(rival->ID, Sect().Month);
    }
    UIManager::ShowView<UIFinishView>({});
    Step("buttonOnce", "UIEnterSoarView");
    Step("buttonSure", "UITowerMenPaiDetailsView");
  }

  static std::vector<std::string> SectNames() {
    std::vector<std::string> names;
    for (const TowerSectPtr& sect : Sects()) names.push_back(sect->fixedData.menpaiName);
    return names;
  }
};

TEST_F(TowerEntryTest, AWonSectFoundsATowerThatTheCloudKeeps) {
  StartRun();
  EXPECT_FALSE(Manager().IsUnlock());
  WinAndAccept();
  Step("buttonConfirm", "UITowerMakeNameView");
  Type("inputTowerName", "问天塔");
  Tap("btnHead#3");
  Step("buttonClose", "UIComomSelectView");
  Step("入驻通天塔", "立塔");
  Tap("立塔");
  UntilLoaded("UIStarView");

  Restart();
  EXPECT_EQ(Tower().name, "问天塔");
  EXPECT_EQ(Tower().icon, Tables().TowerIcon[2].ResName);
  EXPECT_EQ(Tower().lvl, 1);
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗"));
  EXPECT_GT(Sects()[0]->totalFight, 0);
}

TEST_F(TowerEntryTest, ABannedNameFoundsNoTowerAndTheOfferCanBeGivenUp) {
  StartRun();
  WinAndAccept();
  Step("buttonConfirm", "UITowerMakeNameView");
  Type("inputTowerName", "煞笔塔");
  Tap("立塔");
  EXPECT_TRUE(RunUntil([this] { return Shows("名称有敏感词需处理"); }, 1));
  Step("buttonClose", "UIComomSelectView");
  Tap("确定放弃");
  UntilLoaded("UIStarView");
  EXPECT_FALSE(Manager().IsUnlock());
  EXPECT_THAT(cloud->Calls("CreateBabelTower"), testing::IsEmpty());
}

TEST_F(TowerEntryTest, ASectWithoutAMasterIsHandedOverWithoutHisDetails) {
  StartRun();
  std::erase(Sect().listFriar, Sect().GetMaster());
  ASSERT_EQ(Sect().GetMaster(), nullptr);
  Manager().MakeMenPaiSoarData();
  EXPECT_EQ(Manager().GetMenPaiSoarData()->fixedData.mastarName, "");
  EXPECT_GT(Manager().GetMenPaiSoarData()->totalFight, 0);
}

TEST_F(TowerEntryTest, AFailedFetchNeverLeadsToASecondTower) {
  FoundTower();
  Await(Manager().AddCoin(70));
  StartRun("GetAllTowerData");
  EXPECT_FALSE(Manager().IsUnlock());
  WinAndAccept();
  Step("buttonConfirm", "UIEnterSoarView");

  cloud->Heal();
  Step("buttonSure", "UITowerMenPaiDetailsView");
  Tap("buttonConfirm");
  UntilLoaded("UIStarView");
  EXPECT_THAT(cloud->Calls("CreateBabelTower"), testing::IsEmpty());
  Restart();
  EXPECT_EQ(Tower().coin, 70);
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗", "青云2宗"));
}

TEST_F(TowerEntryTest, AFullTowerTakesASectInAnothersPlaceAndResendsAFailedUpload) {
  FoundTower();
  StartRun();
  EditTuning().BabelMaxMenPaiCount = 1;
  Manager().SetAttackMenPaiSoarData(Sects()[0]);
  cloud->Fail("AddOrReplaceMenpai", ScriptedTransport::Failure::Status500, 2);
  WinAndAccept();
  Step("buttonConfirm", "btnReplace");
  Step("btnReplace", "UIComomPopView");
  EXPECT_EQ(cloud->Calls("AddOrReplaceMenpai").size(), 3u);
  EXPECT_EQ(Manager().GetAttackMenPaiSoarData()->fixedData.menpaiName, "青云2宗");
  EXPECT_THAT(Views(), testing::Not(testing::Contains("UIBabelTowerTopInfoView")));

  Restart();
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云2宗"));
  EXPECT_EQ(Sects()[0]->id, 1);
}

TEST_F(TowerEntryTest, ASectUnderAnIdThatTheTowerHoldsIsRefusedWithAWordAndNotSentAgain) {
  FoundTower();
  StartRun();
  Sect().UID = Sects()[0]->id;
  WinAndAccept();
  Tap("buttonConfirm");
  EXPECT_TRUE(RunUntil([&] { return Shows("未能再次入驻"); }));
  EXPECT_EQ(cloud->Calls("AddOrReplaceMenpai").size(), 1u);
  EXPECT_THAT(UserDataManager::Instance().retransmissionData->dictData, testing::IsEmpty());
  Restart();
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗"));
}

}  // namespace
}  // namespace yx
