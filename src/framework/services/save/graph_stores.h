#pragma once

#include <stdexcept>
#include <string>

#include "framework/services/save/game_save.h"

// Stores for other targets than the game's own. Each keeps a record as a binary object graph that names its type. What
// they lack reads as a default record, and a record of another type throws std::bad_cast.

namespace yx {

/// Bytes that are no object graph.
class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps each record in a file of the data folder. A damaged one is logged and reads as a default record.
class PersistentSaveManager : public IGameSave {
 public:
  void Delete(const std::string& filename) override;
  bool FileExists(const std::string& filename) override;
  std::string GetFullPath(const std::string& filename) override;
  void WriteToDisk() override {}
  void SetUserFolder(const std::string& folderName) override { _userFolderName = folderName; }
  std::string GetDirectory() override;

 protected:
  bool Store(const std::string& filename, const OutgoingRecord& record) override;
  void Load(const std::string& filename, IncomingRecord& record) override;

 private:
  std::string _userFolderName;
};

/// Keeps each record as Base64 in the preferences. A damaged one is logged and throws.
class PlayerPrefsSaveManager : public IGameSave {
 public:
  /// Empties the key's text; the key stays.
  void Delete(const std::string& filename) override;
  bool FileExists(const std::string& filename) override;
  std::string GetFullPath(const std::string& filename) override { return {}; }
  void WriteToDisk() override;
  void SetUserFolder(const std::string& folderName) override {}
  std::string GetDirectory() override { return {}; }

 protected:
  bool Store(const std::string& filename, const OutgoingRecord& record) override;
  void Load(const std::string& filename, IncomingRecord& record) override;
};

/// A save service cut down to what `IStorage` offers.
template <class Service>
class StorageOnly : public Service {
  using Service::GetDirectory;
  using Service::SetUserFolder;
};

using PersistentStorage = StorageOnly<PersistentSaveManager>;
using PlayerPrefsStorage = StorageOnly<PlayerPrefsSaveManager>;

}  // namespace yx
