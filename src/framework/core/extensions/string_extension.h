#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "framework/core/bytes.h"
#include "framework/core/enum_names.h"

namespace yx {

/// Operations on texts. Counts and indices are in characters; one that is out of range throws std::out_of_range.
class StringExtension {
 public:
  static std::string Coloring(std::string_view self, std::string_view htmlStringRGBA);
  /// Moves the first `count` characters to the end.
  static std::string Rotate(std::string_view self, int count);
  static bool IsNullOrEmptyOrWhiteSpace(std::string_view self);
  static void SystemCopy(const std::string& self);
  static std::string SystemPaste();
  /// UTF-16, low byte first.
  static Bytes ToBytes(std::string_view self);
  /// Up to the last occurrence of `end`, or else to the end of the text.
  static std::string Substring(std::string_view self, int startIndex, std::string_view end, bool includeEnd);
  static std::string Substring(std::string_view self, std::string_view end, bool includeEnd) {
    return Substring(self, 0, end, includeEnd);
  }
  static std::string Reverse(std::string_view self);
  static std::string GenerateRandomString(int length);
  static std::string ToUpperFirstLetter(std::string_view self);
  /// An unclosed tag stays.
  static std::string RemoveXMLTags(std::string_view s, char32_t tagStartChar = '<', char32_t tagEndChar = '>');

  static bool IsEmailAddress(std::string_view self);
  /// Whether an address, with or without scheme and port, stands anywhere in the text.
  static bool IsValidIPv4(std::string_view self);
  static bool IsHTMLModel(std::string_view self) { return self.starts_with("<!DOCTYPE") || self.starts_with("<html"); }
  /// Whether the text is a well-formed absolute or relative URI reference.
  static bool IsValidUrlWithOptionalParams(std::string_view self);

  /// By a member's name in any case, or by a number.
  template <NamedEnum T>
  static bool TryParseEnum(std::string_view self, T& result) {
    for (T value : EnumValues<T>()) {
      if (!EqualsIgnoringCase(self, EnumName(value))) continue;
      result = value;
      return true;
    }
    const std::optional<int> number = TryParseInt(self);
    result = static_cast<T>(number.value_or(0));
    return number.has_value();
  }

 private:
  static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
};

}  // namespace yx
