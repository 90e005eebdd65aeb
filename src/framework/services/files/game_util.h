#pragma once

#include <string>

namespace yx {

/// Opens addresses and folders through the platform, and copies folders.
class GameUtil {
 public:
  static void OpenURL(const std::string& url);
  static void OpenFolder(const std::string& path);
  /// Throws when the source is missing, or when a file is in the way and `overwrite` is not set. `ignoreMeta` skips
  /// the files that end in ".meta".
  static void CopyDirectory(const std::string& sourceDir, const std::string& destDir, bool recursive, bool overwrite,
                            bool ignoreMeta);
};

}  // namespace yx
