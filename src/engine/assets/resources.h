#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yx {

/// The built-in files of the content folder, read at once by their path in it. Content updates do not replace them.
class Resources {
 public:
  /// Nothing when there is no such file, or the path leaves the folder.
  static std::optional<std::string> ReadText(std::string_view path);
  /// The paths of the files below a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace yx
