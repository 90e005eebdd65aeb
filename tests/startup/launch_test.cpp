/*
 * Takes the whole game through start-up under good and bad conditions: lost requests, damaged
 * files, a full disk, frozen accounts, updates and downloads. A test usually launches once to get
 * the first questions answered, then restarts with a scripted transport and checks which views
 * come up. Tests of the cloud save go through a fixed order: make the save, wipe the device, bring
 * a key, relaunch and answer whatever is asked. The fixture's `cloud` and `player` carry the
 * transport and the account id across those restarts.
 */
#include <fstream>

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "framework/core/json_mapper.h"
#include "framework/services/content/content_server.h"
#include "framework/services/content/res_manager.h"
#include "framework/services/security/digests.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "kits/anti_addiction/anti_addiction_kit.h"
#include "localcloud/backend.h"
#include "localcloud/call.h"
#include "localcloud/database.h"
#include "support/cloud_server.h"
#include "support/file_size_limit.h"
#include "support/game_test.h"
#include "support/scripted_transport.h"

namespace yx {
namespace {

namespace fs = std::filesystem;
using Failure = ScriptedTransport::Failure;
using testing::ElementsAre;

// A figure a fresh record does not start with, so finding it after a wipe shows that the cloud
// save came back.
constexpr int kSpiritPoints = 321;
constexpr const char* kRecords[] = {"NewMenPaiData",      "NewAwakeningData",   "GameSettingUserData",
                                    "BusinessMatterData", "achievementData",    "BabelTowerData",
                                    "RetransmissionData", "AuctionTreasureData"};

class LaunchTest : public GameTest {
 protected:
  static UserDataManager& User() { return UserDataManager::Instance(); }

  /// Starts again, with a transport that `script` has set up.
  void RelaunchWith(const std::function<void()>& script) {
    // The order matters: the engine restarts first so that the script can reach its singletons,
    // the transport replaces the old one next, and Launch comes last so that even its first
    // request meets the scripted answers.
    EngineTest::Relaunch();
    cloud = ScriptedTransport::Install();
    script();
    Launch();
  }

  /// Plays a run far enough to have something to lose, and puts it in the cloud.
  void MakeCloudSave() {
    LaunchSave(RunSetup::MidGame());
    User().awakeningData->spiritPoint = kSpiritPoints;
    // The upload runs on while frames pass, so the wait has to come before anything wipes the
    // device. The id is kept because the wipe takes the device's own copy with it.
    User().SaveToTap();
    Wait(2);
    player = StaticHelper::uid;
  }

  /// Everything but the backend's store goes.
  void WipeDevice() {
    // Quits first, since a running game could write its files again after they were removed.
    Quit();
    cloud = nullptr;
    // The listing is copied into a vector before anything is deleted, because removing entries
    // while a directory_iterator walks them leaves it unspecified what the iterator still sees.
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(DataFolder()), {})) {
      if (!entry.filename().string().starts_with("localcloud")) fs::remove_all(entry);
    }
  }
  /// The key that the host gives the player of a wiped device, put in the new folder's preferences as the player puts
  /// it there.
  void BringKeyFromHost() {
    // Opens the backend's file directly, so this belongs after WipeDevice, which quits the game,
    // and before the relaunch that reads the preferences.
    localcloud::Database store(DataFolder() / localcloud::Backend::kFileName);
    const std::optional<std::string> key = localcloud::GiveNewKey(store, std::stoll(player));
    ASSERT_TRUE(key);
    ASSERT_TRUE(WriteFileAtomically(DataFolder() / "preferences", "s \"Tarn.LoginKey\" \"" + *key + "\"\n.\n"));
  }

  /// Agrees to and retries whatever start-up asks, until it ends.
  void AnswerUntilLoaded() {
    // Gives up after 120 rounds of one second each. The view list must equal exactly one main
    // view, so a pop-up still lying on top keeps the loop going.
    for (int second = 0; second < 120; ++second) {
      if (Views() == std::vector<std::string>{"UIMainView"} || Views() == std::vector<std::string>{"UIStarView"})
        return;
      for (const char* answer : {"重试", "确认", "_btnPrivacyOk", "_btnLoginVisitor", "btnAgree"}) {
        if (TakesTaps(answer)) Tap(answer);
      }
      Wait(1);
    }
    // FAIL leaves only this helper. A caller that must not go on after it wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    FAIL() << "start-up offers no way on: " << testing::PrintToString(Texts());
  }

  std::shared_ptr<ScriptedTransport> cloud;
  std::string player;  ///< The older id of the player whose save is in the cloud.
};

TEST_F(LaunchTest, AFirstLaunchAsksThreeTimesAndTheSecondNotAtAll) {
  LaunchToTitle();
  // Nothing is tapped after this relaunch, so the answers given the first time must have been
  // stored.
  Relaunch();
  UntilLoaded();
  EXPECT_THAT(Views(), ElementsAre("UIStarView"));
}

TEST_F(LaunchTest, TheSameWorksOverHttp) {
  const TemporaryFolder store;
  const CloudServer server(store.Path());
  // Set before the first launch. The missing local store at the end shows that the requests went
  // to the server and not to a backend inside the game.
  options.cloudUrl = server.Url();
  LaunchToTitle();
  Relaunch();
  UntilLoaded("UIStarView");
  EXPECT_FALSE(fs::exists(DataFolder() / "localcloud.db"));
}

// Wipes twice to tell the key's effect from the device's. Without a key the start ends in a new
// account with none of the points; with it the old id, points, sect and disciples return, and the
// records are on disk again.
TEST_F(LaunchTest, AWipedDeviceGetsItsEightRecordsBackWithTheKeyFromTheHost) {
  MakeCloudSave();
  const std::string sect = Sect().NameGuild;
  const size_t disciples = Sect().listFriar.size();
  // The device's id alone, which others may know, brings back nothing of the player's.
  WipeDevice();
  Relaunch();
  AnswerUntilLoaded();
  EXPECT_NE(StaticHelper::uid, player);
  EXPECT_NE(User().awakeningData->spiritPoint, kSpiritPoints);

  WipeDevice();
  BringKeyFromHost();
  Relaunch();
  AnswerUntilLoaded();

  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
  EXPECT_EQ(StaticHelper::uid, player);
  EXPECT_EQ(User().awakeningData->spiritPoint, kSpiritPoints);
  EXPECT_EQ(Sect().NameGuild, sect);
  EXPECT_EQ(Sect().listFriar.size(), disciples);
  for (const char* record : kRecords) EXPECT_TRUE(fs::exists(DataFolder() / "UserData" / record)) << record;
}

class FailingLaunchTest : public LaunchTest, public testing::WithParamInterface<Failure> {};

// An undisturbed start first counts the requests, and then each index below that count fails in a
// start of its own. Every round wipes the device and brings a key again, so that no round profits
// from what an earlier one restored.
TEST_P(FailingLaunchTest, WhicheverRequestFailsThereIsAWayOnAndTheCloudSaveSurvives) {
  MakeCloudSave();
  WipeDevice();
  BringKeyFromHost();
  RelaunchWith([] {});
  AnswerUntilLoaded();
  const size_t requests = cloud->Requests().size();
  // Guards the loop below, which would pass without testing anything if no requests were counted.
  ASSERT_GT(requests, 10);

  for (size_t failing = 0; failing < requests; ++failing) {
    SCOPED_TRACE(failing);
    WipeDevice();
    BringKeyFromHost();
    RelaunchWith([&] { cloud->FailAt(failing, GetParam()); });
    ASSERT_NO_FATAL_FAILURE(AnswerUntilLoaded());
    // A start that could not look the save up has left it for the next.
    if (User().awakeningData->spiritPoint == 0) {
      RelaunchWith([] {});
      AnswerUntilLoaded();
    }
    ASSERT_EQ(User().awakeningData->spiritPoint, kSpiritPoints);
  }
}

INSTANTIATE_TEST_SUITE_P(EachWay, FailingLaunchTest,
                         testing::Values(Failure::NoConnection, Failure::Status500, Failure::Garbage));

TEST_F(LaunchTest, WithoutANetworkTheLoaderWaitsAndThenGoesOnByItself) {
  LaunchToTitle();
  SetNetwork(false);
  Relaunch();
  Until("重试");
  // Nothing is tapped once the network is back: the loader has to notice by itself although its
  // retry button is showing.
  SetNetwork(true);
  UntilLoaded("UIStarView");
}

TEST_F(LaunchTest, DamagedFilesNeverStopTheStart) {
  LaunchSave();
  Quit();
  // Done after Quit, so that the game's last save cannot mend the files. Nothing is asserted about
  // the progress here, only that the start reaches a main view.
  for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
    if (entry.is_regular_file()) std::ofstream(entry.path(), std::ios::binary) << std::string(4096, '\x7f');
  }
  Relaunch();
  AnswerUntilLoaded();
}

TEST_F(LaunchTest, ADamagedFileOfOneKindLeavesTheRunToGoOn) {
  // Each predicate picks one group of files to overwrite; a leading underscore marks a record's
  // backup. With the other groups intact, the run must come back in the same month.
  const std::pair<const char*, bool (*)(const fs::path&)> kinds[] = {
      {"the preferences", [](const fs::path& file) { return file.filename() == "preferences"; }},
      {"the records but not their backups",
       [](const fs::path& file) {
         return file.parent_path().filename() == "UserData" && !file.filename().string().starts_with("_");
       }},
      {"the backend's store", [](const fs::path& file) { return file.filename().string().starts_with("localcloud"); }},
  };
  for (const auto& [kind, isDamaged] : kinds) {
    SCOPED_TRACE(kind);
    Quit();
    // Empties the folder for each kind, so that damage from the previous round does not count in
    // this one.
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(DataFolder()), {})) fs::remove_all(entry);
    LaunchSave(RunSetup::MidGame());
    const int month = Sect().Month;
    ASSERT_TRUE(User().WriteAllRecords()) << "so that each record has a backup";
    Quit();
    int damaged = 0;
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
      if (!entry.is_regular_file() || !isDamaged(entry.path())) continue;
      std::ofstream(entry.path(), std::ios::binary) << std::string(4096, '\x7f');
      ++damaged;
    }
    // Catches a predicate that matches no file, with which the round would prove nothing.
    ASSERT_GT(damaged, 0);
    Relaunch();
    AnswerUntilLoaded();
    EXPECT_THAT(Views(), ElementsAre("UIMainView"));
    EXPECT_EQ(Sect().Month, month);
  }
}

TEST_F(LaunchTest, ADiskFullBeforeTheLaunchLetsTheRunGoOn) {
  LaunchSave(RunSetup::MidGame());
  const int month = Sect().Month;
  Quit();
  // Comes after Quit, so the save is already on disk in full. The limit lasts until the test ends,
  // and the start must read the run while its own writes fail.
  const FileSizeLimit full(0);
  Relaunch();
  UntilLoaded();
  EXPECT_THAT(Views(), ElementsAre("UIComomPopView", "UIMainView"));
  EXPECT_TRUE(Shows("存档失败：磁盘已满"));
  Tap("buttonConfirm");
  Wait(1);
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
  EXPECT_EQ(Sect().Month, month);
}

TEST_F(LaunchTest, AFrozenAccountCanOnlyQuit) {
  LaunchToTitle();
  RelaunchWith([&] { cloud->AnswerOlderFunction("CreateOrGetSimpleUserInfo", R"({"uid":"7","freezing":true})"); });
  // A fixed wait instead of Until: after 30 seconds the message must still be the only view, so
  // the start has not gone on behind it.
  Wait(30);
  EXPECT_TRUE(Shows("处于封号状态"));
  EXPECT_THAT(Views(), ElementsAre("UIComomPopView"));
  Tap("buttonConfirm");
  EXPECT_TRUE(engine->IsQuitting());
}

// The running version lies between 1.0.0 and 9.0.0. As the latest, "one.two" cannot be read and
// nothing is offered; 9.0.0 brings an offer that can be skipped. With 9.0.0 as the lowest too, the
// update is forced and declining it quits. The space before the address must be gone when it is
// opened.
TEST_F(LaunchTest, TheVersionListDecidesWhetherAnUpdateIsOfferedOrForced) {
  LaunchToTitle();
  const auto offer = [this](const char* lowest, const char* latest) {
    RelaunchWith([&] {
      cloud->AnswerOlderFunction("GetAllNewVersionInfo", Json::Object({{"urlDefaultDownload", " https://get.test "},
                                                                       {"versionTextLow", lowest},
                                                                       {"versionTextLast", latest}})
                                                             .ToString());
    });
  };

  offer("1.0.0", "one.two");
  UntilLoaded("UIStarView");

  offer("1.0.0", "9.0.0");
  Until("跳过");
  Tap("跳过");
  UntilLoaded("UIStarView");

  offer("9.0.0", "9.0.0");
  Until("buttonDownLoad");
  Tap("buttonDownLoad");
  EXPECT_THAT(platform.openedUrls, ElementsAre("https://get.test"));
  Tap("取消");
  EXPECT_TRUE(engine->IsQuitting());
}

TEST_F(LaunchTest, AClosedVerificationCanBeTriedAgain) {
  LaunchToTitle();
  RelaunchWith([] { AntiAddictionKit::Instance().nextCode = AntiAddictionKit::kVerificationClosed; });
  Until("UIRetryConfirmView");
  // Changed before the tap, because the button starts another verification, which takes its result
  // from here.
  AntiAddictionKit::Instance().nextCode = AntiAddictionKit::kMayPlay;
  Tap("btnContinue");
  UntilLoaded("UIStarView");
}

TEST_F(LaunchTest, AVerificationThatNeverAnswersCanBeTriedAgain) {
  LaunchToTitle();
  // Differs from a closed verification in that an error comes back instead of a code; both must
  // lead to the same retry view.
  RelaunchWith([] { AntiAddictionKit::Instance().nextError = "no answer"; });
  Until("UIRetryConfirmView");
  AntiAddictionKit::Instance().nextError.clear();
  Tap("btnContinue");
  UntilLoaded("UIStarView");
}

TEST_F(LaunchTest, NewContentWaitsForLeaveOnMobileDataAndAFailedDownloadCanBeTriedAgain) {
  const std::string text = "新章";
  // The catalog gives the size in bytes and the hash of the very text that is served below, so the
  // finished download matches its entry.
  const ContentCatalog catalog{{{"text/New Chapter.txt", std::ssize(text), SHA::GetSHA256Hash(text)}}};
  LaunchToTitle();
  platform.reachability = Reachability::MobileData;
  RelaunchWith([&] {
    ContentSetting::Instance().contentAddress = "local://cloud/content/";
    cloud->Answer("/content/catalog.json", JsonMapper::ToJson(catalog));
    cloud->Answer("/content/text/New%20Chapter.txt", text);
    // Fails a single request under the path, so the first attempt ends at the retry button and the
    // second gets the text.
    cloud->Fail("/content/text/", Failure::Status500, 1);
  });
  Until("确认");
  // Nothing may be fetched while the question about mobile data is still open.
  EXPECT_THAT(cloud->Requests("/content/text/"), testing::IsEmpty());
  platform.reachability = Reachability::LocalNetwork;
  Tap("确认");
  Until("重试");
  Tap("重试");
  UntilLoaded("UIStarView");
  // Asks by the bare file name, without folder or extension, and with a space where the request
  // path had %20.
  EXPECT_EQ(Await(ResManager::LoadAssetAsync<TextAsset>("New Chapter"))->Bytes(), text);
}

TEST_F(LaunchTest, TablesOfAnotherFormatStopTheStartWithAMessageAndLeaveTheSaveAlone) {
  LaunchSave(RunSetup::MidGame());
  RelaunchWith([this] {
    fs::create_directories(DataFolder() / "damaged/tables");
    std::ofstream(DataFolder() / "damaged/tables/tabtoyData.bytes") << std::string(64, '\0');
    // The overlay goes in from the script, after the engine is up and before Launch, so it is in
    // place when the tables are read.
    Assets::AddOverlay(DataFolder() / "damaged");
  });
  const std::optional<std::string> save = ReadWholeFile(DataFolder() / "UserData/NewMenPaiData");
  ASSERT_TRUE(save);
  Until("UIComomPopView");
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("配置表为空")));
  Tap("buttonConfirm");
  EXPECT_TRUE(Engine::Current().IsQuitting());
  // Quits before comparing, because quitting is a moment at which a half-started game could write
  // over the save.
  Quit();
  EXPECT_EQ(ReadWholeFile(DataFolder() / "UserData/NewMenPaiData"), save);
}

TEST_F(LaunchTest, ARunNeedsTheConsentBoxAndARedeemedCodeIsSavedAtOnce) {
  LaunchToTitle();
  // The box is already ticked after LaunchToTitle, so this tap clears it, and entering must then
  // be refused with a message.
  Tap("buttonAgress");
  Tap("buttonEnter");
  Wait(0.5);
  EXPECT_TRUE(Shows("请勾选同意用户协议和隐私协议"));
  EXPECT_THAT(Views(), ElementsAre("UIStarView"));

  const int64_t before = Sect().stone;
  Tap("buttonSettings");
  Until("SettingView");
  Type("inputRedeemCode", "YUNXIU");
  Tap("buttonUseCode");
  Until("UIRewardBarView");
  EXPECT_TRUE(Shows("×"));
  const int64_t stones = Sect().stone;
  const auto points = User().awakeningData->spiritPoint;
  EXPECT_GT(stones, before);
  EXPECT_GT(points, 0);

  // Stones and points must both survive the restart. The same code is then refused as unknown, so
  // it pays only once.
  Relaunch();
  AnswerUntilLoaded();
  EXPECT_EQ(Sect().stone, stones);
  EXPECT_EQ(User().awakeningData->spiritPoint, points);

  Tap("buttonSettings");
  Until("SettingView");
  Type("inputRedeemCode", "YUNXIU");
  Tap("buttonUseCode");
  Wait(0.5);
  EXPECT_TRUE(Shows("兑换码不存在！"));
}

TEST_F(LaunchTest, ACodeStillInTheInputMethodIsWhatTheButtonRedeems) {
  LaunchToTitle();
  Tap("buttonSettings");
  Until("SettingView");
  Tap("inputRedeemCode");
  // Composition text is typed but not yet committed. Queued after the field was tapped, it must be
  // taken over when the button is pressed: the reply "unknown code" instead of "empty code" shows
  // that it was read.
  platform.Queue({.kind = InputEvent::Kind::Composition, .text = "云岫"});
  Tap("buttonUseCode");
  Wait(0.5);
  EXPECT_TRUE(Shows("兑换码不存在！"));
  EXPECT_FALSE(Shows("兑换码不能为空！"));
}

}  // namespace
}  // namespace yx
