#pragma once

#include <map>
#include <string>

#include "engine/tasks/task.h"
#include "framework/core/singleton.h"
#include "startup/storage/archive_container.h"

namespace yx {

/// The per-user archive: every storage model in one enciphered file, which is kept in step with the user's cloud copy
/// by a progress number. The game's own records are not here, but with `UserDataManager`.
class StorageManager : public MonoSingleton<StorageManager> {
 public:
  /// Ends when the archive has been loaded, which may take the player's retries. Throws std::invalid_argument.
  static Task<> Startup(std::string filename, int userId, bool autoSyncCloud, float uploadInterval);

  /// Null before the archive has loaded, and for a class that is no storage model.
  template <class T>
  T* GetStorageModel() const {
    return static_cast<T*>(FindModel(typeid(T)));
  }
  /// Asks for a write in a later frame. All the requests made during a write cause one more.
  void SaveData(bool uploadNow);
  /// Does nothing before the archive has loaded, or while another write is still uploading.
  Task<> WriteData(bool uploadNow);

  /// The place of a file in the folder of the saves, which is made if need be.
  static std::string GetFullPath(const std::string& name);
  static std::string GetNewFilename(const std::string& name) { return name + ".tmp"; }
  static std::string GetBackupFilename(const std::string& name) { return name + ".bak"; }
  // These take a name in that folder.
  static bool FileExists(const std::string& name);
  static void Delete(const std::string& name);
  /// Nothing when the file is missing or cannot be read.
  static std::optional<Bytes> ReadAllBytes(const std::string& name);
  /// Whether the file read back as it was written.
  static bool WriteAllBytes(const std::string& name, ByteView bytes);
  /// Copies `src`, which stays, over `dest`. After a failure `dest` is as it was.
  static bool RenameFile(const std::string& src, const std::string& dest);

 private:
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnHide() { Spawn(this, WriteData(true)); }

  Task<> Register();
  std::optional<ArchiveContainer> LoadLocal() const;
  Task<std::optional<ArchiveContainer>> FetchFromCloud() const;
  void* FindModel(const std::type_info& type) const;
  Task<> RunSaveLoop();
  /// The bytes that were stored; nothing when the write failed, which leaves the last copy in place.
  std::optional<Bytes> WriteFile();
  Task<bool> UploadFile(int progress, Bytes bytes, bool uploadNow);

  std::map<std::string, ArchiveObject> StorageModels;  ///< By module and class.
  std::string _filename;
  int _progress = 0, _userId = 0;
  bool _autoSyncCloud = false, _uploadNow = false, _isSaving = false, _hasSaveReq = false;
  float _uploadInterval = 0;
  double _lastUploadTime = 0;
  bool loaded_ = false;
};

}  // namespace yx
