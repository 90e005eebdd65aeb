#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace yx {

class DateTime;
class JsonReader;
class JsonWriter;

/// Malformed JSON, a value that does not fit its member, or nesting deeper than `kMaxJsonDepth`.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxJsonDepth = 100;

/// How JSON is written. Reading accepts every form.
struct JsonOptions {
  bool iso_dates = false;  ///< "2024-12-31T23:05:09Z" in place of "12/31/2024 23:05:09".
  bool indented = false;
};

inline constexpr JsonOptions kIsoDates{.iso_dates = true};
inline constexpr JsonOptions kIndented{.indented = true};

/// A value of any mappable type with the function that writes it. Without a function it is left out.
struct JsonSource {
  const void* value;
  void (*write)(JsonWriter&, const void*);
};

/// A variable of any mappable type with the function that fills it. Without a function its text is skipped.
struct JsonTarget {
  void* value;
  void (*read)(JsonReader&, void*);
};

/// Builds JSON text value by value. The text is pure ASCII, and commas are placed for the caller.
class JsonWriter {
 public:
  explicit JsonWriter(JsonOptions options = {}) : options_(options) {}

  void WriteNull();
  void Write(bool value);
  void Write(int64_t value);
  void Write(uint64_t value);
  /// 7 significant digits. JSON has no NaN or infinity: they become zero and a very large number.
  void Write(float value);
  /// 15 significant digits, and always a full stop or an exponent.
  void Write(double value);
  void Write(std::string_view text);
  void Write(const char* text) { Write(std::string_view(text)); }
  void Write(const DateTime& value);
  /// A number exactly as `JsonReader::ReadNumberText` gave it.
  void WriteNumberText(std::string_view number);

  void BeginArray();
  void EndArray();
  void BeginObject();
  void WriteName(std::string_view name);
  void EndObject();
  /// An object of `fields`, which are named by the `kFieldNames` of their record.
  void WriteRecord(std::string_view names, const JsonSource* fields);

  std::string TakeText();

 private:
  char* Reserve(size_t count);
  void Append(std::string_view text);
  void BeginValue();
  void BreakLine();
  void Open(char bracket);
  void Close(char bracket);
  void AppendQuoted(std::string_view text);

  JsonOptions options_;
  std::string buffer_;
  size_t size_ = 0;
  int depth_ = 0;
  bool follows_value_ = false;
  bool follows_name_ = false;
};

enum class JsonType : uint8_t { Null, Bool, Number, String, Array, Object };

/// Reads JSON text value by value without building a tree. Every fault is a `JsonError`.
class JsonReader {
 public:
  /// The text must outlive the reader. A byte-order mark is skipped.
  explicit JsonReader(std::string_view text);

  JsonType Peek();
  /// Consumes the next value if it is null.
  bool SkipNull();
  void SkipValue();
  bool ReadBool();
  /// A fraction is rounded, halves to even.
  int64_t ReadInteger(int64_t min, int64_t max);
  uint64_t ReadUnsigned();
  float ReadFloat();
  double ReadDouble();
  /// The next number as it is written.
  std::string_view ReadNumberText();
  /// Valid until the next read.
  std::string_view ReadString();
  void Read(DateTime& value);

  /// `BeginArray(); while (NextItem()) { read a value }`
  void BeginArray();
  bool NextItem();
  /// `BeginObject(); while (NextName(name)) { read a value }`; the name is valid until the next read.
  void BeginObject();
  bool NextName(std::string_view& name);
  /// Fills `fields`, which are named by the `kFieldNames` of their record. Null leaves them as they are.
  void ReadRecord(std::string_view names, const JsonTarget* fields);
  /// Fails unless only white space remains.
  void ExpectEnd();

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  char PeekChar();
  void Expect(char expected);
  bool SkipWord(std::string_view word);
  void SkipDigits();
  void Open(char bracket);
  bool Next(char closing);
  void ReadEscape();
  char32_t ReadCodeUnit();

  const char* begin_;
  const char* at_;
  const char* end_;
  std::string unescaped_;
  int depth_ = 0;
  bool just_opened_ = false;
};

}  // namespace yx
