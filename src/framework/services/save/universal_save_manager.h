#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/services/save/game_save.h"

namespace yx {

class Disk;

/// The game's save service. Each record is enciphered JSON in the folder "UserData", with its previous version kept as
/// a backup. Whenever the game is killed, one whole version is there. A set of records goes first into a journal, which
/// the next use of the service finishes if a kill or a failing disk cut its writing short, so that the set is there as
/// a whole or not at all. It never throws: failures are logged, and a failed store is told to the failure notice.
class UniversalSaveManager : public IGameSave {
 public:
  UniversalSaveManager();
  explicit UniversalSaveManager(std::shared_ptr<Disk> disk) : disk_(std::move(disk)) {}

  /// The cipher password, from the settings. It must never change once shipped.
  static const std::string& PASSWORD();
  static std::string GetNewFilename(const std::string& name) { return "_New_" + name; }
  static std::string GetBackupFilename(const std::string& name) { return "_Backup_" + name; }
  /// Holds the set of records that is being put in place.
  static constexpr const char* kJournalFilename = "_Journal";

  /// Deletes only the file of exactly this name: the record's backup brings its previous version back.
  void Delete(const std::string& filename) override;
  /// Also true for a record of which only a readable backup is left.
  bool FileExists(const std::string& filename) override;
  std::string GetFullPath(const std::string& filename) override;
  void WriteToDisk() override {}
  void SetUserFolder(const std::string& folderName) override;
  std::string GetDirectory() override;
  void BeginSet() override;
  bool EndSet() override;

 protected:
  bool Store(const std::string& filename, const OutgoingRecord& record) override;
  void Load(const std::string& filename, IncomingRecord& record) override;

 private:
  enum class FileState { Missing, Good, Damaged, OutOfReach };
  struct Reading {
    FileState state;
    std::string bytes;
  };

  /// A record's enciphered bytes on their way to its file.
  struct Staged {
    std::string filename;
    std::string bytes;
  };

  Reading ReadFile(const std::string& filename, const std::function<bool(std::string_view)>& accept);
  void Commit(const std::string& filename, std::string_view bytes);
  void CommitStaged(const std::string& filename, const std::string& staged);
  bool StoreSet(const std::vector<Staged>& set);
  /// Tells the notice of a store that failed, by the last cause that the disk gave.
  void TellFailure() const;
  /// The records of a journal's text, none when it is damaged. Throws when a file it names cannot be read.
  std::vector<Staged> ReadJournal(const std::string& text);
  /// The bytes of that digest in the record's new file, or in its file once it is in place.
  std::string FindStagedBytes(const std::string& filename, const std::string& digest);
  /// Puts a journal's record in place, and may be called again for it after a kill at any point.
  void Apply(const Staged& record);
  /// Puts in place what is left of a journal. Returns false while some of it is not in place yet.
  bool FinishJournal();
  /// Whether `filename` may be written now: not while a journal that holds it, or that could not be read, is left.
  bool IsWritable(const std::string& filename);
  /// The newest bytes of a record that are not in its file yet: held in an open set, or in an unfinished journal.
  const Staged* FindWaiting(const std::string& filename) const;

  std::shared_ptr<Disk> disk_;
  std::string _userFolderName;
  /// The paths of records whose last read gave nothing only because their files were out of reach. Their reader goes on
  /// with defaults, so they are not written until they have been read or deleted.
  std::set<std::string> unread_;

  /// What the disk said when the store that is under way failed; each store, or outermost set, begins without one.
  std::optional<SaveFault> fault_;
  int setDepth_ = 0;
  bool isSetFailed_ = false;
  std::vector<Staged> staged_;
  /// Whether the journal of the current folder has been looked for.
  bool isJournalRead_ = false;
  /// What a journal holds until all of it is in place.
  std::vector<Staged> journal_;
};

}  // namespace yx
