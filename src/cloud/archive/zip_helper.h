#pragma once

#include <filesystem>
#include <string>

namespace yx {

/// Packs and unpacks the save folder.
class ZipHelper {
 public:
  static constexpr const char* kUnpacked = "解压成功！";

  /// Packs the files that lie directly in the folder `strFile` into a new zip. Throws on failure.
  static void ZipFile(const std::filesystem::path& strFile, const std::filesystem::path& strZip);
  /// Unpacks into `fileDir`. `msg` becomes `kUnpacked` or the reason of the failure; an entry that would land outside
  /// the folder is one. Gives the name of the last file written directly into the folder.
  static std::string unZipFile(const std::string& TargetFile, const std::filesystem::path& fileDir, std::string& msg);
};

}  // namespace yx
