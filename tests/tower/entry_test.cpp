/*
 * Plays a won run through the screens to the sect's summary and on into the tower, against a cloud
 * whose answers the cases script. The helpers are legs of one path: Win ends on the offer,
 * WinAndAccept on the summary, and Place starts there, so they must run in that order. Many cases
 * break the path at one point, with a failed or refused upload, a kill or a lost data folder, then
 * launch again and compare the sects' names. What is checked after such a launch has outlived the
 * process, while checks made before it look at the tower in memory.
 */
#include <algorithm>

#include "cloud/resend/retransmission_helper.h"
#include "framework/core/json_mapper.h"
#include "game/sim/run/finish_view.h"
#include "startup/title/title_view.h"
#include "tower/tower_test.h"

namespace yx {
namespace {

class TowerEntryTest : public TowerTest {
 protected:
  /// From the main screen, through the end of a won run, to the offer.
  void Win() {
    // Conquers the rivals that the sect has not beaten yet, which makes the run a won one. Those
    // already recorded are skipped, so that none is entered twice.
    for (const XianMenDefine* rival : UserDataManager::Instance().listXianMenShow) {
      if (!Sect().IsAttackXianMen(rival->ID)) Sect().AddXianMen(rival->ID, Sect().Month);
    }
    // Opening the finish view directly spares the case from playing the run to its end.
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
    // A plain Tap, because what follows differs by case: the title screen, a pop-up, or a reply
    // that is held back. The caller waits for the one it expects.
    if (hasTower) return Tap("buttonConfirm");
    Step("buttonConfirm", "UITowerMakeNameView");
    Tap("立塔");
  }

  /// A device of its own, with a data folder and a backend that no other case has used.
  void SwitchTo(const std::string& device) {
    // The running game still belongs to the old device and folder, so it has to end before either
    // changes.
    Quit();
    platform.deviceId = device;
    platform.dataFolder = DataFolder() / device;
    std::filesystem::create_directories(platform.dataFolder);
  }

  /// At the next launch: places the sect that is offered into the player's tower, and launches again.
  void PlaceTheOfferAfterARestart() {
    // The player must already have a tower, since buttonConfirm is taken to place the sect without
    // a naming screen. The second launch lets the caller read the tower as it is loaded, not as
    // the upload left it in memory.
    Restart();
    Reach("UIEnterSoarView");
    Step("buttonSure", "UITowerMenPaiDetailsView");
    Tap("buttonConfirm");
    UntilLoaded("UIStarView");
    Restart();
  }

  // Keeps the tower's own order, so an ElementsAre on the result also checks which sect came
  // first.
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
  // Closing the naming screen asks whether to give the tower up. Going back from that question
  // must keep the name and the icon chosen before it, as the checks after the restart show.
  Step("buttonClose", "UIComomSelectView");
  Step("入驻通天塔", "立塔");
  Tap("立塔");
  UntilLoaded("UIStarView");

  Restart();
  EXPECT_EQ(Tower().name, "问天塔");
  // The buttons are counted from one and the table from zero, so btnHead#3 is row 2.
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
  // No call at all means that the name was turned down on the device, before any request went out.
  EXPECT_THAT(cloud->Calls("CreateBabelTower"), testing::IsEmpty());
}

TEST_F(TowerEntryTest, TheNamingScreenSuggestsTowersNames) {
  StartRun();
  WinAndAccept();
  Step("buttonConfirm", "UITowerMakeNameView");
  // The draw is random, so any name from the table will do, wherever on the screen it stands.
  const auto isATowersName = [this] {
    return std::ranges::any_of(Tables().NameTower, [this](const NameTowerDefine& row) { return Shows(row.Name); });
  };
  // The first pass checks the name that the screen opens with, before the button has been tapped.
  for (int draw = 0; draw < 4; ++draw) {
    EXPECT_TRUE(isATowersName()) << draw;
    Tap("buttonRandomTower");
    Wait(0.2);
  }
}

// As the founding screen does, the naming screen refuses a name of white space alone with a word, and founds no
// tower under the name that the field held before.
TEST_F(TowerEntryTest, ABlankNameIsRefusedWithAWordAndFoundsNoTower) {
  StartRun();
  WinAndAccept();
  Step("buttonConfirm", "UITowerMakeNameView");
  // U+3000 is the full-width space of Chinese text, which a check for ASCII spaces alone would let
  // through.
  for (const char* blank : {"\u3000\u3000", "   ", " \u3000 "}) {
    Type("inputTowerName", blank);
    Tap("立塔");
    EXPECT_TRUE(RunUntil([this] { return Shows("请为塔题名"); }, 1)) << blank;
    // After a refusal the button must work again, or the player could not send a better name.
    EXPECT_TRUE(TakesTaps("立塔")) << blank;
    // Gives the word time to go, so that the next pass does not find the one from this pass.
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
  // The master is looked up in listFriar, so erasing him there leaves the sect without one. The
  // assertion after it proves this, as the case would otherwise test an ordinary sect.
  std::erase(Sect().listFriar, Sect().GetMaster());
  ASSERT_EQ(Sect().GetMaster(), nullptr);
  Manager().MakeMenPaiSoarData();
  EXPECT_EQ(Manager().GetMenPaiSoarData()->fixedData.mastarName, "");
  EXPECT_GT(Manager().GetMenPaiSoarData()->totalFight, 0);
}

TEST_F(TowerEntryTest, AFailedFetchNeverLeadsToASecondTower) {
  FoundTower();
  Await(Manager().AddCoin(70));
  // The run starts with the tower's fetch failing, so the game sees no tower although the cloud
  // holds one.
  StartRun("GetAllTowerData");
  EXPECT_FALSE(Manager().IsUnlock());
  WinAndAccept();
  // Without a tower in sight, buttonConfirm might lead to the naming screen and so to a second
  // tower. While the fetch fails it must lead back to the offer.
  Step("buttonConfirm", "UIEnterSoarView");

  cloud->Heal();
  Step("buttonSure", "UITowerMenPaiDetailsView");
  Tap("buttonConfirm");
  UntilLoaded("UIStarView");
  EXPECT_THAT(cloud->Calls("CreateBabelTower"), testing::IsEmpty());
  Restart();
  // The 70 coins were added before the failure, so finding them again shows that this is the first
  // tower and not a new one.
  EXPECT_EQ(Tower().coin, 70);
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗", "青云2宗"));
}

TEST_F(TowerEntryTest, AFullTowerTakesASectInAnothersPlaceAndResendsAFailedUpload) {
  FoundTower();
  StartRun();
  // With room for one sect the tower is already full, so buttonConfirm has to offer a replacement.
  EditTuning().BabelMaxMenPaiCount = 1;
  // The attacking sect is the one about to be replaced. The choice must pass to the newcomer and
  // not keep pointing at a sect that has left.
  Manager().SetAttackMenPaiSoarData(Sects()[0]);
  // Two failures and then a success make the three calls counted below: the first upload and two
  // resends.
  cloud->Fail("AddOrReplaceMenpai", ScriptedTransport::Failure::Status500, 2);
  WinAndAccept();
  Step("buttonConfirm", "btnReplace");
  Step("btnReplace", "UIComomPopView");
  Wait(5);
  // The cloud was reached and failed: the player is not told of a network outage.
  EXPECT_TRUE(Shows(RetransmissionHelper::kServerFaultText)) << "the word stays until it is read";
  EXPECT_FALSE(Shows(RetransmissionHelper::kWaitingText));
  Tap("buttonConfirm");
  ASSERT_TRUE(RunUntil([this] { return Shows("通天塔核心数据上传成功，需要重新进入游戏"); }, 30));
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
  // A kill at the summary comes before any upload, so hasReached is false there. That leaves three
  // moments, each with and without a tower.
  for (const Case& kill : {Case{false, false, false}, Case{false, true, false}, Case{false, true, true},
                           Case{true, false, false}, Case{true, true, false}, Case{true, true, true}}) {
    const std::string name =
        fmt::format("tower {}, in flight {}, reached {}", kill.hasTower, kill.isInFlight, kill.hasReached);
    SCOPED_TRACE(name);
    // The three flags spell the device's name, such as 110 for a tower, in flight and not reached,
    // so no two cases share a folder.
    SwitchTo(std::to_string(kill.hasTower) + std::to_string(kill.isInFlight) + std::to_string(kill.hasReached));
    if (kill.hasTower) FoundTower();
    StartRun();
    const std::string won = Sect().NameGuild;
    const char* upload = kill.hasTower ? "AddOrReplaceMenpai" : "CreateBabelTower";
    WinAndAccept();
    if (kill.isInFlight) {
      // Fail decides whether the cloud takes the upload, and Slow holds the reply back far beyond
      // the kill. Either way the game quits without knowing the outcome.
      if (!kill.hasReached) cloud->Fail(upload);
      cloud->Slow(upload, 3600);
      Place(kill.hasTower);
      // The request must have gone out before the kill, or this would be the case of a kill at the
      // summary.
      ASSERT_TRUE(RunUntil([&] { return cloud->Calls(upload).size() == 1; }, 5));
    }
    Quit();

    Restart();
    // If the upload arrived, the launch finds the sect in the tower and must not offer it again.
    // If not, the offer is the player's one way to place it.
    if (!kill.hasReached) {
      Reach("UIEnterSoarView");
      Step("buttonSure", "UITowerMenPaiDetailsView");
      EXPECT_TRUE(Shows(won)) << "the summary is of the run that was won";
      Place(kill.hasTower);
      UntilLoaded("UIStarView");
      Restart();
    }
    EXPECT_THAT(Views(), testing::Not(testing::Contains("UIEnterSoarView")));
    // Exactly one: a sect lost in the kill would give 0, and one placed twice would give 2.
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
  // An offer would need a moment to open, so its absence means something only after a wait.
  Wait(1);
  EXPECT_THAT(Views(), testing::Not(testing::Contains("UIEnterSoarView")));
  EXPECT_FALSE(Manager().IsUnlock());
}

TEST_F(TowerEntryTest, AWonSectThatNeitherTheCloudNorTheQueueTakesStaysOnOffer) {
  FoundTower();
  StartRun();
  // A message under this function's name already waits, so the queue does not take the new upload,
  // and the failure set next shuts the cloud's door too.
  RetransmissionHelper::AddData("AddOrReplaceMenpai", "{}");  // An earlier sect's upload, still waiting.
  cloud->Fail("AddOrReplaceMenpai");
  WinAndAccept();
  Tap("buttonConfirm");
  Reach("UIEnterSoarView");
  EXPECT_TRUE(Shows("当前网络差，请稍后再试"));
  PlaceTheOfferAfterARestart();
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗", "青云2宗"));
}

TEST_F(TowerEntryTest, ASectUnderAnIdThatTheTowerHoldsIsRefusedWithTheCloudsWordAndStaysOnOfferUntilGivenUp) {
  FoundTower();
  StartRun();
  // Under the id of a sect that the tower holds, the upload is answered with a refusal. Sending it
  // again could not help, hence the single call and the empty queue below.
  Sect().UID = Sects()[0]->id;
  WinAndAccept();
  Tap("buttonConfirm");
  Reach("UIComomPopView");
  EXPECT_TRUE(Shows("通天塔中已有此门派，未能再次入驻"));
  EXPECT_EQ(cloud->Calls("AddOrReplaceMenpai").size(), 1u);
  EXPECT_THAT(UserDataManager::Instance().retransmissionData->dictData, testing::IsEmpty()) << "it is not sent again";
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗")) << "the tower in memory is the cloud's";
  Step("buttonConfirm", "UIEnterSoarView");

  Restart();
  Reach("UIEnterSoarView");
  Step("buttonCancel", "UIComomSelectView");
  Tap("确定放弃");
  UntilLoaded("UIStarView");
  Restart();
  Wait(1);
  EXPECT_THAT(Views(), testing::Not(testing::Contains("UIEnterSoarView"))) << "a sect given up is not offered again";
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗"));
}

TEST_F(TowerEntryTest, ATowerThatTheCloudRefusesIsNotKeptInMemory) {
  StartRun();
  cloud->AnswerOlderFunction("CreateBabelTower", "{}", 6003);
  WinAndAccept();
  Place(false);
  Reach("UIComomPopView");
  EXPECT_TRUE(Shows("通天塔未收下此门派：scripted"));
  // The tower stands in memory before the cloud has agreed to it, so a refusal has to undo the
  // tower's data, its sects and the unlocked state together.
  EXPECT_FALSE(Manager().curBabelTowerData.safeTowerData) << "no tower stands in memory that the cloud does not hold";
  EXPECT_THAT(Sects(), testing::IsEmpty());
  EXPECT_FALSE(Manager().IsUnlock());
  Step("buttonConfirm", "UIEnterSoarView");

  cloud->Heal();
  Step("buttonSure", "UITowerMenPaiDetailsView");
  Place(false);
  UntilLoaded("UIStarView");
  Restart();
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗"));
}

TEST_F(TowerEntryTest, AWonSectThatTheResendQueueCannotPlaceIsToldAndOfferedAgain) {
  StartRun();
  // One lost connection puts the upload into the resend queue. The answer scripted further down
  // then meets the resend, so the refusal comes when the player has already left the run.
  cloud->Fail("CreateBabelTower", ScriptedTransport::Failure::NoConnection, 1);
  WinAndAccept();
  Place(false);
  Reach("UIComomPopView");
  EXPECT_TRUE(Shows(RetransmissionHelper::kWaitingText));
  cloud->AnswerOlderFunction("CreateBabelTower", "{}", 6003);
  Tap("buttonConfirm");
  UntilLoaded("UIStarView");
  ASSERT_TRUE(RunUntil([this] { return Shows("门派「青云1宗」的入驻未能送达：云端答复“scripted”。"); }, 10));
  EXPECT_THAT(Sects(), testing::IsEmpty()) << "the tower in memory lets it go";

  cloud->Heal();
  Step("buttonConfirm", "UIEnterSoarView");
  Step("buttonSure", "UITowerMenPaiDetailsView");
  EXPECT_TRUE(Shows("青云1宗"));
  Place(false);
  UntilLoaded("UIStarView");
  Restart();
  EXPECT_THAT(SectNames(), testing::ElementsAre("青云1宗"));
}

// The title screen that was opened while the upload waited says what the tower is now, not what it was.
TEST_F(TowerEntryTest, TheTitleScreenStopsOfferingTheTowerWhenTheQueueGivesUpItsOnlySect) {
  StartRun();
  cloud->Fail("CreateBabelTower");
  WinAndAccept();
  Place(false);
  Reach("UIComomPopView");
  Tap("buttonConfirm");
  UntilLoaded("UIStarView");
  // The reference is taken once and read again after the queue gives up, which shows that the open
  // screen itself changes without being opened anew.
  const Text& tip = *UIManager::GetSingletonView<UIStarView>()->Ui().feiShengTips;
  EXPECT_TRUE(tip.IsActive()) << "the tower holds the sect while its upload waits";
  // Heal ends the outage first, so that the next resend gets through to the refusal.
  cloud->Heal();
  cloud->AnswerOlderFunction("CreateBabelTower", "{}", 6003);
  ASSERT_TRUE(RunUntil([this] { return Shows("未能送达"); }, 400));
  EXPECT_FALSE(Manager().IsUnlock());
  EXPECT_FALSE(tip.IsActive());
  Step("buttonConfirm", "UIEnterSoarView");
  Step("buttonCancel", "确定放弃");
  Step("确定放弃", "UIStarView");
  EXPECT_FALSE(Shows("通天塔已开启"));
}

TEST_F(TowerEntryTest, AWonSectDescribedAsOneInTheTowerIsOfferedAfterAKill) {
  StartRun();
  const std::string name = Sect().NameGuild;
  WinAndAccept();
  Place(false);
  UntilLoaded("UIStarView");
  StartRun();
  Sect().NameGuild = name;  // The same setup under the same name: another run, described alike.
  WinAndAccept();
  // Both sects read the same in JSON. A game that took equal descriptions for the same sect would
  // think this one already placed and drop the offer.
  ASSERT_EQ(JsonMapper::ToJson(Manager().GetMenPaiSoarData()->fixedData), JsonMapper::ToJson(Sects()[0]->fixedData));
  Quit();
  PlaceTheOfferAfterARestart();
  EXPECT_THAT(SectNames(), testing::ElementsAre(name, name));
}

TEST_F(TowerEntryTest, TheSummaryOfASectWhoseMasterLeftNoSuccessorNamesNoLeader) {
  StartRun();
  std::erase(Sect().listFriar, Sect().GetMaster());
  WinAndAccept();
  // The summary still tells the sect's history, but the phrase for "under the leadership of" must
  // go when there is no name to put before it.
  EXPECT_TRUE(Shows("青云1宗历时"));
  EXPECT_FALSE(Shows("带领下"));
}

// The backend inside the game keeps its store in the data folder, and a folder deleted in play takes the tower along,
// though the records come back at the next save point. The next launch finds the backend without the tower that the
// device holds, and enters it again, as after an outage.
TEST_F(TowerEntryTest, ATowerThatTheBackendLostWithTheDataFolderIsEnteredAgain) {
  FoundTower("朝露塔");
  StartRun();
  WinAndAccept();
  Place(true);
  UntilLoaded("UIStarView");
  Restart();
  const std::vector<std::string> sects = SectNames();
  ASSERT_EQ(sects.size(), 2u);
  std::filesystem::remove_all(platform.dataFolder);
  // Brings back the device's records but not the backend's store, so that the device alone still
  // knows the tower.
  ASSERT_TRUE(UserDataManager::Instance().WriteAllRecords());
  Wait(10);
  Quit();

  Restart();
  EXPECT_TRUE(Manager().IsUnlock()) << "the tower stands while its uploads wait";
  // Each launch sends one upload, and asks for a restart: the tower, then its second sect.
  for (int upload = 0; upload < 2; ++upload) {
    ASSERT_TRUE(RunUntil([this] { return Shows("通天塔核心数据上传成功"); }, 30)) << upload;
    Restart();
  }
  ASSERT_TRUE(Manager().IsUnlock()) << "the tower is lost";
  EXPECT_EQ(Tower().name, "朝露塔");
  EXPECT_EQ(SectNames(), sects);
}

// Unlike in the case before, no launch comes between placing the second sect and the loss. The
// device must therefore have recorded that sect when it was placed, and not first at a later
// fetch.
TEST_F(TowerEntryTest, ASectPlacedInTheLaunchInWhichTheBackendLostTheTowerIsEnteredAgainWithIt) {
  FoundTower("朝露塔");
  StartRun();
  WinAndAccept();
  Place(true);
  UntilLoaded("UIStarView");
  const std::vector<std::string> sects = SectNames();
  ASSERT_EQ(sects.size(), 2u);
  std::filesystem::remove_all(platform.dataFolder);
  ASSERT_TRUE(UserDataManager::Instance().WriteAllRecords());
  Quit();

  Restart();
  for (int upload = 0; upload < 2; ++upload) {
    ASSERT_TRUE(RunUntil([this] { return Shows("通天塔核心数据上传成功"); }, 30)) << upload;
    Restart();
  }
  ASSERT_TRUE(Manager().IsUnlock()) << "the tower is lost";
  EXPECT_EQ(SectNames(), sects);
}

}  // namespace
}  // namespace yx
