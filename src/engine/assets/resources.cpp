/*
 * Reads and lists files straight from the content folder, without the asset catalog. Both methods
 * test the path with StaysInside first and give an empty result when it is refused.
 */
#include "engine/assets/resources.h"

#include <algorithm>

#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace yx {
namespace {

namespace fs = std::filesystem;

// Tests whole path components, so "a/../b" is refused although it would end up inside, while
// "a..b" is accepted.
bool StaysInside(const fs::path& path) { return path.is_relative() && std::ranges::find(path, "..") == path.end(); }

}  // namespace

std::optional<std::string> Resources::ReadText(std::string_view path) {
  return StaysInside(path) ? ReadWholeFile(Platform::Current().ContentFolder() / path) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> paths;
  if (!StaysInside(folder)) return paths;
  const fs::path root = Platform::Current().ContentFolder();
  std::error_code error;
  for (const auto& entry :
       fs::recursive_directory_iterator(root / folder, fs::directory_options::follow_directory_symlink, error)) {
    // Paths are relative to the content root, not to the listed folder, so they can be given to
    // ReadText as they are.
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace yx
