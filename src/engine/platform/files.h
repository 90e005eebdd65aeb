#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace yx {

/// Nothing when it is not a file that can be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
/// After a crash or a full disk the file holds either its old bytes or all the new ones. False on failure.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Swaps what two existing paths name, in one step where the file system allows, so that a crash leaves each of them in
/// place. Throws std::system_error.
void ExchangePaths(const std::filesystem::path& first, const std::filesystem::path& second);

/// The folder above the running program's bin/, which holds content/.
std::filesystem::path InstallFolder();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace yx
