/*
 * Plays whole launches of the game against a fake cloud to show that a failed save lookup never
 * costs a player the records kept there. One start uploads a save, then each kind of failure hits
 * each request of the lookup on a wiped device. The launch after that, with the cloud healthy,
 * must bring the records back.
 */
#include "cloud/client/old_client.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "support/cloud_test.h"
#include "support/run_builder.h"

namespace yx {
namespace {

class PlayerCloudTest : public CloudTest {
 protected:
  static UserDataManager& User() { return UserDataManager::Instance(); }

  /// The steps of start-up that concern the save.
  void StartUp() {
    LoadShippedTables();
    Await(User().ResolveSave());
    if (!User().isDownNew) User().LoadPersistData();
    // Failures set before StartUp strike only the lookup and load above; the account call and the
    // upload decision below meet a healthy cloud.
    cloud->Heal();
    const std::string request = Json::Object({{"uniqueIdInfo", StaticHelper::GetDeviceID()}}).ToString();
    const auto account = Await(Tarn::OldService::TapTapService::Call("CreateOrGetSimpleUserInfo", request));
    StaticHelper::uid = Json::Parse(account->result).Get("uid").AsString();
    User().init();
    User().UpDataBySaveType();
    Wait(0.5);
  }
  void Restart(bool wiped) {
    Quit();
    // The folder goes after Quit and before Relaunch, so that nothing the old launch writes on its
    // way out survives.
    if (wiped) std::filesystem::remove_all(DataFolder() / "UserData");
    Relaunch();
    Connect();
  }
};

TEST_F(PlayerCloudTest, AWipedDeviceGetsItsRecordsBackEvenAfterAFailedLookup) {
  StartUp();
  EXPECT_EQ(cloud->Calls("UploadGameSave").size(), 1u) << "a new player's first start uploads";
  User().awakeningData->spiritPoint = 321;
  User().SaveToTap();
  Wait(0.5);

  for (const char* request : {"/classes/SimpleUser", "/GetGameSaveInfo", "/files/"}) {
    for (const Failure failure : kFailures) {
      SCOPED_TRACE(request + std::to_string(static_cast<int>(failure)));
      Restart(true);
      cloud->Fail(request, failure);
      StartUp();
      EXPECT_EQ(User().awakeningData->spiritPoint, 0);
      // An upload here would replace the stored 321 with the empty records of this start.
      EXPECT_TRUE(cloud->Calls("UploadGameSave").empty());

      // What the failed start left on the device stays this time, and must not win over the
      // cloud's save.
      Restart(false);
      StartUp();
      EXPECT_EQ(User().awakeningData->spiritPoint, 321);
    }
  }
}

}  // namespace
}  // namespace yx
