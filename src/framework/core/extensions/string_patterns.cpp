// The address tests of StringExtension, apart from the rest because <regex> is slow to compile.
#include <regex>

#include "framework/core/extensions/string_extension.h"

namespace yx {
namespace {

/// The matcher recurses once per character; no real address comes near this length.
constexpr size_t kLongestAddress = 2048;

bool Matches(std::string_view text, const std::regex& pattern) {
  return text.size() <= kLongestAddress && std::regex_match(text.begin(), text.end(), pattern);
}

std::regex UriReferencePattern() {
  const auto run = [](const std::string& extra) { return R"((?:[\w.~!$&'()*+,;=)" + extra + "-]|%[0-9A-Fa-f]{2})*"; };
  const std::string scheme = "[A-Za-z][A-Za-z0-9+.-]*:";
  const std::string authority = "//(?:" + run(":") + R"(@)?(?:\[[0-9A-Fa-f:.]+\]|)" + run("") + R"()(?::\d*)?)";
  const std::string tail = "(?:/" + run(":@/") + ")?";
  // A relative path may have no colon in its first segment, where it would read as a scheme.
  const std::string path =
      "(?:" + scheme + ")?" + authority + tail + "|" + scheme + "(?!//)" + run(":@/") + "|(?!//)" + run("@") + tail;
  return std::regex("(?:" + path + R"()(?:\?)" + run(":@/?") + ")?(?:#" + run(":@/?") + ")?");
}

}  // namespace

bool StringExtension::IsEmailAddress(std::string_view self) {
  static const std::regex kPattern(
      R"(^[a-zA-Z0-9+=_]+[a-zA-Z0-9+=_.]+@[a-zA-Z0-9][\w\.-]*[a-zA-Z0-9]\.[a-zA-Z][a-zA-Z\.]*[a-zA-Z]$)");
  return Matches(self, kPattern);
}

bool StringExtension::IsValidIPv4(std::string_view self) {
  static const std::regex kPattern(R"((?:^|\s)([a-z]{3,6}(?=://))?(://)?((?:(?:25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3})"
                                   R"((?:25[0-5]|2[0-4]\d|[01]?\d\d?))(?::(\d{2,5}))?(?:\s|$))");
  return std::regex_search(self.begin(), self.end(), kPattern);
}

bool StringExtension::IsValidUrlWithOptionalParams(std::string_view self) {
  static const std::regex kPattern = UriReferencePattern();
  return !self.empty() && Matches(self, kPattern);
}

}  // namespace yx
