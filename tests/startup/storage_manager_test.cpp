/*
 * Follows one small record through the archive's life on disk and in the cloud. A test changes the
 * record through the reference it gets from a start, and the next start quits the engine before
 * it, which writes the change.
 */
#include "startup/storage/storage_manager.h"

#include <fstream>

#include "cloud/service/cloud_service.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

struct Diary {
  int pages = 0;

  RECORD_FIELDS(pages)
};

class StorageManagerTest : public CloudTest {
 protected:
  StorageManagerTest() : user_(Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId) {}

  // Relaunching ends the previous engine, so the returned reference holds only until the next
  // call. The model is registered before Startup so that the archive has somewhere to load it.
  Diary& Start() {
    Relaunch();
    Connect();
    RegisterStorageModel<Diary>("Diary");
    Await(StorageManager::Startup("archive", user_, true, 600));
    Wait(1);
    return *StorageManager::Instance().GetStorageModel<Diary>();
  }

  void PutInCloud(Bytes bytes) {
    ASSERT_TRUE(Await(CloudService::UploadGameSaveV2(user_, std::move(bytes), 100)).IsSuccess());
  }
  std::filesystem::path File() const { return DataFolder() / "UserData/archive"; }

 private:
  int user_;
};

TEST_F(StorageManagerTest, QuittingWritesAndADamagedFileFallsBackToTheLast) {
  Start().pages = 1;
  Start().pages += 1;
  // Reads only, but its quit writes 2 a second time. The copy behind the torn file therefore holds
  // 2 as well, and not the earlier 1.
  EXPECT_EQ(Start().pages, 2);

  Quit();
  std::ofstream(File()) << "torn";
  EXPECT_EQ(Start().pages, 2);
}

TEST_F(StorageManagerTest, ANewerCloudCopyWinsUnlessItCannotBeRead) {
  Start().pages = 1;
  const TypeInfo* type = TypeRegistry::Find(typeid(Diary));
  const Bytes newer =
      ArchiveContainer{100, 1, {{std::make_shared<Diary>(9), type->module, type->fullName}}}.EncodeData();

  // These bytes do not decode as an archive, so the local 1 stays; the readable copy put up next
  // wins with 9.
  PutInCloud(Bytes(64, 7));
  EXPECT_EQ(Start().pages, 1);
  PutInCloud(newer);
  EXPECT_EQ(Start().pages, 9);
}

TEST_F(StorageManagerTest, NothingIsWrittenBeforeTheArchiveHasLoaded) {
  Start().pages = 1;
  Relaunch();
  Connect();
  // Read after the relaunch, whose quit has already written the 1.
  const auto before = ReadWholeFile(File());
  // Holds the cloud lookup back for far longer than the test runs. Startup is spawned and not
  // awaited, so Quit arrives while the archive is still loading and must leave the file as it was.
  cloud->Slow("GetGameSaveInfoV2", 60);
  Spawn(kApplication, StorageManager::Startup("archive", 1, true, 600));
  Wait(1);
  Quit();
  EXPECT_EQ(ReadWholeFile(File()), before);
}

}  // namespace
}  // namespace yx
