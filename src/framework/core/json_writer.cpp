/*
 * Appends JSON to a buffer that is kept larger than its content, with size_ marking the end of
 * what is written. Each value passes through BeginValue, which decides on comma and line break
 * from two flags: whether a value came before at this level, and whether a name was just written.
 * Brackets reset or set those flags, so nested values need no stack. TakeText cuts off the spare
 * bytes at the end.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/utf8.h"
#include "engine/time/date_time.h"
#include "framework/core/json_field_names.h"
#include "framework/core/json_stream.h"

namespace yx {
namespace {

// Room for the longest output, such as -1.79769313486231E+308 with 22 characters or an int64_t
// with 20.
constexpr size_t kLongestNumber = 32;
constexpr size_t kLongestEscape = 6;
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

char* PutCodeUnit(char* out, char32_t unit) {
  *out++ = '\\';
  *out++ = 'u';
  for (int shift = 12; shift >= 0; shift -= 4) *out++ = "0123456789ABCDEF"[unit >> shift & 0xF];
  return out;
}

char* PutWideCharacter(char* out, char32_t code) {
  if (code < 0x10000) return PutCodeUnit(out, code);
  code -= 0x10000;
  // The reverse of the reader's pairing: 0x1F600 less 0x10000 is 0xF600, which splits into D83D
  // and DE00.
  return PutCodeUnit(PutCodeUnit(out, 0xD800 + (code >> 10)), 0xDC00 + (code & 0x3FF));
}

/// Whether a character stands for itself in a JSON string.
bool IsPlain(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

char* PutAscii(char* out, char c) {
  // The slash is plain and leaves here unescaped, although the tables list it for reading.
  if (IsPlain(c)) {
    *out++ = c;
    return out;
  }
  const size_t known = kEscapedCharacters.find(c);
  if (known == std::string_view::npos) return PutCodeUnit(out, static_cast<char32_t>(c));
  *out++ = '\\';
  *out++ = kEscapeLetters[known];
  return out;
}

/// Keeps a number that JSON cannot hold from making the whole text unreadable.
template <class Real>
char* PutReal(char* out, Real value, Real largest, int digits) {
  // Comparing with 0 also drops the sign of negative zero. The clamp turns infinity into the
  // largest value, which callers choose so that rounding to their digits cannot push it out of
  // range.
  value = std::isnan(value) || value == 0 ? Real{0} : std::clamp(value, -largest, largest);
  char* end = std::to_chars(out, out + kLongestNumber, value, std::chars_format::general, digits).ptr;
  std::replace(out, end, 'e', 'E');
  return end;
}

}  // namespace

char* JsonWriter::Reserve(size_t count) {
  // buffer_.size() is the room, not the length. With 60 of 64 bytes used, a request for 10 grows
  // it to 140. Growing may move the buffer, so earlier pointers become invalid.
  if (buffer_.size() - size_ < count) buffer_.resize(2 * (size_ + count));
  return buffer_.data() + size_;
}

void JsonWriter::Append(std::string_view text) {
  std::memcpy(Reserve(text.size()), text.data(), text.size());
  size_ += text.size();
}

void JsonWriter::BreakLine() { Append('\n' + std::string(2 * depth_, ' ')); }

void JsonWriter::BeginValue() {
  // A value after a name stays on the name's line; its comma and line break were placed before the
  // name.
  if (!follows_name_) {
    if (follows_value_) Append(",");
    if (options_.indented && depth_ > 0) BreakLine();
  }
  follows_name_ = false;
  follows_value_ = true;
}

void JsonWriter::Open(char bracket) {
  // This comes before the depth grows, so the bracket is indented like its parent's other items.
  BeginValue();
  if (++depth_ > kMaxJsonDepth) throw JsonError("The value is nested too deeply for JSON");
  Append({&bracket, 1});
  follows_value_ = false;
}

void JsonWriter::Close(char bracket) {
  --depth_;
  // An empty array or object stays closed up as [] or {}.
  if (options_.indented && follows_value_) BreakLine();
  Append({&bracket, 1});
  follows_value_ = true;
}

void JsonWriter::AppendQuoted(std::string_view text) {
  // Reserved once for the worst case, six characters for a control byte plus two quotes, so out
  // stays valid throughout the loop.
  char* out = Reserve(text.size() * kLongestEscape + 2);
  *out++ = '"';
  while (!text.empty()) {
    // Names and most texts are plain runs, copied whole.
    const size_t plain = std::find_if_not(text.begin(), text.end(), IsPlain) - text.begin();
    std::memcpy(out, text.data(), plain);
    out += plain;
    text.remove_prefix(plain);
    if (text.empty()) break;
    if (text[0] & 0x80) {
      out = PutWideCharacter(out, utf8::Pop(text));
    } else {
      out = PutAscii(out, text[0]);
      text.remove_prefix(1);
    }
  }
  *out++ = '"';
  size_ = out - buffer_.data();
}

void JsonWriter::WriteNull() {
  BeginValue();
  Append("null");
}

void JsonWriter::Write(bool value) {
  BeginValue();
  Append(value ? "true" : "false");
}

void JsonWriter::WriteNumberText(std::string_view number) {
  BeginValue();
  Append(number);
}

void JsonWriter::Write(int64_t value) {
  char text[kLongestNumber];
  WriteNumberText({text, std::to_chars(text, std::end(text), value).ptr});
}

void JsonWriter::Write(uint64_t value) {
  char text[kLongestNumber];
  WriteNumberText({text, std::to_chars(text, std::end(text), value).ptr});
}

void JsonWriter::Write(float value) {
  // From here on seven digits print with an exponent, as 1E+07. The bound is tested first because
  // casting a larger float to int would be undefined; NaN fails the test too.
  constexpr float kSmallestWithExponent = 1e7f;
  // Most of a save's floats are whole, and integers are far quicker to print.
  if (std::abs(value) < kSmallestWithExponent && value == static_cast<float>(static_cast<int>(value))) {
    return Write(static_cast<int64_t>(value));
  }
  char text[kLongestNumber];
  WriteNumberText({text, PutReal(text, value, 3.402823e38f, kFloatDigits)});
}

void JsonWriter::Write(double value) {
  char text[kLongestNumber];
  const std::string_view number(text, PutReal(text, value, 1.79769313486231e308, kDoubleDigits));
  WriteNumberText(number);
  // Keeps a whole double recognisable as a real number: 5 becomes 5.0, while 1E+20 stays.
  if (number.find_first_of(".E") == std::string_view::npos) Append(".0");
}

void JsonWriter::Write(std::string_view text) {
  BeginValue();
  AppendQuoted(text);
}

void JsonWriter::Write(const DateTime& value) { Write(options_.iso_dates ? value.ToIso8601(true) : value.ToString()); }

void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }
void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::WriteName(std::string_view name) {
  Write(name);
  Append(options_.indented ? ": " : ":");
  follows_name_ = true;
}

void JsonWriter::WriteRecord(std::string_view names, const JsonSource* fields) {
  BeginObject();
  for (const std::string_view name : JsonFieldNames(names)) {
    // Advance before the test, since a left-out field still has its name in the list.
    const JsonSource& field = *fields++;
    if (!field.write) continue;
    WriteName(name);
    field.write(*this, field.value);
  }
  EndObject();
}

std::string JsonWriter::TakeText() {
  buffer_.resize(size_);
  size_ = 0;
  return std::move(buffer_);
}

}  // namespace yx
