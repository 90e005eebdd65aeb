#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Gives an enumeration its name table: `ENUM_NAMES(Colour, Red, Green)`. Write it after the enumeration, at the scope
/// of its namespace (`ENUM_NAMES(Outer::Colour, ...)` for one inside a class). Values may be sparse or negative.
#define ENUM_NAMES(Enum, ...)                                       \
  [[maybe_unused]] inline ::yx::EnumTable<Enum> EnumTableOf(Enum) { \
    using enum Enum;                                                \
    static constexpr Enum kEnumValues[] = {__VA_ARGS__};            \
    return {#__VA_ARGS__, kEnumValues};                             \
  }

namespace yx {

/// The values of an enumeration and, in the same order and separated by commas, their names.
template <class E>
struct EnumTable {
  std::string_view names;
  std::span<const E> values;
};

template <class E>
concept NamedEnum = requires(E value) { EnumTableOf(value); };

/// The entry at `index` of a list of names separated by commas; empty past its end.
std::string_view ListedName(std::string_view names, size_t index);
/// The position of `name` in such a list.
std::optional<size_t> IndexOfListedName(std::string_view names, std::string_view name);

/// Every named value, in the order of the table.
template <NamedEnum E>
std::span<const E> EnumValues() {
  return EnumTableOf(E{}).values;
}

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const EnumTable<E> table = EnumTableOf(value);
  for (size_t i = 0; i < table.values.size(); ++i) {
    if (table.values[i] == value) return std::string(ListedName(table.names, i));
  }
  return std::to_string(static_cast<int64_t>(value));
}

/// The value with exactly this name.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name) {
  const EnumTable<E> table = EnumTableOf(E{});
  const std::optional<size_t> index = IndexOfListedName(table.names, name);
  return index ? std::optional(table.values[*index]) : std::nullopt;
}

}  // namespace yx
