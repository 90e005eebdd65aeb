#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yx {

/// Masks banned words in the names that the player types.
class ProfanityFilter {
 public:
  /// Adds the words of a text, one to a line.
  static void Init(std::string_view words);
  /// Puts a "*" in place of each character of a banned word, whatever its case. True when there was one.
  static bool Filter(std::string& censoredText);

 private:
  static std::vector<std::u32string> _naughtyList;  ///< In lower case.
};

}  // namespace yx
