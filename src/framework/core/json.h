#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/json_stream.h"

namespace yx {

struct JsonMember;

/// A free-form JSON value whose objects keep their members in order. Reading is forgiving: a missing member or item is
/// null, and a value of another type gives the fallback.
///
///   Json body = Json::Object({{"name", "a"}, {"tags", Json::Array({1, 2})}});
///   body["count"] = 3;
///   int count = Json::Parse(body.ToString()).Get("count").AsInt();
class Json {
 public:
  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int64_t value);
  Json(double value);
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  Json(T value) : Json(static_cast<int64_t>(value)) {}
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object();
  static Json Object(std::initializer_list<JsonMember> members);
  /// Throws `JsonError`.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  JsonType Type() const { return type_; }
  bool IsNull() const { return type_ == JsonType::Null; }
  bool IsBool() const { return type_ == JsonType::Bool; }
  bool IsNumber() const { return type_ == JsonType::Number; }
  /// A number without fraction or exponent that fits 64 signed bits.
  bool IsInteger() const;
  bool IsString() const { return type_ == JsonType::String; }
  bool IsArray() const { return type_ == JsonType::Array; }
  bool IsObject() const { return type_ == JsonType::Object; }

  bool AsBool(bool fallback = false) const;
  /// These two cut off a fraction and saturate.
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;

  /// The count of items or members.
  size_t Size() const;
  const std::vector<Json>& Items() const { return items_; }
  const Json& At(size_t index) const;
  /// Turns any other value into an array first.
  void Add(Json item);

  const std::vector<JsonMember>& Members() const { return members_; }
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  const Json* Find(std::string_view name) const;
  const Json& Get(std::string_view name) const;
  const Json& operator[](std::string_view name) const { return Get(name); }
  /// Adds a missing member, and turns any other value into an object first.
  Json& operator[](std::string_view name);
  bool Remove(std::string_view name);

  /// The JSON text.
  std::string ToString(JsonOptions options = {}) const;
  bool operator==(const Json& other) const;

  void WriteJson(JsonWriter& writer) const;
  void ReadJson(JsonReader& reader);

 private:
  JsonType type_ = JsonType::Null;
  bool flag_ = false;
  std::string text_;  ///< A string's content, or a number as it was written, so that no digit is ever lost.
  std::vector<Json> items_;
  std::vector<JsonMember> members_;
};

/// One named value of a JSON object.
struct JsonMember {
  std::string name;
  Json value;

  bool operator==(const JsonMember&) const = default;
};

}  // namespace yx
