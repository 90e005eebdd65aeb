#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace yx {

// The configuration file is a header and then tagged, length-prefixed records, all little-endian.
inline constexpr std::string_view kTableMagic = "TABTOY";
inline constexpr std::int32_t kTableVersion = 2;

/// The configuration cannot be loaded or lacks something vital.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How a value is encoded. It forms the upper half of a tag.
enum class FieldKind { None, Int32, Int64, UInt32, UInt64, Float, String, Bool, Enum, Struct, Row };

template <class T>
inline constexpr bool kIsListField = false;
template <class T>
inline constexpr bool kIsListField<std::vector<T>> = true;

/// The kind under which a field of type T is stored. A list has the kind of its elements.
template <class T>
constexpr FieldKind KindOf() {
  if constexpr (kIsListField<T>) return KindOf<typename T::value_type>();
  if (std::is_same_v<T, std::int32_t>) return FieldKind::Int32;
  if (std::is_same_v<T, std::int64_t>) return FieldKind::Int64;
  if (std::is_same_v<T, std::uint32_t>) return FieldKind::UInt32;
  if (std::is_same_v<T, std::uint64_t>) return FieldKind::UInt64;
  if (std::is_same_v<T, float>) return FieldKind::Float;
  if (std::is_same_v<T, std::string>) return FieldKind::String;
  if (std::is_same_v<T, bool>) return FieldKind::Bool;
  return std::is_enum_v<T> ? FieldKind::Enum : FieldKind::Struct;
}

/// The tag of the field (or table) at `index` in its record's declaration.
constexpr std::int32_t MakeTag(FieldKind kind, int index) { return static_cast<std::int32_t>(kind) << 16 | index; }

/// Calls `visit(index, field)` for each field of a record, in declaration order.
template <class Record, class Visitor>
void ForEachIndexedField(Record& record, Visitor visit) {
  record.VisitFields([&](auto&... fields) {
    int index = 0;
    (visit(index++, fields), ...);
  });
}

}  // namespace yx
