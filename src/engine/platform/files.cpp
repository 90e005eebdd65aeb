#include "engine/platform/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace yx {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  const std::string draft = file.string() + ".tmp";
  std::FILE* stream = std::fopen(draft.c_str(), "wbe");
  if (!stream) return false;
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                       std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  if (std::fclose(stream) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

fs::path InstallFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "yunxiu-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "no temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace yx
