/*
 * Runs ArchiveHelper's uploads, code checks and take-overs against a scripted cloud, with real
 * files in the legacy save folder. The fixture plays several devices in turn by swapping the
 * device id, the stored key and the local save. An upload yields an archive id, which then serves
 * as the code that another device enters. The tests compare the local folder with the files the
 * backend still holds.
 */
#include "cloud/account/account_key.h"
#include "cloud/archive/archive_helper.h"
#include "cloud/archive/zip_helper.h"
#include "cloud/client/old_client.h"
#include "engine/platform/preferences.h"
#include "framework/services/save/legacy_files.h"
#include "game/model/player/user_data_manager.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

namespace fs = std::filesystem;
using CodeArchive = ArchiveHelper::CodeArchive;
using testing::ElementsAre;

class ArchiveTest : public CloudTest {
 protected:
  ArchiveTest() { BecomeDevice("first-device-0001", "first save"); }

  static fs::path Folder() { return legacy::UserDataFiles::LegacyDirectory(); }
  static std::string Save() { return ReadWholeFile(Folder() / "save").value_or("missing"); }

  /// The game of another device, which holds no key yet.
  void BecomeDevice(const std::string& id, const std::string& save) {
    platform.deviceId = id;
    // The key must go before the call below, or the new device would register while still holding
    // the previous device's key.
    Preferences::DeleteKey(AccountKey::kPreference);
    UserDataManager::Instance().gameSettingUserData =
        std::make_shared<GameSettingUserData>(GameSettingUserData{.DeviceID = id});
    Await(Tarn::OldService::TapTapService::Call("CreateOrGetSimpleUserInfo",
                                                Json::Object({{"uniqueIdInfo", id}}).ToString()));
    fs::create_directories(Folder());
    WriteFileAtomically(Folder() / "save", save);
    // This id is static and would otherwise carry the previous device's archive over to the new
    // one.
    ArchiveHelper::idArchive.clear();
  }
  std::string Upload(int count) {
    Await(ArchiveHelper::SaveFileToServer(count));
    return ArchiveHelper::idArchive;
  }
  bool CloudHasFile(const std::string& id) {
    return cloud->GetBackend().Handle({"GET", "", "/files/" + id}).status == 200;
  }

  /// Gives what each run of the finish callback heard.
  std::vector<bool> TakeOver(const std::string& code) {
    // A list instead of a flag shows both a callback that did not run and one that ran twice.
    std::vector<bool> outcomes;
    try {
      Await(ArchiveHelper::DownLoadArchive(code, [&](bool takenOver) { outcomes.push_back(takenOver); }));
    } catch (const std::runtime_error&) {
      // A failed query also reaches the caller.
    }
    // Gives a late second callback time to arrive while the list it writes to still exists.
    Wait(1);
    return outcomes;
  }
  /// A zip whose only entry has that name.
  std::string ZipWithEntry(const std::string& name) {
    // The placeholder is as long as the wanted name, so overwriting it leaves the zip's lengths
    // and offsets valid. It also lets the file be created on disk when the wanted name, such as
    // "../escaped", could not be.
    const std::string placeholder(name.size(), 'q');
    const fs::path folder = DataFolder() / "packing", zip = DataFolder() / "packed.zip";
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteFileAtomically(folder / placeholder, "evil");
    ZipHelper::ZipFile(folder, zip);
    std::string bytes = *ReadWholeFile(zip);
    // A zip stores an entry's name in the local header and again in the central directory, so the
    // replacement repeats until no placeholder is left.
    for (size_t at; (at = bytes.find(placeholder)) != std::string::npos;) bytes.replace(at, name.size(), name);
    return bytes;
  }
};

TEST_F(ArchiveTest, AllowsThreeUploadsOnEachDate) {
  // The fourth upload is turned down without an exception, and the counter stays at 3.
  for (int count = 1; count <= 4; ++count) Upload(count);
  EXPECT_EQ(ArchiveHelper::countArchiveUniqueCurr, 3);
  EXPECT_EQ(Await(ArchiveHelper::GetRemainUploadTimes()), 0);
  platform.SetUtcNow(DateTime::UtcNow().AddYears(1).ToUnixMilliseconds());
  EXPECT_EQ(Await(ArchiveHelper::GetRemainUploadTimes()), 3);
}

TEST_F(ArchiveTest, TheOldFileGoesOnlyAfterTheRecordIsSaved) {
  const std::string first = Upload(1);
  // One failing PUT stops the record from being saved, so the first id and its file must both
  // survive. The next upload succeeds and removes them.
  cloud->Fail("PUT", Failure::Status500, 1);
  EXPECT_ANY_THROW(Upload(2));
  EXPECT_EQ(ArchiveHelper::idArchive, first);
  EXPECT_TRUE(CloudHasFile(first));
  EXPECT_TRUE(CloudHasFile(Upload(2)));
  EXPECT_FALSE(CloudHasFile(first));
}

TEST_F(ArchiveTest, AnotherDeviceTakesAnArchiveOverByItsCode) {
  fs::create_directories(Folder() / "nested");
  const std::string code = Upload(2);
  EXPECT_EQ(Await(ArchiveHelper::CheckArchiveProblem(code, 2)), CodeArchive::LastArchive);

  BecomeDevice("second-device-002", "second save");
  WriteFileAtomically(Folder() / "stale", "");
  EXPECT_EQ(Await(ArchiveHelper::CheckArchiveProblem(code, 0)), CodeArchive::NoProblem);
  // Pasted unescaped into a JSON query, this code would close the string and add a second
  // condition. Treated as a plain value it matches no archive.
  EXPECT_EQ(Await(ArchiveHelper::CheckArchiveProblem(R"(","deviceId":"x)", 0)), CodeArchive::NoReleateArchive);
  const std::string own = Upload(5);
  // The archive was uploaded with a count of 2, so asking with 0 passes, while asking with 5
  // reports LowArchive.
  EXPECT_EQ(Await(ArchiveHelper::CheckArchiveProblem(code, 5)), CodeArchive::LowArchive);

  EXPECT_THAT(TakeOver(code), ElementsAre(true));
  EXPECT_EQ(Save(), "first save");
  EXPECT_FALSE(fs::exists(Folder() / "stale"));
  EXPECT_FALSE(CloudHasFile(own));
  // The second device now holds the first one's archive, and a new upload replaces it there. The
  // file has to stay, because the first device's record still names it.
  Upload(6);
  EXPECT_TRUE(CloudHasFile(code)) << "the first device still holds it";
}

TEST_F(ArchiveTest, AFailedTakeOverKeepsTheSaveAndFinishesOnce) {
  const std::string code = Upload(1);
  BecomeDevice("second-device-002", "second save");
  const auto expect_kept = [&] {
    EXPECT_THAT(TakeOver(code), ElementsAre(false));
    EXPECT_EQ(Save(), "second save");
    // Clears the scripted fault so that the next case starts from a working cloud.
    cloud->Heal();
  };
  // The take-over first queries records and then fetches the file, so each kind of failure is
  // tried at both steps.
  for (const char* request : {"/classes/", "/files/"}) {
    for (const Failure failure : kFailures) {
      cloud->Fail(request, failure);
      expect_kept();
    }
  }
  const std::string absolute = (DataFolder() / "escaped").string();
  // Three entry names point outside the folder, by parent steps, by mixed slashes and by an
  // absolute path. The empty answer is no zip at all.
  for (const std::string& zip :
       {ZipWithEntry("../escaped"), ZipWithEntry("a/..\\..\\escaped"), ZipWithEntry(absolute), std::string()}) {
    cloud->Answer("/files/", zip);
    expect_kept();
    EXPECT_FALSE(fs::exists(absolute));
  }
  // It unpacks, but cannot be put in place.
  fs::create_directories(Folder() / "taken");
  cloud->Answer("/files/", ZipWithEntry("taken"));
  expect_kept();

  // After all the failures the same code still works. The new files replace the old save, while
  // the existing directory remains.
  cloud->Answer("/files/", ZipWithEntry("two/levels/file"));
  EXPECT_THAT(TakeOver(code), ElementsAre(true));
  EXPECT_EQ(Save(), "missing");
  EXPECT_TRUE(fs::is_directory(Folder() / "taken"));
  EXPECT_EQ(ReadWholeFile(Folder() / "two/levels/file"), "evil");
}

TEST_F(ArchiveTest, OneDownloadRunsAtATimeWhateverBecomesOfItsCaller) {
  Upload(1);
  // With the folder gone, the save can only come back from the cloud.
  fs::remove_all(Folder());
  int finished = 0, restored = 0;
  // Both tasks are dropped at once, yet the download must go on. Each request hears that it
  // finished, but the restore is reported once.
  for (int request = 0; request < 2; ++request) {
    (void)ArchiveHelper::DownLoadArchiveByDeviceID([&] { ++finished; }, [&] { ++restored; });
  }
  Wait(1);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(Save(), "first save");
}

}  // namespace
}  // namespace yx
