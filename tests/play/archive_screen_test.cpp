/*
 * Plays the cloud archive screen as two devices that share one scripted cloud: uploading, copying
 * the code, and reading another archive over the own save. Each device's save file holds its
 * device id, so the file's content tells whose save is in place. OpenAs switches device by
 * replacing the account key, the user data and the save before it opens the view.
 */
#include "cloud/account/account_key.h"
#include "cloud/archive/archive_helper.h"
#include "cloud/client/old_client.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "framework/services/save/legacy_files.h"
#include "game/model/player/user_data_manager.h"
#include "startup/cloud_setup.h"
#include "support/main_screen_test.h"
#include "support/scripted_transport.h"

namespace yx {
namespace {

class ArchiveScreen : public MainScreenTest {
 protected:
  ArchiveScreen() {
    InstallCloud();
    // The test and the game share this transport, so failures and delays set on cloud reach the
    // screen's own requests.
    platform.transport = cloud = ScriptedTransport::Install();
    LoadPlayerData();
  }

  static std::filesystem::path SaveFile() {
    return std::filesystem::path(legacy::UserDataFiles::LegacyDirectory()) / "save";
  }
  /// Opens the screen as another device, whose save is its own id, and whose game holds no key yet.
  void OpenAs(const std::string& device, int level) {
    // Without this the second device would go on with the first one's account.
    Preferences::DeleteKey(AccountKey::kPreference);
    UserDataManager::Instance().gameSettingUserData->DeviceID = device;
    UserDataManager::Instance().awakeningData->idAwakening = level;
    Await(Tarn::OldService::TapTapService::Call("CreateOrGetSimpleUserInfo",
                                                Json::Object({{"uniqueIdInfo", device}}).ToString()));
    std::filesystem::create_directories(SaveFile().parent_path());
    WriteFileAtomically(SaveFile(), device);
    // Static state that would otherwise carry the first device's code over to the second.
    ArchiveHelper::idArchive.clear();
    Open("UIArchiveView");
    Wait(1);
  }
  void Press(std::string_view button) {
    Tap(button);
    Wait(0.5);
  }
  void Read(std::string_view code) {
    Type("inputFieldCode", code);
    Press("buttonRealRead");
  }

  std::shared_ptr<ScriptedTransport> cloud;
};

TEST_F(ArchiveScreen, UploadsOneAtATimeAndThreeADay) {
  OpenAs("first-device-0001", 2);
  EXPECT_TRUE(Shows("还没有云存档"));
  // One failing POST spoils the first upload: there is still no code to copy, and the try does not
  // use up one of the three for the day.
  cloud->Fail("POST", ScriptedTransport::Failure::Status500, 1);
  Press("buttonUpload");
  EXPECT_FALSE(TakesTaps("buttonCopy"));

  cloud->Slow("PUT", 0.2);
  // A plain tap without a wait, so that the next press falls while the delayed PUT is still
  // running.
  Tap("buttonUpload");
  Press("buttonUpload");
  // One of three is used: neither the failed upload nor the second tap has counted.
  EXPECT_EQ(Await(ArchiveHelper::GetRemainUploadTimes()), 2);
  EXPECT_FALSE(Shows("还没有云存档"));
  Press("buttonCopy");
  EXPECT_EQ(platform.clipboard, ArchiveHelper::idArchive);

  Press("buttonUpload");
  Press("buttonUpload");
  EXPECT_FALSE(TakesTaps("buttonUpload"));
  EXPECT_TRUE(Shows("今日次数已用完"));
}

TEST_F(ArchiveScreen, TakesOverALowerArchiveOnlyAfterAConfirmation) {
  OpenAs("first-device-0001", 2);
  Press("buttonUpload");
  // Copied because OpenAs clears the static id.
  const std::string lower = ArchiveHelper::idArchive;
  OpenAs("other-device-0002", 5);
  Press("buttonUpload");
  Press("buttonReadFirst");
  // Pressed with nothing typed in.
  Press("buttonRealRead");
  EXPECT_TRUE(Shows("存档码不能为空"));
  Read(ArchiveHelper::idArchive);
  EXPECT_TRUE(Shows("已是最新存档！"));
  // Joined into a JSON query as plain text, these quotes would end the string and add a condition
  // of their own. The code has to be looked up as it stands, and no archive has it.
  Read(R"(x","archiveId":{"$ne":"x"},"y":")");
  EXPECT_TRUE(Shows("没有相应存档！"));

  Read(lower);
  // Reading an archive of a lower level first asks whether to cover the save; after a cancel the
  // code has to be entered again.
  Press("buttonCoverCancel");
  Press("buttonReadFirst");
  Read(lower);
  // The download fails once. The local save must stay untouched until the new one has fully
  // arrived, and the confirmation stays open for another try.
  cloud->Fail("/files/", ScriptedTransport::Failure::Status500, 1);
  Press("buttonCoverConfirm");
  EXPECT_FALSE(TakesTaps("buttonRestart"));
  EXPECT_EQ(ReadWholeFile(SaveFile()), "other-device-0002");
  Press("buttonCoverConfirm");
  EXPECT_EQ(ReadWholeFile(SaveFile()), "first-device-0001");
  // The game quits after the takeover, so the new save is read at the next launch.
  Tap("buttonRestart");
  EXPECT_TRUE(engine->IsQuitting());
}

}  // namespace
}  // namespace yx
