#include "framework/core/extensions/string_extension.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/platform/platform.h"

namespace yx {
namespace {

bool IsWhiteSpace(char32_t c) {
  constexpr std::u32string_view kOthers = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
  return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || kOthers.find(c) != kOthers.npos;
}

/// Knows the Latin, Greek and Cyrillic alphabets.
char32_t ToUpper(char32_t c) {
  const bool lower = (c >= 'a' && c <= 'z') || (c >= U'à' && c <= U'þ' && c != U'÷') ||
                     (c >= U'α' && c <= U'ω' && c != U'ς') || (c >= U'а' && c <= U'я');
  return lower ? c - ('a' - 'A') : c;
}

std::u32string DecodeUpTo(std::string_view text, int index) {
  std::u32string characters = utf8::Decode(text);
  if (index < 0 || index > std::ssize(characters)) throw std::out_of_range("the index lies outside the text");
  return characters;
}

}  // namespace

std::string StringExtension::Coloring(std::string_view self, std::string_view htmlStringRGBA) {
  return Format("<color={0}>{1}</color>", htmlStringRGBA, self);
}

std::string StringExtension::Rotate(std::string_view self, int count) {
  std::u32string characters = DecodeUpTo(self, count);
  std::ranges::rotate(characters, characters.begin() + count);
  return utf8::Encode(characters);
}

bool StringExtension::IsNullOrEmptyOrWhiteSpace(std::string_view self) {
  while (!self.empty()) {
    if (!IsWhiteSpace(utf8::Pop(self))) return false;
  }
  return true;
}

void StringExtension::SystemCopy(const std::string& self) { Platform::Current().SetClipboard(self); }

std::string StringExtension::SystemPaste() { return Platform::Current().Clipboard(); }

Bytes StringExtension::ToBytes(std::string_view self) {
  Bytes bytes;
  const auto add = [&bytes](char32_t unit) { bytes.insert(bytes.end(), {uint8_t(unit), uint8_t(unit >> 8)}); };
  for (char32_t c : utf8::Decode(self)) {
    if (c < 0x10000) {
      add(c);
    } else {
      add(0xD800 + ((c - 0x10000) >> 10));
      add(0xDC00 + (c & 0x3FF));
    }
  }
  return bytes;
}

std::string StringExtension::Substring(std::string_view self, int startIndex, std::string_view end, bool includeEnd) {
  const std::u32string characters = DecodeUpTo(self, startIndex), ending = utf8::Decode(end);
  const size_t start = startIndex;
  size_t stop = characters.rfind(ending);
  if (stop != characters.npos && includeEnd) stop += ending.size();
  return utf8::Encode(characters.substr(start, stop < start ? characters.npos : stop - start));
}

std::string StringExtension::Reverse(std::string_view self) {
  std::u32string characters = utf8::Decode(self);
  std::ranges::reverse(characters);
  return utf8::Encode(characters);
}

std::string StringExtension::GenerateRandomString(int length) {
  constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (int i = 0; i < length; ++i) text += kAlphabet[Random::Shared().Index(kAlphabet.size())];
  return text;
}

std::string StringExtension::ToUpperFirstLetter(std::string_view self) {
  std::string text;
  if (!self.empty()) utf8::Append(text, ToUpper(utf8::Pop(self)));
  return text.append(self);
}

std::string StringExtension::RemoveXMLTags(std::string_view s, char32_t tagStartChar, char32_t tagEndChar) {
  std::u32string characters = utf8::Decode(s);
  for (size_t start = 0; (start = characters.find(tagStartChar, start)) != characters.npos;) {
    const size_t end = characters.find(tagEndChar, start);
    if (end == characters.npos) break;
    characters.erase(start, end - start + 1);
  }
  return utf8::Encode(characters);
}

bool StringExtension::EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(utf8::Decode(a), utf8::Decode(b), {}, ToUpper, ToUpper);
}

}  // namespace yx
