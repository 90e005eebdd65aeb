#include "cloud/resend/retransmission_helper.h"
#include "game/sim/run/finish_view.h"
#include "tower/tower_test.h"

namespace yx {
namespace {

class TowerEntryTest : public TowerTest {
 protected:
  /// From the main screen, through the end of a won run, to the offer.
  void Win() {
    for (const XianMenDefine* rival : UserDataManager::Instance().listXianMenShow) {
      if (!Sect().IsAttackXianMen(rival->ID)) Sect().AddXianMen(rival->ID, Sect().Month);
    }
    UIManager::ShowView<UIFinishView>({});
    Step("buttonOnce", "UIEnterSoarView");
  }
  /// ...and on to the sect's summary.
  void WinAndAccept() {
    Win();
    Step("buttonSure", "UITowerMenPaiDetailsView");
  }
  /// From the sect's summary into the tower: a new one, or the player's own.
  void Place(bool hasTower) {
    if (hasTower) return Tap("buttonConfirm");
    Step("buttonConfirm", "UITowerMakeNameView");
    Tap("立塔");
  }

  /// A device of its own, with a data folder and a backend that no other case has used.
  void SwitchTo(const std::string& device) {
    Quit();
    platform.deviceId = device;
    platform.dataFolder = DataFolder() / device;
    std::filesystem::create_directories(platform.dataFolder);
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

// As the founding screen does, the naming screen refuses a name of white space alone with a word, and founds no
// tower under the name that the field held before.
TEST_F(TowerEntryTest, ABlankNameIsRefusedWithAWordAndFoundsNoTower) {
  StartRun();
  WinAndAccept();
  Step("buttonConfirm", "UITowerMakeNameView");
  for (const char* blank : {"\u3000\u3000", "   ", " \u3000 "}) {
    Type("inputTowerName", blank);
    Tap("立塔");
    EXPECT_TRUE(RunUntil([this] { return Shows("塔名为空"); }, 1)) << blank;
    EXPECT_TRUE(TakesTaps("立塔")) << blank;
    Wait(2);
  }
  EXPECT_THAT(cloud->Calls("CreateBabelTower"), testing::IsEmpty());
  Type("inputTowerName", "问天塔");
  Tap("立塔");
  UntilLoaded("UIStarView");
  Restart();
  EXPECT_EQ(Tower().name, "问天塔");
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

TEST_F(TowerEntryTest, AKillBeforeTheTowerHoldsAWonSectCostsOnlyAnOfferThatTheNextLaunchMakesAgain) {
  struct Case {
    bool hasTower;
    bool isInFlight;  ///< Killed while the upload awaits its reply; otherwise at the sect's summary.
    bool hasReached;  ///< The upload reached the cloud before the kill.
  };
  for (const Case& kill : {Case{false, false, false}, Case{false, true, false}, Case{false, true, true},
                           Case{true, false, false}, Case{true, true, false}, Case{true, true, true}}) {
    const std::string name =
        fmt::format("tower {}, in flight {}, reached {}", kill.hasTower, kill.isInFlight, kill.hasReached);
    SCOPED_TRACE(name);
    SwitchTo(std::to_string(kill.hasTower) + std::to_string(kill.isInFlight) + std::to_string(kill.hasReached));
    if (kill.hasTower) FoundTower();
    StartRun();
    const std::string won = Sect().NameGuild;
    const char* upload = kill.hasTower ? "AddOrReplaceMenpai" : "CreateBabelTower";
    WinAndAccept();
    if (kill.isInFlight) {
      if (!kill.hasReached) cloud->Fail(upload);
      cloud->Slow(upload, 3600);
      Place(kill.hasTower);
      ASSERT_TRUE(RunUntil([&] { return cloud->Calls(upload).size() == 1; }, 5));
    }
    Quit();

    Restart();
    if (!kill.hasReached) {
      Reach("UIEnterSoarView");
      Step("buttonSure", "UITowerMenPaiDetailsView");
      EXPECT_TRUE(Shows(won)) << "the summary is of the run that was won";
      Place(kill.hasTower);
      UntilLoaded("UIStarView");
      Restart();
    }
    EXPECT_THAT(Views(), testing::Not(testing::Contains("UIEnterSoarView")));
    EXPECT_EQ(std::ranges::count(SectNames(), won), 1);
    EXPECT_EQ(Sects().size(), kill.hasTower ? 2u : 1u);
  }
}

TEST_F(TowerEntryTest, AnEntryGivenUpIsNotOfferedAgain) {
  StartRun();
  Win();
  Step("buttonCancel", "UIComomSelectView");
  Tap("确定放弃");
  UntilLoaded("UIStarView");
  Restart();
  Wait(1);
  EXPECT_THAT(Views(), testing::Not(testing::Contains("UIEnterSoarView")));
  EXPECT_FALSE(Manager().IsUnlock());
}

TEST_F(TowerEntryTest, AWonSectThatNeitherTheCloudNorTheQueueTakesStaysOnOffer) {
  FoundTower();
  StartRun();
  RetransmissionHelper::AddData("AddOrReplaceMenpai", "{}");  // An earlier sect's upload, still waiting.
  cloud->Fail("AddOrReplaceMenpai");
  WinAndAccept();
  Tap("buttonConfirm");
  Reach("UIEnterSoarView");
  EXPECT_TRUE(Shows("当前网络差，请稍后再试"));
  Restart();
  Reach("UIEnterSoarView");
  Step("buttonSure", "UITowerMenPaiDetailsView");
  Tap("buttonConfirm");
  UntilLoaded("UIStarView");
  Restart();
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗", "青云2宗"));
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
  UntilLoaded("UIStarView");
  Restart();
  Wait(1);
  EXPECT_THAT(Views(), testing::Not(testing::Contains("UIEnterSoarView"))) << "a refused sect is not offered again";
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗"));
}

}  // namespace
}  // namespace yx
