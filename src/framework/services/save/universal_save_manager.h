#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "framework/services/save/game_save.h"

namespace yx {

class Disk;

/// The game's save service. Each record is enciphered JSON in the folder "UserData", with its previous version kept as
/// a backup. Whenever the game is killed, one whole version is there. It never throws: failures are logged.
class UniversalSaveManager : public IGameSave {
 public:
  UniversalSaveManager();
  explicit UniversalSaveManager(std::shared_ptr<Disk> disk) : disk_(std::move(disk)) {}

  /// The cipher password, from the settings. It must never change once shipped.
  static const std::string& PASSWORD();
  static std::string GetNewFilename(const std::string& name) { return "_New_" + name; }
  static std::string GetBackupFilename(const std::string& name) { return "_Backup_" + name; }

  /// Deletes only the file of exactly this name: the record's backup brings its previous version back.
  void Delete(const std::string& filename) override;
  /// Also true for a record of which only a readable backup is left.
  bool FileExists(const std::string& filename) override;
  std::string GetFullPath(const std::string& filename) override;
  void WriteToDisk() override {}
  void SetUserFolder(const std::string& folderName) override { _userFolderName = folderName; }
  std::string GetDirectory() override;

 protected:
  bool Store(const std::string& filename, const OutgoingRecord& record) override;
  void Load(const std::string& filename, IncomingRecord& record) override;

 private:
  enum class FileState { Missing, Good, Damaged, OutOfReach };
  struct Reading {
    FileState state;
    std::string bytes;
  };

  Reading ReadFile(const std::string& filename, const std::function<bool(std::string_view)>& accept);
  void Commit(const std::string& filename, std::string_view bytes);

  std::shared_ptr<Disk> disk_;
  std::string _userFolderName;
  /// The paths of records whose last read gave nothing only because their files were out of reach. Their reader goes on
  /// with defaults, so they are not written until they have been read or deleted.
  std::set<std::string> unread_;
};

}  // namespace yx
