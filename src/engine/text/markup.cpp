/*
 * Splits text with inline tags into characters that each carry their bold, size and colour.
 * ParseMarkup offers each short bracketed piece to OpenTags, which either updates its state or
 * refuses, and then the bracket is shown as an ordinary character. Tags of different kinds need
 * not nest, and one left open lasts to the end.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include "engine/core/number_parsing.h"
#include "engine/core/utf8.h"

namespace yx {
namespace {

// Counts both brackets, in bytes.
constexpr size_t kLongestTag = 24;
constexpr int kLargestSize = 400;

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  /// False when the text between the brackets is not a tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with("color=")) return OpenColor(ValueOf(tag));
    if (tag.starts_with("size=")) return OpenSize(ValueOf(tag));
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    if (tag != "b" && tag != "/b") return false;
    // Nested bold needs as many closings; surplus ones stop at 0.
    bold_ = std::max(bold_ + (tag == "b" ? 1 : -1), 0);
    return true;
  }

  StyledCharacter Style(char32_t character) const {
    // A size of 0 means that no size tag is open.
    return {character, bold_ > 0, sizes_.empty() ? 0 : sizes_.back(),
            colors_.empty() ? std::nullopt : std::optional(colors_.back())};
  }

 private:
  static std::string_view ValueOf(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    return value.size() > 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
  }

  template <class T>
  static bool Close(std::vector<T>& open) {
    // A closing tag with nothing open is still swallowed.
    if (!open.empty()) open.pop_back();
    return true;
  }

  bool OpenColor(std::string_view value) {
    const std::optional<Color> color = Color::Parse(value);
    if (color) colors_.push_back(*color);
    return color.has_value();
  }

  // 900 becomes 400; zero or a negative size is refused and shown as text.
  bool OpenSize(std::string_view value) {
    const int size = ParseExactly<int>(value).value_or(0);
    if (size <= 0) return false;
    sizes_.push_back(static_cast<float>(std::min(size, kLargestSize)));
    return true;
  }

  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  while (!text.empty()) {
    // In "<b>" this is 2, so the tag is one byte long and three are removed.
    const size_t close = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else {
      characters.push_back(tags.Style(utf8::Pop(text)));
    }
  }
  return characters;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (const StyledCharacter& styled : ParseMarkup(text)) utf8::Append(plain, styled.character);
  return plain;
}

}  // namespace yx
