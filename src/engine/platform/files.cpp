/*
 * Offers whole-file reading, crash-proof replacement and swapping of paths, the install folder and
 * a self-removing temporary folder.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/disk.h"

namespace yx {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  // An empty file sets the fail bit of `bytes`, but the result is still an empty string, not
  // nothing.
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  try {
    Disk().Replace(file, bytes);
    return true;
  } catch (const std::system_error&) {
    // A full disk may leave a partial staging file; `file` itself is untouched until the rename.
    std::remove(Disk::StagingPath(file).c_str());
    return false;
  }
}

void ExchangePaths(const fs::path& first, const fs::path& second) {
  if (renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return;
  // EINVAL means that the file system cannot exchange, ENOSYS that the kernel lacks the call; only
  // these lead to the three renames.
  if (errno != EINVAL && errno != ENOSYS) throw std::system_error(errno, std::generic_category(), second.string());
  // Without the single step, there is a moment in which `second` is missing.
  const fs::path aside = Disk::StagingPath(second);
  fs::rename(second, aside);
  fs::rename(first, second);
  fs::rename(aside, first);
}

// For /opt/game/bin/run this gives /opt/game.
fs::path InstallFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "yunxiu-XXXXXX";
  // mkdtemp writes the chosen name over the six X's, so `pattern` holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "no temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The error code keeps remove_all from throwing file system errors out of a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace yx
