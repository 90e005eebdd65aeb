#include "framework/services/save/universal_save_manager.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/platform.h"
#include "framework/services/files/logged_attempt.h"
#include "framework/services/save/save_setting.h"
#include "framework/services/security/aes.h"
#include "framework/services/security/digests.h"

namespace yx {
namespace {

bool HoldsAValue(std::string_view json) { return !Json::Parse(json).IsNull(); }

/// One record of a journal. Its enciphered bytes wait, flushed, in the record's new file, which the digest proves.
/// Journals written before there were digests carry the bytes themselves, in Base64.
struct JournalEntry {
  std::string filename;
  std::string content;
  std::string digest;

  RECORD_FIELDS(filename, content, digest)
};

bool IsRecordName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

std::string DigestOf(std::string_view bytes) { return SHA::GetSHA256Hash(bytes); }

/// The file that makes a set of records one write: once it is there, every record of it is put in place.
struct Journal {
  std::vector<JournalEntry> records;

  RECORD_FIELDS(records)
};

SaveFault FaultOf(const std::error_code& code) {
  if (code.category() != std::generic_category() && code.category() != std::system_category()) {
    return SaveFault::NotWritable;
  }
  const int number = code.value();
  return number == ENOSPC || number == EDQUOT || number == EFBIG ? SaveFault::DiskFull : SaveFault::NotWritable;
}

/// Runs `step`; when it throws, logs a failed save of each record of the set. What the disk said is noted in `fault`.
template <class Records, class Step>
bool AttemptForEach(const Records& set, std::optional<SaveFault>& fault, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) fault = FaultOf(system->code());
    for (const auto& record : set) Log::Error("Saving " + record.filename + ": " + error.what());
    return false;
  }
}

/// As `LoggedAttempt`, for a step of storing: what the disk says when it fails is noted in `fault`.
template <class Step>
bool LoggedStore(std::optional<SaveFault>& fault, const std::string& what, Step&& step) {
  return LoggedAttempt(what, [&] {
    try {
      step();
    } catch (const std::system_error& error) {
      fault = FaultOf(error.code());
      throw;
    }
  });
}

}  // namespace

UniversalSaveManager::UniversalSaveManager() : disk_(std::make_shared<Disk>()) {}

const std::string& UniversalSaveManager::PASSWORD() {
  const std::string& password = SaveSetting::Instance().PASSWORD;
  // Going on without it would make every good file look damaged.
  if (password.empty()) throw std::runtime_error("The save password is not set");
  return password;
}

std::string UniversalSaveManager::GetDirectory() {
  return Platform::Current().DataFolder() / ("UserData/" + _userFolderName);
}

std::string UniversalSaveManager::GetFullPath(const std::string& filename) {
  const std::filesystem::path folder = GetDirectory();
  std::error_code shows_when_the_file_is_used;
  std::filesystem::create_directories(folder, shows_when_the_file_is_used);
  return folder / filename;
}

void UniversalSaveManager::SetUserFolder(const std::string& folderName) {
  if (folderName == _userFolderName) return;
  _userFolderName = folderName;
  isJournalRead_ = false;
  journal_.clear();
}

void UniversalSaveManager::Delete(const std::string& filename) {
  std::erase_if(staged_, [&](const Staged& record) { return record.filename == filename; });
  LoggedAttempt("Deleting " + filename, [&] {
    if (!IsWritable(filename)) throw std::runtime_error("a set of records that holds it is not in place yet");
    disk_->Remove(GetFullPath(filename));
  });
  unread_.erase(GetFullPath(filename));
}

bool UniversalSaveManager::FileExists(const std::string& filename) {
  FinishJournal();
  if (FindWaiting(filename)) return true;
  std::error_code error;
  // A file that cannot be looked at counts as there: the caller would otherwise replace it with defaults.
  if (std::filesystem::exists(GetFullPath(filename), error) || error) return true;
  const FileState backup = ReadFile(GetBackupFilename(filename), HoldsAValue).state;
  return backup == FileState::Good || backup == FileState::OutOfReach;
}

bool UniversalSaveManager::Store(const std::string& filename, const OutgoingRecord& record) {
  // A cause that an earlier store met says nothing of this one.
  if (setDepth_ == 0) fault_.reset();
  const bool isStored = LoggedStore(fault_, "Saving " + filename, [&] {
    if (unread_.contains(GetFullPath(filename))) throw std::runtime_error("the stored version could not be read");
    std::string bytes(AsText(AES::Encrypt(AsBytes(JsonMapper::Write(record.source)), PASSWORD())));
    if (setDepth_ > 0) {
      std::erase_if(staged_, [&](const Staged& held) { return held.filename == filename; });
      staged_.push_back({filename, std::move(bytes)});
      return;
    }
    if (!IsWritable(filename)) throw std::runtime_error("a set of records that holds it is not in place yet");
    disk_->Write(GetFullPath(GetNewFilename(filename)), bytes, Disk::Flush::No);
    Commit(filename, bytes);
  });
  if (!isStored && setDepth_ > 0) isSetFailed_ = true;
  if (!isStored && setDepth_ == 0) TellFailure();
  return isStored;
}

void UniversalSaveManager::BeginSet() {
  if (setDepth_++ == 0) fault_.reset();
}

void UniversalSaveManager::TellFailure() const { IGameSave::TellFailure(fault_.value_or(SaveFault::NotWritable)); }

bool UniversalSaveManager::EndSet() {
  if (setDepth_ == 0) return false;
  if (--setDepth_ > 0) return !isSetFailed_;
  const std::vector<Staged> set = std::exchange(staged_, {});
  if (std::exchange(isSetFailed_, false)) {
    // All or nothing: the records that could be stored wait with the rest for the next save.
    AttemptForEach(set, fault_, [] { throw std::runtime_error("another record of its set could not be stored"); });
    TellFailure();
    return false;
  }
  const bool isStored = set.size() > 1 ? StoreSet(set) : AttemptForEach(set, fault_, [&] {
    for (const Staged& record : set) {
      if (!IsWritable(record.filename)) throw std::runtime_error("a set of records that holds it is not in place yet");
      disk_->Write(GetFullPath(GetNewFilename(record.filename)), record.bytes, Disk::Flush::No);
      Commit(record.filename, record.bytes);
    }
  });
  if (!isStored) TellFailure();
  return isStored;
}

// The journal is the moment of truth. Before it is renamed into place the records are untouched, and after it every
// start puts them in place, however often it is cut short.
bool UniversalSaveManager::StoreSet(const std::vector<Staged>& set) {
  const bool isJournaled = AttemptForEach(set, fault_, [&] {
    if (!FinishJournal()) throw std::runtime_error("an earlier set of records is not in place yet");
    Journal journal;
    for (const Staged& record : set) {
      disk_->Write(GetFullPath(GetNewFilename(record.filename)), record.bytes, Disk::Flush::Yes);
      journal.records.push_back({.filename = record.filename, .digest = DigestOf(record.bytes)});
    }
    disk_->Replace(GetFullPath(kJournalFilename), JsonMapper::ToJson(journal));
    disk_->FlushFolder(GetDirectory());
  });
  if (!isJournaled) return false;
  journal_ = set;
  return FinishJournal();
}

bool UniversalSaveManager::FinishJournal() {
  if (isJournalRead_ && journal_.empty()) return true;
  const std::string path = GetFullPath(kJournalFilename);
  if (!isJournalRead_) {
    std::optional<std::string> text;
    std::vector<Staged> records;
    const auto read = [&] {
      text = disk_->Read(path);
      if (text) records = ReadJournal(*text);
    };
    if (!LoggedAttempt("Reading the journal", read)) return false;
    isJournalRead_ = true;
    if (!text) return true;
    journal_ = std::move(records);
  }
  return LoggedStore(fault_, "Finishing a set of records", [&] {
    for (const Staged& record : journal_) Apply(record);
    // The records may have been renamed into place, and none of it may be forgotten once the journal is gone.
    disk_->FlushFolder(GetDirectory());
    disk_->Remove(path);
    journal_.clear();
  });
}

// Every record's bytes are found before any is put in place, so a journal that cannot be finished changes nothing.
std::vector<UniversalSaveManager::Staged> UniversalSaveManager::ReadJournal(const std::string& text) {
  std::vector<Staged> records;
  try {
    for (JournalEntry& entry : JsonMapper::ToObject<Journal>(text).records) {
      // A journal may come in with a restored archive: it names records of this folder, and nothing elsewhere.
      if (!IsRecordName(entry.filename))
        throw std::runtime_error("it names a file outside the save: " + entry.filename);
      records.push_back({std::move(entry.filename), Base64::DecodeText(entry.content)});
      if (!entry.digest.empty()) records.back().bytes = FindStagedBytes(records.back().filename, entry.digest);
    }
  } catch (const std::system_error&) {
    throw;  // A file out of reach is no damage: the journal is read again later.
  } catch (const std::exception& error) {
    // It was renamed into place whole, after the files it names were flushed, so only a damaged disk spoils it. What
    // it held never replaced anything.
    Log::Error(std::string("Reading the journal: ") + error.what());
    records.clear();
  }
  return records;
}

std::string UniversalSaveManager::FindStagedBytes(const std::string& filename, const std::string& digest) {
  // Once the record is in place, its new file has been renamed to it.
  for (const std::string& name : {GetNewFilename(filename), filename}) {
    std::optional<std::string> bytes = disk_->Read(GetFullPath(name));
    if (bytes && DigestOf(*bytes) == digest) return std::move(*bytes);
  }
  throw std::runtime_error("the new version of " + filename + " is lost");
}

void UniversalSaveManager::Apply(const Staged& record) {
  if (disk_->Read(GetFullPath(record.filename)) != record.bytes) {
    const std::string staged = GetFullPath(GetNewFilename(record.filename));
    if (disk_->Read(staged) == record.bytes) return CommitStaged(record.filename, staged);
    return Commit(record.filename, record.bytes);
  }
  // The record is in place, but a kill may have come before its previous version reached the backup.
  const std::string backup = GetFullPath(GetBackupFilename(record.filename));
  if (disk_->Read(Disk::StagingPath(backup))) disk_->Rename(Disk::StagingPath(backup), backup);
}

bool UniversalSaveManager::IsWritable(const std::string& filename) {
  if (FinishJournal()) return true;
  return isJournalRead_ &&
         std::ranges::none_of(journal_, [&](const Staged& held) { return held.filename == filename; });
}

const UniversalSaveManager::Staged* UniversalSaveManager::FindWaiting(const std::string& filename) const {
  for (const std::vector<Staged>* records : {&staged_, &journal_}) {
    const auto found = std::ranges::find(*records, filename, &Staged::filename);
    if (found != records->end()) return &*found;
  }
  return nullptr;
}

// Both files are prepared aside and then renamed into place. The main file goes first: what it held may be damaged, and
// must not replace a good backup until the new version is safe.
void UniversalSaveManager::Commit(const std::string& filename, std::string_view bytes) {
  const std::string main = GetFullPath(filename);
  const std::string backup = GetFullPath(GetBackupFilename(filename));
  const bool has_previous = disk_->Link(main, Disk::StagingPath(backup));
  disk_->Replace(main, bytes);
  if (has_previous) disk_->Rename(Disk::StagingPath(backup), backup);
  disk_->FlushFolder(GetDirectory());
}

// As `Commit`, but the new version is already flushed in `staged`, which is renamed into place. The caller flushes
// the folder.
void UniversalSaveManager::CommitStaged(const std::string& filename, const std::string& staged) {
  const std::string main = GetFullPath(filename);
  const std::string backup = GetFullPath(GetBackupFilename(filename));
  const bool has_previous = disk_->Link(main, Disk::StagingPath(backup));
  disk_->Rename(staged, main);
  if (has_previous) disk_->Rename(Disk::StagingPath(backup), backup);
}

void UniversalSaveManager::Load(const std::string& filename, IncomingRecord& record) {
  const auto accept = [&](std::string_view json) { return record.Read(json); };
  unread_.erase(GetFullPath(filename));
  FinishJournal();
  if (const Staged* waiting = FindWaiting(filename)) {
    const bool isRead = LoggedAttempt("Reading " + filename, [&] {
      if (!accept(AsText(AES::Decrypt(AsBytes(waiting->bytes), PASSWORD())))) throw std::runtime_error("null");
    });
    if (isRead) return;
  }
  const FileState main = ReadFile(filename, accept).state;
  if (main == FileState::Good) return;
  if (main == FileState::Damaged) Delete(filename);

  const Reading backup = ReadFile(GetBackupFilename(filename), accept);
  if (backup.state == FileState::Damaged) Delete(GetBackupFilename(filename));
  if (backup.state != FileState::Good && (main == FileState::OutOfReach || backup.state == FileState::OutOfReach)) {
    unread_.insert(GetFullPath(filename));
  }
  // A main file that is only out of reach is newer than the backup, and may read again later.
  if (backup.state == FileState::Good && main != FileState::OutOfReach) {
    LoggedAttempt("Restoring " + filename, [&] { disk_->Replace(GetFullPath(filename), backup.bytes); });
  }
}

UniversalSaveManager::Reading UniversalSaveManager::ReadFile(const std::string& filename,
                                                             const std::function<bool(std::string_view)>& accept) {
  const auto failed = [&](FileState state, const std::exception& error) {
    Log::Error("Reading " + filename + ": " + error.what());
    return Reading{state};
  };
  std::string password;
  if (!LoggedAttempt("Reading " + filename, [&] { password = PASSWORD(); })) return {FileState::OutOfReach};
  try {
    std::optional<std::string> bytes = disk_->Read(GetFullPath(filename));
    if (!bytes) return {FileState::Missing};
    if (!accept(AsText(AES::Decrypt(AsBytes(*bytes), password)))) return {FileState::Damaged};
    return {FileState::Good, std::move(*bytes)};
  } catch (const CipherError& error) {
    return failed(FileState::Damaged, error);
  } catch (const JsonError& error) {
    return failed(FileState::Damaged, error);
  } catch (const std::exception& error) {
    return failed(FileState::OutOfReach, error);
  }
}

}  // namespace yx
