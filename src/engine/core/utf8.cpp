/*
 * Reads and writes UTF-8 one code point at a time. `Pop` decodes and `Append` encodes, and the
 * whole-text functions loop over them. Both put U+FFFD in place of anything that is not a valid
 * code point, so lengths and positions count each replacement as one character.
 */
#include "engine/core/utf8.h"

namespace yx::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Surrogates, 0xD800 to 0xDFFF, belong to UTF-16 and are not characters.
bool IsScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

char32_t Pop(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Rejects stray continuation bytes, 0xC0 and 0xC1, which could only begin overlong forms, and
  // leads that would pass 0x10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The shift binds first and leaves the lead's payload bits. For E2 82 AC that is 2, then 0x82,
  // then 0x20AC.
  char32_t character = lead & 0x3F >> following;
  for (int i = 0; i < following; ++i) {
    // The byte that breaks the sequence stays in `text` and is read as the next lead.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms: E0 80 80 would otherwise decode to 0.
  return character >= kSmallest[following] && IsScalar(character) ? character : kReplacement;
}

void Append(std::string& text, char32_t character) {
  if (!IsScalar(character)) character = kReplacement;
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLead[following] | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Pop(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

size_t Length(std::string_view text) {
  size_t length = 0;
  for (; !text.empty(); ++length) Pop(text);
  return length;
}

std::string Substring(std::string_view text, size_t first, size_t count) {
  for (; first > 0 && !text.empty(); --first) Pop(text);
  std::string part;
  for (; count > 0 && !text.empty(); --count) Append(part, Pop(text));
  return part;
}

// Decoding and encoding again is what replaces the invalid bytes.
std::string Sanitize(std::string_view text) { return Substring(text, 0); }

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace yx::utf8
