#include "framework/services/save/universal_save_manager.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/platform.h"
#include "framework/services/files/logged_attempt.h"
#include "framework/services/save/save_setting.h"
#include "framework/services/security/aes.h"

namespace yx {
namespace {

bool HoldsAValue(std::string_view json) { return !Json::Parse(json).IsNull(); }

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

void UniversalSaveManager::Delete(const std::string& filename) {
  LoggedAttempt("Deleting " + filename, [&] { disk_->Remove(GetFullPath(filename)); });
  unread_.erase(GetFullPath(filename));
}

bool UniversalSaveManager::FileExists(const std::string& filename) {
  std::error_code error;
  // A file that cannot be looked at counts as there: the caller would otherwise replace it with defaults.
  if (std::filesystem::exists(GetFullPath(filename), error) || error) return true;
  const FileState backup = ReadFile(GetBackupFilename(filename), HoldsAValue).state;
  return backup == FileState::Good || backup == FileState::OutOfReach;
}

bool UniversalSaveManager::Store(const std::string& filename, const OutgoingRecord& record) {
  return LoggedAttempt("Saving " + filename, [&] {
    if (unread_.contains(GetFullPath(filename))) throw std::runtime_error("the stored version could not be read");
    const Bytes bytes = AES::Encrypt(AsBytes(JsonMapper::Write(record.source)), PASSWORD());
    disk_->Write(GetFullPath(GetNewFilename(filename)), AsText(bytes), Disk::Flush::No);
    Commit(filename, AsText(bytes));
  });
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

void UniversalSaveManager::Load(const std::string& filename, IncomingRecord& record) {
  const auto accept = [&](std::string_view json) { return record.Read(json); };
  unread_.erase(GetFullPath(filename));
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
