/*
 * Checks that records survive cut writes, unreadable files, full disks and kills between any two
 * disk operations. A record has a main file, a _Backup_ with its previous version and a _New_
 * file; a set of records also uses a journal while it is stored. Most tests damage files or hand a
 * manager a Disk that fails at a chosen point, then read the folder through a manager on the plain
 * disk. The kill tests raise the number of allowed operations until a run completes, so every
 * operation is interrupted once. The last tests cover the other stores, the legacy files and the
 * failure notices.
 */
#include <gmock/gmock.h>

#include "engine/platform/disk.h"
#include "engine/platform/preferences.h"
#include "framework/core/bytes.h"
#include "framework/core/json_mapper.h"
#include "framework/services/save/graph_stores.h"
#include "framework/services/save/legacy_files.h"
#include "framework/services/save/mini_game_stores.h"
#include "framework/services/save/save_setting.h"
#include "framework/services/save/universal_save_manager.h"
#include "framework/services/security/aes.h"
#include "support/engine_test.h"
#include "support/file_size_limit.h"

namespace yx {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;

// The version tells copies apart. The long text makes a stored record too large for the file size
// limit of 200 that stands in for a full disk.
struct Ledger {
  int version = 0;
  std::string text = std::string(500, 'x');

  RECORD_FIELDS(version, text)
};

/// Works for a number of operations. The next write is cut short, and after it nothing reaches the disk any more.
class DyingDisk : public Disk {
 public:
  explicit DyingDisk(int operations) : left_(operations) {}
  bool Died() const { return left_ < 0; }

  void Write(const std::string& path, std::string_view content, Flush flush) override {
    // Leaves a torn file, 50 bytes of 100, before Step throws. Once the count is below zero, not
    // even that half is written.
    if (left_ == 0) Disk::Write(path, content.substr(0, content.size() / 2), flush);
    Step();
    Disk::Write(path, content, flush);
  }
  bool Link(const std::string& from, const std::string& to) override {
    Step();
    return Disk::Link(from, to);
  }
  void Rename(const std::string& from, const std::string& to) override {
    Step();
    Disk::Rename(from, to);
  }
  void Remove(const std::string& path) override {
    Step();
    Disk::Remove(path);
  }

 private:
  void Step() {
    // DyingDisk(2) lets two operations pass, at 1 and 0, and throws from the third on, because the
    // count stays negative. Reads are not counted, so a dead disk can still be read.
    if (--left_ < 0) throw std::system_error(EIO, std::generic_category());
  }

  // Operations that will still succeed; negative once one has failed.
  int left_;
};

/// Cannot read the files whose path ends in a given text.
class BlindDisk : public Disk {
 public:
  explicit BlindDisk(std::string ending) : ending_(std::move(ending)) {}
  std::optional<std::string> Read(const std::string& path) override {
    // An ending of "/L" hides only the main file of L, while "L" hides _Backup_L and _New_L as
    // well. The throw stands for a file that is there but cannot be read.
    if (path.ends_with(ending_)) throw std::system_error(EIO, std::generic_category());
    return Disk::Read(path);
  }

 private:
  std::string ending_;
};

/// Refuses every write with one error.
class RefusingDisk : public Disk {
 public:
  explicit RefusingDisk(int error) : error_(error) {}
  void Write(const std::string& path, std::string_view content, Flush flush) override {
    throw std::system_error(error_, std::generic_category(), path);
  }

 private:
  int error_;
};

/// Refuses every write with the error that it is set to: a system's error number, or else one that names no cause.
class ChangingDisk : public Disk {
 public:
  void Write(const std::string& path, std::string_view content, Flush flush) override {
    // Zero selects the error without a number. The field may be changed between stores, as the
    // manager shares this disk with the test.
    if (error > 0) throw std::system_error(error, std::generic_category(), path);
    throw std::runtime_error("the write went wrong");
  }
  int error = 0;
};

/// Notes what it is told.
struct FailureLog : ISaveFailureNotice {
  void SaveFailed(SaveFault why) override { told.push_back(why); }
  std::vector<SaveFault> told;
};

class SaveTest : public EngineTest {
 protected:
  fs::path File(const std::string& name) { return DataFolder() / "UserData" / name; }
  // Returns -1 when the store gives no record, which keeps that case apart from version 0, the
  // default of a Ledger.
  static int VersionIn(IStorage& store) {
    const auto ledger = store.Deserialize<Ledger>("L");
    return ledger ? ledger->version : -1;
  }
  // Empties the folder and leaves the last version in the main file and the one before it in the
  // backup: a count of 2 gives 2 and 1, a count of 1 no backup.
  void StartWithVersions(int count) {
    fs::remove_all(File(""));
    for (int version = 1; version <= count; ++version) ASSERT_TRUE(save.Serialize("L", Ledger{version}));
  }

  // Works on the plain disk. It sets up the files and later judges what a failing manager left
  // behind.
  UniversalSaveManager save;
};

TEST_F(SaveTest, TheBackupHoldsThePreviousVersion) {
  EXPECT_FALSE(save.FileExists("L"));
  EXPECT_EQ(VersionIn(save), -1);
  StartWithVersions(1);
  EXPECT_EQ(ReadWholeFile(File("L")), ReadWholeFile(File("_New_L")));
  EXPECT_FALSE(fs::exists(File("_Backup_L")));

  const auto first = ReadWholeFile(File("L"));
  save.Serialize("L", std::make_shared<Ledger>(2));
  EXPECT_EQ(ReadWholeFile(File("_Backup_L")), first);
  // The main file, the backup and the new file; no other leftovers.
  EXPECT_EQ(std::distance(fs::directory_iterator(File("")), {}), 3);
  EXPECT_EQ(VersionIn(save), 2);
  // Takes away the current version only, so the record still exists and falls back to its backup.
  save.Delete("L");
  EXPECT_TRUE(save.FileExists("L"));
  EXPECT_EQ(VersionIn(save), 1);
}

TEST_F(SaveTest, SurvivesTruncationOfEitherFile) {
  for (const size_t size : {0, 50, 64, 96, 100, 576}) {
    StartWithVersions(2);
    fs::resize_file(File("_Backup_L"), size);
    // A damaged backup does not matter as long as the main file is sound.
    EXPECT_EQ(VersionIn(save), 2) << size;

    StartWithVersions(2);
    fs::resize_file(File("L"), size);
    // The damaged main file is passed over for the backup, which holds version 1.
    EXPECT_EQ(VersionIn(save), 1) << size;
    EXPECT_EQ(ReadWholeFile(File("L")), ReadWholeFile(File("_Backup_L"))) << "the main file is restored at once";
  }
}

TEST_F(SaveTest, DeletesOnlyWhatWasReadAndProvedBad) {
  StartWithVersions(2);
  UniversalSaveManager without_main(std::make_shared<BlindDisk>("/L"));
  EXPECT_EQ(VersionIn(without_main), 1);
  UniversalSaveManager without_either(std::make_shared<BlindDisk>("L"));
  EXPECT_EQ(VersionIn(without_either), -1);
  EXPECT_FALSE(without_either.Serialize("L", Ledger{})) << "defaults must not replace what was never seen";
  // Without the right password both files look damaged, but that proves nothing about them, so
  // they have to stay. The setting is shared, so the old password is put back before the next
  // read.
  const std::string password = std::exchange(SaveSetting::Instance().PASSWORD, "");
  EXPECT_EQ(VersionIn(save), -1);
  SaveSetting::Instance().PASSWORD = password;
  EXPECT_EQ(VersionIn(save), 2);
  EXPECT_TRUE(fs::exists(File("_Backup_L")));
  EXPECT_TRUE(save.Serialize("L", Ledger{3}));

  // Now both files can be read and are proved bad, so reading removes them and the record counts
  // as absent.
  fs::resize_file(File("L"), 50);
  fs::resize_file(File("_Backup_L"), 50);
  EXPECT_EQ(VersionIn(save), -1);
  EXPECT_FALSE(fs::exists(File("L")) || fs::exists(File("_Backup_L")) || save.FileExists("L"));
}

TEST_F(SaveTest, AFullDiskIsReportedAndHarmsNothing) {
  StartWithVersions(2);
  // Declared outside the block, so that the limit is lifted before the checks run and before
  // anything else is written.
  bool stored = true;
  {
    const FileSizeLimit full(200);
    stored = save.Serialize("L", Ledger{3});
  }
  EXPECT_FALSE(stored);
  EXPECT_EQ(VersionIn(save), 2);
  // With the main file gone the backup shows: it still holds version 1, so the failed store has
  // not moved version 2 into it.
  save.Delete("L");
  EXPECT_EQ(VersionIn(save), 1);
}

TEST_F(SaveTest, SurvivesAKillAtEveryStepOfAWrite) {
  for (const bool main_is_damaged : {false, true}) {
    for (int steps = 0;; ++steps) {
      SCOPED_TRACE(steps);
      StartWithVersions(2);
      // With the main file cut, the best version left is 1 from the backup, and a failed store
      // must not lose that one either.
      if (main_is_damaged) fs::resize_file(File("L"), 50);
      const auto disk = std::make_shared<DyingDisk>(steps);
      EXPECT_NE(UniversalSaveManager(disk).Serialize("L", Ledger{3}), disk->Died());
      // A store that came through must give 3. After a kill, 3 is still right if the new version
      // was already in place; otherwise the old one is found, 2, or 2 - 1 = 1 when the main file
      // was damaged.
      EXPECT_THAT(VersionIn(save), AnyOf(3, disk->Died() ? 2 - main_is_damaged : 3));
      EXPECT_TRUE(save.Serialize("L", Ledger{4})) << "leftovers do not hinder the next write";
      EXPECT_EQ(VersionIn(save), 4);
      // The disk outlived the whole store, so each of its operations has been cut in an earlier
      // round.
      if (!disk->Died()) break;
    }
  }
}

TEST_F(SaveTest, SurvivesAKillAtEveryStepOfARestore) {
  for (int steps = 0;; ++steps) {
    StartWithVersions(2);
    fs::resize_file(File("L"), 50);
    const auto disk = std::make_shared<DyingDisk>(steps);
    // Only a read, but it writes too: it finds the damaged main file and restores it from the
    // backup, and that is what gets interrupted.
    UniversalSaveManager(disk).Deserialize<Ledger>("L");
    // Asked before the next line, whose read would itself repair the main file.
    EXPECT_TRUE(save.FileExists("L")) << steps;
    EXPECT_EQ(VersionIn(save), 1) << steps;
    if (!disk->Died()) break;
  }
}

class SaveSetTest : public SaveTest {
 protected:
  static constexpr const char* kNames[] = {"L", "M", "N"};

  /// The versions of the three records, as the next start finds them.
  static std::vector<int> VersionsAfterRestart() {
    // A new manager stands for a restart: it shares no memory with the others, so only what is on
    // the disk counts.
    UniversalSaveManager next;
    std::vector<int> versions;
    for (const char* name : kNames) {
      const auto ledger = next.Deserialize<Ledger>(name);
      versions.push_back(ledger ? ledger->version : -1);
    }
    return versions;
  }
  void StartWithVersionOne() {
    fs::remove_all(File(""));
    for (const char* name : kNames) ASSERT_TRUE(save.Serialize(name, Ledger{1}));
  }
  static bool StoreVersionTwo(IGameSave& store) {
    // The three stores are held back until End, whose result speaks for the whole set. That is why
    // the result of each single store is not looked at here.
    RecordSet together(store);
    for (const char* name : kNames) store.Serialize(name, Ledger{2});
    return together.End();
  }
  /// What each record's backup holds: its previous version.
  std::vector<int> BackupVersions() {
    std::vector<int> versions;
    for (const char* name : kNames) {
      // Without the main file the read falls back to the backup. This destroys the current
      // versions, so it has to come after they have been checked.
      fs::remove(File(name));
      const auto ledger = UniversalSaveManager().Deserialize<Ledger>(name);
      versions.push_back(ledger ? ledger->version : -1);
    }
    return versions;
  }
};

TEST_F(SaveSetTest, AKillAtAnyStepLeavesTheWholeSetOrNone) {
  const std::vector<int> before(3, 1), after(3, 2);
  for (int steps = 0;; ++steps) {
    SCOPED_TRACE(steps);
    StartWithVersionOne();
    const auto disk = std::make_shared<DyingDisk>(steps);
    UniversalSaveManager dying(disk);
    EXPECT_NE(StoreVersionTwo(dying), disk->Died());
    const std::vector<int> found = VersionsAfterRestart();
    // All three records at 1 or all three at 2; a mixture such as 2, 1, 1 fails.
    EXPECT_THAT(found, AnyOf(before, after));
    // Finishing an interrupted set must also move each first version to its backup, not merely put
    // the second in place.
    if (found == after) EXPECT_EQ(BackupVersions(), before);
    if (!disk->Died()) {
      // A set that was completed leaves no journal, so the next start has nothing to finish.
      EXPECT_FALSE(fs::exists(File(UniversalSaveManager::kJournalFilename)));
      break;
    }
  }
}

TEST_F(SaveSetTest, AKillWhileASetIsPutInPlaceAtTheNextStartLosesNothing) {
  const std::vector<int> before(3, 1), after(3, 2);
  for (int first = 0;; ++first) {
    StartWithVersionOne();
    const auto disk = std::make_shared<DyingDisk>(first);
    UniversalSaveManager dying(disk);
    StoreVersionTwo(dying);
    const fs::path aside = DataFolder() / "aside";
    fs::remove_all(aside);
    // Keeps the folder as the first kill left it. Every inner round starts from this copy, because
    // the start that follows changes the files.
    fs::copy(File(""), aside, fs::copy_options::recursive);
    for (int second = 0;; ++second) {
      SCOPED_TRACE(testing::Message() << first << " then " << second);
      fs::remove_all(File(""));
      fs::copy(aside, File(""), fs::copy_options::recursive);
      const auto again = std::make_shared<DyingDisk>(second);
      // The second start. Reading a single record is enough to take up the work left from the
      // whole set, and this disk dies in the middle of it.
      UniversalSaveManager(again).Deserialize<Ledger>("M");
      const std::vector<int> found = VersionsAfterRestart();
      EXPECT_THAT(found, AnyOf(before, after));
      // Going over the same journal twice must not put version 2 into the backup as well, which
      // would lose version 1.
      if (found == after) EXPECT_EQ(BackupVersions(), before);
      if (!again->Died()) break;
    }
    if (!disk->Died()) break;
  }
}

TEST_F(SaveSetTest, ASetIsReadAsOneBeforeItIsStoredAndStoresNothingIfAnyPartFails) {
  StartWithVersionOne();
  {
    const RecordSet together(save);
    save.Serialize("L", Ledger{2});
    EXPECT_EQ(VersionIn(save), 2) << "the set is read as it will be stored";
    // Another manager looks at the folder while the set is open and still finds the first
    // versions.
    EXPECT_EQ(VersionsAfterRestart(), std::vector<int>(3, 1)) << "nothing is stored before the set ends";
  }
  // Leaving the block ended the set and stored its one record.
  EXPECT_EQ(VersionsAfterRestart(), (std::vector<int>{2, 1, 1}));

  UniversalSaveManager without_m(std::make_shared<BlindDisk>("/M"));
  // M was stored once, so it has no backup to fall back on, and its main file cannot be read.
  EXPECT_EQ(without_m.Deserialize<Ledger>("M"), nullptr);
  EXPECT_FALSE(StoreVersionTwo(without_m)) << "M's stored version was never read";
  // L and N could have been stored, but the refusal of M holds back the whole set.
  EXPECT_EQ(VersionsAfterRestart(), (std::vector<int>{2, 1, 1}));

  bool stored = true;
  {
    const FileSizeLimit full(200);
    stored = StoreVersionTwo(save);
  }
  EXPECT_FALSE(stored);
  EXPECT_EQ(VersionsAfterRestart(), (std::vector<int>{2, 1, 1}));
  EXPECT_TRUE(StoreVersionTwo(save)) << "a failed set does not hinder the next";
  EXPECT_EQ(VersionsAfterRestart(), std::vector<int>(3, 2));
}

TEST_F(SaveSetTest, ADamagedOrStrayJournalIsSetAsideAndTheRecordsReadAsBefore) {
  // A properly enciphered record, so the journals below that carry it can only be refused for
  // their file names.
  const std::string bytes = AES::Encrypt(JsonMapper::ToJson(Ledger{2}), SaveSetting::Instance().PASSWORD);
  const fs::path outside = DataFolder() / "outside";
  // A restored archive brings whatever files it holds into the folder, a journal among them.
  for (const std::string& journal :
       {std::string(R"({"records":[{"filename":"L","content":"!)"),
        R"({"records":[{"filename":"../outside","content":")" + bytes + R"("}]})",
        R"({"records":[{"filename":")" + outside.string() + R"(","content":")" + bytes + R"("}]})"}) {
    SCOPED_TRACE(journal.substr(0, 40));
    StartWithVersionOne();
    WriteFileAtomically(File(UniversalSaveManager::kJournalFilename), journal);
    EXPECT_EQ(VersionsAfterRestart(), std::vector<int>(3, 1));
    EXPECT_FALSE(fs::exists(outside));
    // The journal that was set aside does not stand in the way of later stores.
    EXPECT_TRUE(save.Serialize("L", Ledger{2}));
    EXPECT_EQ(VersionsAfterRestart(), (std::vector<int>{2, 1, 1}));
  }
}

TEST_F(SaveSetTest, AJournalThatCarriesTheRecordsItselfIsStillFinished) {
  StartWithVersionOne();
  std::string records;
  for (const char* name : kNames) {
    const std::string bytes = AES::Encrypt(JsonMapper::ToJson(Ledger{2}), SaveSetting::Instance().PASSWORD);
    // Puts a comma before each entry but the first, so the joined entries form a valid JSON list.
    records += std::string(records.empty() ? "" : ",") + R"({"filename":")" + name + R"(","content":")" + bytes + "\"}";
  }
  // The record's new file still holds the first version: only the journal's bytes count.
  WriteFileAtomically(File(UniversalSaveManager::kJournalFilename), R"({"records":[)" + records + "]}");
  EXPECT_EQ(VersionsAfterRestart(), std::vector<int>(3, 2));
  // The versions that were in place have moved to the backups, as in an ordinary store.
  EXPECT_EQ(BackupVersions(), std::vector<int>(3, 1));
  EXPECT_FALSE(fs::exists(File(UniversalSaveManager::kJournalFilename)));
}

TEST_F(SaveSetTest, AJournalWhoseNewFileIsSpoiltChangesNothing) {
  for (int steps = 0;; ++steps) {
    StartWithVersionOne();
    UniversalSaveManager dying(std::make_shared<DyingDisk>(steps));
    StoreVersionTwo(dying);
    // Stops at the first kill that leaves a journal behind. With more steps, records might already
    // have been put in place.
    if (fs::exists(File(UniversalSaveManager::kJournalFilename))) break;
  }
  fs::resize_file(File("_New_M"), 40);
  // One spoilt new file holds back all three records, since a set is stored whole or not at all.
  EXPECT_EQ(VersionsAfterRestart(), std::vector<int>(3, 1));
  EXPECT_FALSE(fs::exists(File(UniversalSaveManager::kJournalFilename)));
  EXPECT_TRUE(StoreVersionTwo(save));
  EXPECT_EQ(VersionsAfterRestart(), std::vector<int>(3, 2));
}

TEST_F(SaveTest, GraphStoresGiveADefaultForWhatTheyLack) {
  PersistentSaveManager files;
  files.SetUserFolder("someone");
  PersistentStorage old_files;
  PlayerPrefsSaveManager preferences;
  // The same steps run through the common interface, although one store keeps its records in the
  // preferences and the others do not.
  for (IStorage* store : std::initializer_list<IStorage*>{&files, &old_files, &preferences}) {
    // Nothing is stored yet and a default record comes back, where UniversalSaveManager gives
    // none, which VersionIn shows as -1.
    EXPECT_EQ(VersionIn(*store), 0);
    store->Serialize("L", Ledger{5});
    EXPECT_TRUE(store->FileExists("L"));
    EXPECT_EQ(VersionIn(*store), 5);
    // The stored data knows its own type, so asking for another one throws instead of filling a
    // record with wrong values.
    EXPECT_THROW(store->Deserialize<GameSaveInfo>("L"), std::bad_cast);
    store->Serialize("L", std::shared_ptr<Ledger>());
    // A stored null is read back as null and is not taken for an absent record, which would give
    // 0.
    EXPECT_EQ(VersionIn(*store), -1);
    store->Delete("L");
    EXPECT_FALSE(store->FileExists("L"));
    EXPECT_EQ(VersionIn(*store), 0);
  }

  WriteFileAtomically(files.GetFullPath("L"), "damaged");
  // The two kinds of store part here: a damaged file counts as absent and gives the default, while
  // a damaged preference throws.
  EXPECT_EQ(VersionIn(files), 0);
  // The Base64 layer is sound, so what fails is the reading of the bytes inside it.
  Preferences::SetString("L", Base64::Encode("damaged"));
  EXPECT_THROW(VersionIn(preferences), SerializationError);
}

TEST_F(SaveTest, AMiniGameStoreAdmitsThatItKeepsNothing) {
  WeChatSaveManager store;
  // Returns false, so a caller can tell that the record was not kept; the read after it finds
  // nothing.
  EXPECT_FALSE(store.Serialize("L", Ledger{1}));
  EXPECT_EQ(VersionIn(store), -1);
}

TEST_F(SaveTest, ALegacyFileThatCannotBeUnderstoodCountsAsMissing) {
  using legacy::UserDataFiles;
  const auto read = [](const char* name, bool enciphered) {
    const auto ledger = UserDataFiles::ReadClassFromJsonFile<Ledger>(name, enciphered);
    return ledger ? ledger->version : -1;
  };
  EXPECT_EQ(read("plain", false), -1);
  UserDataFiles::WriteClassToJsonFile("plain", Ledger{1}, false);
  UserDataFiles::WriteClassToJsonFile("secret", Ledger{2}, true);
  const fs::path folder = DataFolder() / "UserDataDir";
  // Puts a byte order mark before the enciphered text, which the reader has to step over before it
  // deciphers.
  WriteFileAtomically(folder / "marked", "\xEF\xBB\xBF" + *ReadWholeFile(folder / "secret"));
  WriteFileAtomically(folder / "cut", R"({"version":3,)");
  EXPECT_EQ(read("plain", false), 1);
  EXPECT_EQ(read("secret", true), 2);
  EXPECT_EQ(read("marked", true), 2);
  // Reading with the wrong switch gives no record and does not throw, in either direction.
  EXPECT_EQ(read("plain", true), -1);
  EXPECT_EQ(read("secret", false), -1);
  EXPECT_EQ(read("cut", false), -1);
}

TEST_F(SaveTest, LegacyJsonFilesCanBeEncipheredInPlace) {
  using legacy::FileUtil;
  const std::string path = DataFolder() / "file";
  // A null record is refused and no file appears, so the load after it finds nothing.
  EXPECT_FALSE(FileUtil::SaveToJsonFile(path, std::shared_ptr<Ledger>(), false));
  EXPECT_FALSE(FileUtil::LoadFromJsonFile<Ledger>(path, false));
  EXPECT_TRUE(FileUtil::SaveToJsonFile(path, Ledger{4}, false));
  // Here plain text read as enciphered throws, unlike in UserDataFiles, where it counts as
  // missing.
  EXPECT_ANY_THROW(FileUtil::LoadFromJsonFile<Ledger>(path, true));
  // Rewrites the file under the same path; from then on it has to be read with the switch set.
  FileUtil::EncryptFile(path);
  EXPECT_EQ(FileUtil::LoadFromJsonFile<Ledger>(path, true)->version, 4);
}

TEST_F(SaveTest, AFailedStoreIsToldOnceWithItsCause) {
  // Three errors mean that there is no room, a file over the size limit among them. The other two
  // mean that the place cannot be written to at all.
  const std::pair<int, SaveFault> causes[] = {{ENOSPC, SaveFault::DiskFull},
                                              {EDQUOT, SaveFault::DiskFull},
                                              {EFBIG, SaveFault::DiskFull},
                                              {EROFS, SaveFault::NotWritable},
                                              {EACCES, SaveFault::NotWritable}};
  for (const auto& [error, fault] : causes) {
    SCOPED_TRACE(error);
    UniversalSaveManager failing(std::make_shared<RefusingDisk>(error));
    const auto log = std::make_shared<FailureLog>();
    failing.SetFailureNotice(log);
    EXPECT_FALSE(failing.Serialize("L", Ledger{1}));
    {
      // A set that fails is one failure, however many records and inner sets it holds.
      const RecordSet outer(failing);
      failing.Serialize("A", Ledger{1});
      const RecordSet inner(failing);
      failing.Serialize("B", Ledger{1});
    }
    // One notice for the store of L and one for both sets together. The inner set ends first but
    // tells nothing of its own.
    EXPECT_THAT(log->told, testing::ElementsAre(fault, fault));
  }

  const auto log = std::make_shared<FailureLog>();
  save.SetFailureNotice(log);
  StartWithVersions(2);
  // Stores that succeed tell nothing, so the notice is never a sign of success.
  EXPECT_THAT(log->told, testing::IsEmpty());
}

TEST_F(SaveTest, EachFailedStoreIsToldByItsOwnCause) {
  const auto disk = std::make_shared<ChangingDisk>();
  UniversalSaveManager failing(disk);
  const auto log = std::make_shared<FailureLog>();
  failing.SetFailureNotice(log);
  // A full disk, then a failure that gives no cause, alone and in a set.
  disk->error = ENOSPC;
  EXPECT_FALSE(failing.Serialize("L", Ledger{1}));
  // The failure before this one was a full disk. The next one has no error number, and must be
  // told as NotWritable instead of repeating the earlier cause.
  disk->error = 0;
  EXPECT_FALSE(failing.Serialize("L", Ledger{2}));
  disk->error = ENOSPC;
  EXPECT_FALSE(failing.Serialize("L", Ledger{3}));
  {
    const RecordSet set(failing);
    // Changed while the set is open: the writes take place when the set ends, so the cause told is
    // the one in force then.
    disk->error = 0;
    failing.Serialize("A", Ledger{1});
  }
  EXPECT_THAT(log->told, testing::ElementsAre(SaveFault::DiskFull, SaveFault::NotWritable, SaveFault::DiskFull,
                                              SaveFault::NotWritable));
}

}  // namespace
}  // namespace yx
