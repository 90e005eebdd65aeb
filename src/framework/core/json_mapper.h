#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/json.h"
#include "framework/core/json_stream.h"
#include "framework/core/record_fields.h"

namespace yx {

/// Specialise this, with static `Write(JsonWriter&, const T&)` and `Read(JsonReader&, T&)`, to map a type that is not
/// yours. A type of your own may have the members `WriteJson(JsonWriter&) const` and `ReadJson(JsonReader&)` instead.
template <class T>
struct JsonConverter {};

namespace json_detail {

template <class T>
void Write(JsonWriter& writer, const void* source);
template <class T>
void Read(JsonReader& reader, void* target);

template <class T>
inline constexpr bool kIgnored = false;
template <class T>
inline constexpr bool kIgnored<JsonIgnore<T>> = true;

template <class T>
concept Nullable = requires(T value) {
  value.reset();
  *value;
};

template <class T>
concept Dictionary = requires { typename T::mapped_type; };

template <class T>
inline constexpr auto kFieldWriter = &Write<T>;
template <class T>
inline constexpr decltype(JsonSource::write) kFieldWriter<JsonIgnore<T>> = nullptr;

template <class Field>
JsonTarget TargetOf(std::remove_reference_t<Field>& field) {
  using T = std::remove_reference_t<Field>;
  if constexpr (kIgnored<T>) {
    return TargetOf<decltype(field.field)>(field.field);
  } else if constexpr (std::is_lvalue_reference_v<Field> && !std::is_const_v<T>) {
    return {&field, &Read<T>};
  } else {
    return {};
  }
}

/// Hands a record's fields to the writer as one flat table, so that each record adds little code.
struct RecordWriter {
  template <class... Fields>
  void operator()(const Fields&... fields) const {
    const JsonSource sources[] = {{&fields, kFieldWriter<Fields>}..., {}};
    writer.WriteRecord(names, sources);
  }

  JsonWriter& writer;
  std::string_view names;
};

/// The same for reading.
struct RecordReader {
  template <class... Fields>
  void operator()(Fields&&... fields) const {
    const JsonTarget targets[] = {TargetOf<Fields>(fields)..., {}};
    reader.ReadRecord(names, targets);
  }

  JsonReader& reader;
  std::string_view names;
};

template <class Key>
Key KeyOf(std::string_view name) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return Key(name);
  } else {
    Key key{};
    JsonReader reader(name);
    Read<Key>(reader, &key);
    reader.ExpectEnd();
    return key;
  }
}

template <class T>
void WriteCollection(JsonWriter& writer, const T& collection) {
  if constexpr (Dictionary<T>) {
    writer.BeginObject();
    for (const auto& [key, item] : collection) {
      if constexpr (std::is_same_v<typename T::key_type, std::string>) {
        writer.WriteName(key);
      } else {
        writer.WriteName(std::to_string(static_cast<int64_t>(key)));
      }
      Write<typename T::mapped_type>(writer, &item);
    }
    writer.EndObject();
  } else {
    writer.BeginArray();
    for (const typename T::value_type& item : collection) Write<typename T::value_type>(writer, &item);
    writer.EndArray();
  }
}

template <class T>
void ReadCollection(JsonReader& reader, T& collection) {
  if constexpr (requires { collection.clear(); }) collection.clear();
  if (reader.SkipNull()) return;
  if constexpr (Dictionary<T>) {
    reader.BeginObject();
    for (std::string_view name; reader.NextName(name);) {
      Read<typename T::mapped_type>(reader, &collection[KeyOf<typename T::key_type>(name)]);
    }
  } else if constexpr (requires { collection.clear(); }) {
    reader.BeginArray();
    while (reader.NextItem()) {
      auto item = typename T::value_type();
      Read<typename T::value_type>(reader, &item);
      if constexpr (requires { typename T::key_type; }) {
        collection.insert(std::move(item));
      } else {
        collection.push_back(std::move(item));
      }
    }
  } else {
    reader.BeginArray();
    for (size_t i = 0; reader.NextItem(); ++i) {
      if (i == collection.size()) reader.Fail("too many items");
      Read<typename T::value_type>(reader, &collection[i]);
    }
  }
}

template <class T>
void Write(JsonWriter& writer, const void* source) {
  const T& value = *static_cast<const T*>(source);
  if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, DateTime> ||
                std::is_same_v<T, uint64_t> || std::is_convertible_v<const T&, std::string_view>) {
    writer.Write(value);
  } else if constexpr (std::is_same_v<T, char>) {
    writer.Write(std::string_view(&value, 1));
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    writer.Write(static_cast<int64_t>(value));
  } else if constexpr (requires { value.WriteJson(writer); }) {
    value.WriteJson(writer);
  } else if constexpr (requires { JsonConverter<T>::Write(writer, value); }) {
    JsonConverter<T>::Write(writer, value);
  } else if constexpr (requires { T::kFieldNames; }) {
    value.VisitFields(RecordWriter{writer, T::kFieldNames});
  } else if constexpr (Nullable<T> || std::is_pointer_v<T>) {
    value ? Write<std::remove_cvref_t<decltype(*value)>>(writer, &*value) : writer.WriteNull();
  } else {
    static_assert(requires { value.begin(); }, "This type has no JSON form: give it RECORD_FIELDS");
    WriteCollection(writer, value);
  }
}

template <class T>
void Read(JsonReader& reader, void* target) {
  T& value = *static_cast<T*>(target);
  if constexpr (std::is_same_v<T, bool>) {
    value = reader.ReadBool();
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    value = reader.ReadUnsigned();
  } else if constexpr (std::is_same_v<T, char>) {
    const std::string_view text = reader.ReadString();
    if (text.size() != 1) reader.Fail("expected one character");
    value = text[0];
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(reader.ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    Read<decltype(number)>(reader, &number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, float>) {
    value = reader.ReadFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    value = reader.ReadDouble();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = reader.SkipNull() ? std::string_view() : reader.ReadString();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    reader.Read(value);
  } else if constexpr (requires { value.ReadJson(reader); }) {
    value.ReadJson(reader);
  } else if constexpr (requires { JsonConverter<T>::Read(reader, value); }) {
    JsonConverter<T>::Read(reader, value);
  } else if constexpr (requires { T::kFieldNames; }) {
    value.VisitFields(RecordReader{reader, T::kFieldNames});
  } else if constexpr (Nullable<T>) {
    using Held = std::remove_cvref_t<decltype(*value)>;
    if (reader.SkipNull()) return value.reset();
    if constexpr (requires { value.use_count(); }) {
      value = std::make_shared<Held>();
    } else if constexpr (requires { value.release(); }) {
      value = std::make_unique<Held>();
    } else {
      value = Held();
    }
    Read<Held>(reader, &*value);
  } else {
    static_assert(requires { value.begin(); }, "This type has no JSON form: give it RECORD_FIELDS");
    ReadCollection(reader, value);
  }
}

}  // namespace json_detail

/// Maps records to JSON text and back: saves, settings and cloud messages all go through it.
///
/// It knows truth values, numbers, enumerations (as numbers), std::string, `DateTime`, `Json`, sequences, maps keyed by
/// texts or integers, and anything with `RECORD_FIELDS`. Null is an empty std::optional or smart pointer; a plain text
/// or collection reads null as empty. Unknown members are skipped, and absent ones keep their defaults.
class JsonMapper {
 public:
  /// Throws `JsonError` when the value is nested too deeply.
  template <class T>
  static std::string ToJson(const T& value, JsonOptions options = {}) {
    return Write(SourceOf(value), options);
  }

  /// Throws `JsonError`. `ToObject<std::shared_ptr<T>>` tells the text `null` from an object.
  template <class T>
  static T ToObject(std::string_view text) {
    T value = T();
    Populate(text, value);
    return value;
  }

  template <class T>
  static std::optional<T> TryToObject(std::string_view text) {
    T value = T();
    if (!TryRead(text, TargetOf(value))) return std::nullopt;
    return value;
  }

  /// Reads into an existing value. Throws `JsonError`, and may then have filled some of it.
  template <class T>
  static void Populate(std::string_view text, T& value) {
    Read(text, TargetOf(value));
  }

  /// Between records and free-form values.
  template <class T>
  static Json ToValue(const T& value, JsonOptions options = {}) {
    return Json::Parse(ToJson(value, options));
  }
  template <class T>
  static T FromValue(const Json& value) {
    return ToObject<T>(value.ToString());
  }

  /// For the `WriteJson` and `ReadJson` of a type with a form of its own.
  template <class T>
  static void WriteValue(JsonWriter& writer, const T& value) {
    json_detail::Write<T>(writer, &value);
  }
  template <class T>
  static void ReadValue(JsonReader& reader, T& value) {
    json_detail::Read<T>(reader, &value);
  }

  /// The same operations with the type erased, for code that is not a template.
  template <class T>
  static JsonSource SourceOf(const T& value) {
    return {&value, &json_detail::Write<T>};
  }
  template <class T>
  static JsonTarget TargetOf(T& value) {
    return {&value, &json_detail::Read<T>};
  }
  static std::string Write(JsonSource source, JsonOptions options = {});
  static void Read(std::string_view text, JsonTarget target);
  static bool TryRead(std::string_view text, JsonTarget target);
};

}  // namespace yx
