#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8, and a character is a code point. Bytes that are not valid UTF-8 read as U+FFFD.
namespace yx::utf8 {

/// Takes the first character off a text that is not empty.
char32_t Pop(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
size_t Length(std::string_view text);
/// At most `count` characters from character `first` on.
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);
/// The text with its invalid bytes replaced.
std::string Sanitize(std::string_view text);
/// Some editors begin a file with one.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace yx::utf8
