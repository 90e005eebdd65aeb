/*
 * Loads a list of banned words and overwrites their occurrences in a name with asterisks. Both
 * words and names are decoded to UTF-32 and lowered, so one index means one character in either
 * copy.
 */
#include "game/sim/helpers/profanity_filter.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace yx {
namespace {

constexpr char32_t kMask = U'*';

/// Latin, Greek, Cyrillic and full-width capitals all lie the same distance before their small letters.
std::u32string LowerCase(std::u32string text) {
  // The Latin range is split around the multiplication sign, which lies among the capitals but is
  // no letter.
  constexpr std::pair<char32_t, char32_t> kCapitals[] = {{U'A', U'Z'}, {U'À', U'Ö'}, {U'Ø', U'Þ'},
                                                         {U'Α', U'Ω'}, {U'А', U'Я'}, {U'Ａ', U'Ｚ'}};
  for (char32_t& character : text) {
    const auto holds = [character](const auto& range) { return range.first <= character && character <= range.second; };
    if (std::ranges::any_of(kCapitals, holds)) character += U'a' - U'A';
  }
  return text;
}

}  // namespace

std::vector<std::u32string> ProfanityFilter::_naughtyList;

void ProfanityFilter::Init(std::string_view words) {
  if (_naughtyList.empty()) AtShutdown([] { _naughtyList.clear(); });
  std::string lines(words);
  // A CRLF ending becomes two breaks, and the empty line between them is dropped by the test
  // below.
  std::ranges::replace(lines, '\r', '\n');
  for (const std::string& line : Split(lines, '\n')) {
    std::u32string word = LowerCase(utf8::Decode(line));
    // A word of nothing but masks would be found again in its own mask, for ever.
    if (word.find_first_not_of(kMask) != std::u32string::npos) _naughtyList.push_back(std::move(word));
  }
}

bool ProfanityFilter::Filter(std::string& censoredText) {
  std::u32string text = utf8::Decode(censoredText);
  std::u32string lowered = LowerCase(text);
  bool isCensored = false;
  for (const std::u32string& word : _naughtyList) {
    // Each replacement removes at least one character that is not a mask, so the search ends.
    // Lowering keeps the length, so the position fits both strings: with "bc" banned, "aBCd"
    // becomes "a**d".
    for (size_t at = lowered.find(word); at != std::u32string::npos; at = lowered.find(word)) {
      text.replace(at, word.size(), word.size(), kMask);
      lowered.replace(at, word.size(), word.size(), kMask);
      isCensored = true;
    }
  }
  if (isCensored) censoredText = utf8::Encode(text);
  return isCensored;
}

}  // namespace yx
