#include "framework/core/json.h"

#include <algorithm>
#include <limits>

#include "engine/core/number_parsing.h"
#include "framework/core/json_mapper.h"

namespace yx {
namespace {

const Json& NullValue() {
  static const Json kNull;
  return kNull;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : type_(JsonType::Bool), flag_(value) {}
Json::Json(int64_t value) : type_(JsonType::Number), text_(std::to_string(value)) {}
Json::Json(double value) : type_(JsonType::Number), text_(JsonMapper::ToJson(value)) {}
Json::Json(std::string text) : type_(JsonType::String), text_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
  type_ = other.type_;
  flag_ = other.flag_;
  text_.swap(other.text_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.type_ = JsonType::Array;
  array.items_ = std::move(items);
  return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::initializer_list<JsonMember> members) {
  Json object;
  object.type_ = JsonType::Object;
  object.members_ = members;
  return object;
}

Json Json::Parse(std::string_view text) { return JsonMapper::ToObject<Json>(text); }
std::optional<Json> Json::TryParse(std::string_view text) { return JsonMapper::TryToObject<Json>(text); }
std::string Json::ToString(JsonOptions options) const { return JsonMapper::ToJson(*this, options); }

bool Json::IsInteger() const { return IsNumber() && ParseExactly<int64_t>(text_); }
bool Json::AsBool(bool fallback) const { return IsBool() ? flag_ : fallback; }

int Json::AsInt(int fallback) const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(AsInt64(fallback), Limits::min(), Limits::max()));
}

int64_t Json::AsInt64(int64_t fallback) const {
  if (!IsNumber()) return fallback;
  if (const std::optional<int64_t> exact = ParseExactly<int64_t>(text_)) return *exact;
  const double number = AsDouble(static_cast<double>(fallback));
  return number >= 0x1p63 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(std::max(number, -0x1p63));
}

double Json::AsDouble(double fallback) const {
  return IsNumber() ? ParseExactly<double>(text_).value_or(fallback) : fallback;
}

std::string Json::AsString(std::string_view fallback) const { return IsString() ? text_ : std::string(fallback); }

size_t Json::Size() const { return items_.size() + members_.size(); }
const Json& Json::At(size_t index) const { return index < items_.size() ? items_[index] : NullValue(); }

void Json::Add(Json item) {
  if (!IsArray()) *this = Array();
  items_.push_back(std::move(item));
}

// Parsing does not look for repeated names, which would take quadratic time. The last one counts.
const Json* Json::Find(std::string_view name) const {
  const auto found = std::ranges::find(members_.rbegin(), members_.rend(), name, &JsonMember::name);
  return found == members_.rend() ? nullptr : &found->value;
}

const Json& Json::Get(std::string_view name) const {
  const Json* found = Find(name);
  return found ? *found : NullValue();
}

Json& Json::operator[](std::string_view name) {
  if (!IsObject()) *this = Object();
  if (const Json* found = Find(name)) return const_cast<Json&>(*found);
  members_.push_back({std::string(name), {}});
  return members_.back().value;
}

bool Json::Remove(std::string_view name) {
  return std::erase_if(members_, [name = std::string(name)](const JsonMember& member) { return member.name == name; });
}

bool Json::operator==(const Json& other) const {
  if (type_ != other.type_) return false;
  if (IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
  return flag_ == other.flag_ && text_ == other.text_ && items_ == other.items_ && members_ == other.members_;
}

void Json::WriteJson(JsonWriter& writer) const {
  switch (type_) {
    case JsonType::Null:
      return writer.WriteNull();
    case JsonType::Bool:
      return writer.Write(flag_);
    case JsonType::Number:
      return writer.WriteNumberText(text_);
    case JsonType::String:
      return writer.Write(text_);
    case JsonType::Array:
      return JsonMapper::WriteValue(writer, items_);
    case JsonType::Object:
      writer.BeginObject();
      for (const JsonMember& member : members_) {
        writer.WriteName(member.name);
        member.value.WriteJson(writer);
      }
      return writer.EndObject();
  }
}

void Json::ReadJson(JsonReader& reader) {
  *this = Json();
  switch (type_ = reader.Peek()) {
    case JsonType::Null:
      reader.SkipValue();
      break;
    case JsonType::Bool:
      flag_ = reader.ReadBool();
      break;
    case JsonType::Number:
      text_ = reader.ReadNumberText();
      break;
    case JsonType::String:
      text_ = reader.ReadString();
      break;
    case JsonType::Array:
      JsonMapper::ReadValue(reader, items_);
      break;
    case JsonType::Object:
      reader.BeginObject();
      for (std::string_view name; reader.NextName(name);) {
        members_.push_back({std::string(name), {}});
        members_.back().value.ReadJson(reader);
      }
      break;
  }
}

}  // namespace yx
