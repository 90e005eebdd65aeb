#pragma once

#include <string>

#include "framework/services/save/game_save.h"

namespace yx {

/// The save service of a mini-game platform whose storage is not reached: it keeps nothing, and says so.
class MiniGameSaveManager : public IGameSave {
 public:
  void Delete(const std::string& filename) override {}
  bool FileExists(const std::string& filename) override { return false; }
  std::string GetFullPath(const std::string& filename) override { return {}; }
  void WriteToDisk() override {}
  void SetUserFolder(const std::string& folderName) override {}
  std::string GetDirectory() override { return {}; }

 protected:
  bool Store(const std::string& filename, const OutgoingRecord& record) override { return false; }
  void Load(const std::string& filename, IncomingRecord& record) override {}
};

/// Remembers its user's folder.
class WeChatSaveManager : public MiniGameSaveManager {
 public:
  void SetUserFolder(const std::string& folderName) override { _userFolderName = folderName; }

 private:
  std::string _userFolderName;
};

/// Has no folders.
class ByteDanceSaveManager : public MiniGameSaveManager {};

}  // namespace yx
