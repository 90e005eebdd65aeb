#include "framework/services/files/game_util.h"

#include <filesystem>

#include "engine/platform/platform.h"

namespace yx {

namespace fs = std::filesystem;

void GameUtil::OpenURL(const std::string& url) { Platform::Current().OpenUrl(url); }
void GameUtil::OpenFolder(const std::string& path) { OpenURL(path); }

void GameUtil::CopyDirectory(const std::string& sourceDir, const std::string& destDir, bool recursive, bool overwrite,
                             bool ignoreMeta) {
  if (!fs::is_directory(sourceDir)) {
    throw std::runtime_error("Source directory not found: " + fs::absolute(sourceDir).string());
  }
  // Listed before the destination is made, which may lie inside the source.
  const std::vector<fs::directory_entry> entries(fs::directory_iterator(sourceDir), fs::directory_iterator{});
  fs::create_directories(destDir);
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_directory() || (ignoreMeta && entry.path().string().ends_with(".meta"))) continue;
    fs::copy_file(entry, destDir / entry.path().filename(),
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
  }
  for (const fs::directory_entry& entry : entries) {
    if (!recursive || !entry.is_directory() || fs::equivalent(entry, destDir)) continue;
    CopyDirectory(entry.path(), destDir / entry.path().filename(), recursive, overwrite, ignoreMeta);
  }
}

}  // namespace yx
