/*
 * Moves one cursor over the text and checks the grammar as each value is asked for. Numbers are
 * first cut out as text and then converted, while arrays and objects go through Open and Next,
 * which share the depth count and the first-item flag. A record looks up each member name in a
 * flat table and calls the function found there, which may come back into the same reader for
 * nested values. Strings are views into the source text or into one shared unescape buffer, so
 * they must be used before the next read.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/number_parsing.h"
#include "engine/core/utf8.h"
#include "engine/time/date_time.h"
#include "framework/core/json_field_names.h"
#include "framework/core/json_stream.h"

namespace yx {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDoesNotFit = "the number does not fit its member";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class Real>
Real ToReal(const JsonReader& reader, std::string_view text) {
  if (const std::optional<Real> number = ParseExactly<Real>(text)) return *number;
  // Refused text with a negative exponent, such as 1e-400, is taken as too small and reads as 0.
  // Other refused text fails.
  const bool too_small = text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
  if (!too_small) reader.Fail(kDoesNotFit);
  return 0;
}

template <class Integer>
Integer ToInteger(const JsonReader& reader, std::string_view text) {
  if (const std::optional<Integer> number = ParseExactly<Integer>(text)) return *number;
  // Refused text without a fraction or exponent fails here. The rest goes through a double, so 1e3
  // gives 1000 and 2.5 gives 2.
  if (text.find_first_of(".eE") == std::string_view::npos) reader.Fail(kDoesNotFit);
  const double rounded = std::nearbyint(ToReal<double>(reader, text));
  constexpr bool kSigned = std::is_signed_v<Integer>;
  // The upper bounds are excluded: 2^63 and 2^64 are one past the largest integer, and converting
  // such a double would be undefined.
  if (rounded < (kSigned ? -0x1p63 : 0) || rounded >= (kSigned ? 0x1p63 : 0x1p64)) reader.Fail(kDoesNotFit);
  return static_cast<Integer>(rounded);
}

}  // namespace

JsonReader::JsonReader(std::string_view text) : begin_(text.data()), at_(begin_), end_(begin_ + text.size()) {
  SkipWord(kByteOrderMark);
}

void JsonReader::Fail(std::string_view problem) const {
  throw JsonError("Bad JSON at byte " + std::to_string(at_ - begin_) + ": " + std::string(problem));
}

// Skips white space and looks without consuming. The end gives '\0', but so does a zero byte in
// the text, which is why ExpectEnd compares positions instead.
char JsonReader::PeekChar() {
  while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  return at_ == end_ ? '\0' : *at_;
}

void JsonReader::Expect(char expected) {
  if (PeekChar() != expected) Fail(std::string("expected ") + expected);
  ++at_;
}

bool JsonReader::SkipWord(std::string_view word) {
  if (!std::string_view(at_, end_).starts_with(word)) return false;
  at_ += word.size();
  return true;
}

void JsonReader::ExpectEnd() {
  PeekChar();
  if (at_ != end_) Fail("more text follows the value");
}

JsonType JsonReader::Peek() {
  switch (const char c = PeekChar()) {
    case 'n':
      return JsonType::Null;
    case 't':
    case 'f':
      return JsonType::Bool;
    case '"':
      return JsonType::String;
    case '[':
      return JsonType::Array;
    case '{':
      return JsonType::Object;
    default:
      if (c != '-' && !IsDigit(c)) Fail("expected a value");
      return JsonType::Number;
  }
}

bool JsonReader::SkipNull() { return PeekChar() == 'n' && SkipWord("null"); }

void JsonReader::SkipValue() {
  switch (Peek()) {
    case JsonType::Null:
      // Peek judged by the first letter alone, so a broken word such as "nul" gets this far.
      if (!SkipNull()) Fail("expected null");
      break;
    case JsonType::Bool:
      ReadBool();
      break;
    case JsonType::Number:
      ReadNumberText();
      break;
    case JsonType::String:
      ReadString();
      break;
    case JsonType::Array:
      for (BeginArray(); NextItem();) SkipValue();
      break;
    case JsonType::Object:
      BeginObject();
      for (std::string_view name; NextName(name);) SkipValue();
      break;
  }
}

bool JsonReader::ReadBool() {
  PeekChar();
  if (SkipWord("true")) return true;
  if (!SkipWord("false")) Fail("expected true or false");
  return false;
}

void JsonReader::SkipDigits() {
  if (at_ == end_ || !IsDigit(*at_)) Fail("expected a number");
  while (at_ != end_ && IsDigit(*at_)) ++at_;
}

std::string_view JsonReader::ReadNumberText() {
  PeekChar();
  const char* start = at_;
  SkipWord("-");
  // Of 012 only the 0 is taken. The next check for a separator or the end then meets the 1 and
  // fails.
  if (!SkipWord("0")) SkipDigits();
  if (SkipWord(".")) SkipDigits();
  if (SkipWord("e") || SkipWord("E")) {
    if (!SkipWord("+")) SkipWord("-");
    SkipDigits();
  }
  return {start, at_};
}

int64_t JsonReader::ReadInteger(int64_t min, int64_t max) {
  const auto number = ToInteger<int64_t>(*this, ReadNumberText());
  if (number < min || number > max) Fail(kDoesNotFit);
  return number;
}

uint64_t JsonReader::ReadUnsigned() { return ToInteger<uint64_t>(*this, ReadNumberText()); }
float JsonReader::ReadFloat() { return ToReal<float>(*this, ReadNumberText()); }
double JsonReader::ReadDouble() { return ToReal<double>(*this, ReadNumberText()); }

char32_t JsonReader::ReadCodeUnit() {
  uint16_t unit = 0;
  // from_chars stops quietly at a character that is not hex, so the end pointer shows whether all
  // four were digits.
  if (end_ - at_ < 4 || std::from_chars(at_, at_ + 4, unit, 16).ptr != at_ + 4) Fail("expected four hex digits");
  at_ += 4;
  return unit;
}

void JsonReader::ReadEscape() {
  if (!SkipWord("u")) {
    const size_t known = at_ == end_ ? std::string_view::npos : kEscapeLetters.find(*at_++);
    if (known == std::string_view::npos) Fail("unknown escape");
    unescaped_ += kEscapedCharacters[known];
    return;
  }
  char32_t code = ReadCodeUnit();
  const char* after_first = at_;
  // Two halves make one character: D83D gives 0x3D << 10 = 0xF400, DE00 gives 0x200, and with
  // 0x10000 added the code is 0x1F600.
  if ((code & 0xFC00) == 0xD800 && SkipWord("\\u")) {
    const char32_t low = ReadCodeUnit();
    if ((low & 0xFC00) == 0xDC00) {
      code = 0x10000 + ((code & 0x3FF) << 10 | (low & 0x3FF));
    } else {
      // Not a low half, so step back: ReadString then meets this escape again on its own, and the
      // lone first half becomes U+FFFD.
      at_ = after_first;
    }
  }
  const bool half_a_pair = code >= 0xD800 && code <= 0xDFFF;
  utf8::Append(unescaped_, half_a_pair ? U'\uFFFD' : code);
}

std::string_view JsonReader::ReadString() {
  Expect('"');
  unescaped_.clear();
  while (true) {
    const char* start = at_;
    while (at_ != end_ && *at_ != '"' && *at_ != '\\') ++at_;
    if (at_ == end_) Fail("the text is not closed");
    const std::string_view plain(start, at_);
    const bool closed = *at_++ == '"';
    if (closed && unescaped_.empty()) return plain;
    unescaped_ += plain;
    if (closed) return unescaped_;
    ReadEscape();
  }
}

void JsonReader::Read(DateTime& value) {
  if (SkipNull()) return;
  const std::optional<DateTime> parsed = DateTime::TryParse(ReadString());
  if (!parsed) Fail("expected a date");
  value = *parsed;
}

void JsonReader::Open(char bracket) {
  Expect(bracket);
  // The limit also bounds the recursion of SkipValue on nested input.
  if (++depth_ > kMaxJsonDepth) Fail("nested too deeply");
  just_opened_ = true;
}

bool JsonReader::Next(char closing) {
  // One flag is enough for all levels: an inner Next has cleared it before the outer one runs
  // again. In [[],1] the inner list closes with the flag false, so the outer list demands its
  // comma.
  const bool first = just_opened_;
  just_opened_ = false;
  if (PeekChar() == closing) {
    ++at_;
    --depth_;
    return false;
  }
  if (!first) Expect(',');
  return true;
}

void JsonReader::BeginArray() { Open('['); }
bool JsonReader::NextItem() { return Next(']'); }
void JsonReader::BeginObject() { Open('{'); }

bool JsonReader::NextName(std::string_view& name) {
  if (!Next('}')) return false;
  name = ReadString();
  Expect(':');
  return true;
}

void JsonReader::ReadRecord(std::string_view names, const JsonTarget* fields) {
  if (SkipNull()) return;
  const std::span<const std::string_view> members = JsonFieldNames(names);
  BeginObject();
  // Members nearly always come in the record's own order.
  size_t index = 0;
  for (std::string_view name; NextName(name); ++index) {
    // With members id, name, level and a text that leaves out name, "level" is compared with slot
    // 1, misses, and the search sets the index to 2. An unknown name gives members.size(), so its
    // value is skipped and the next name is searched for.
    if (index >= members.size() || members[index] != name) index = std::ranges::find(members, name) - members.begin();
    if (index < members.size() && fields[index].read) {
      fields[index].read(*this, fields[index].value);
    } else {
      SkipValue();
    }
  }
}

}  // namespace yx
