#pragma once

#include <cstddef>
#include <string_view>

/// Lists a record's stored fields once, in the order of its file format. The JSON mapper, the table reader and the
/// table compiler all walk this list: `VisitFields(f)` calls `f(field0, field1, ...)`, and `kFieldNames` holds the
/// names separated by commas.
///
/// For JSON, a member that is not listed is neither written nor read, and an entry may also be:
///   `class_`             the member "class": one trailing underscore is dropped
///   `Total()`, `kLimit`  a const getter or a constant: written under its name, skipped when reading
///   `JsonIgnore(cache)`  read when the text has it, never written
#define RECORD_FIELDS(...)                                      \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  template <class Visitor>                                      \
  decltype(auto) VisitFields(Visitor&& visit_) {                \
    return visit_(__VA_ARGS__);                                 \
  }                                                             \
  template <class Visitor>                                      \
  decltype(auto) VisitFields(Visitor&& visit_) const {          \
    return visit_(__VA_ARGS__);                                 \
  }

/// `RECORD_FIELDS` for a record that derives from another: the base's fields come first.
#define DERIVED_RECORD_FIELDS(Base, ...)                                                                          \
  static constexpr ::yx::JoinedFieldNames<Base::kFieldNames.size() + sizeof(#__VA_ARGS__) + 1> kJoinedFieldNames{ \
      Base::kFieldNames, #__VA_ARGS__};                                                                           \
  static constexpr std::string_view kFieldNames{kJoinedFieldNames.text, kJoinedFieldNames.size};                  \
  template <class Visitor>                                                                                        \
  decltype(auto) VisitFields(Visitor&& visit_) {                                                                  \
    return Base::VisitFields([&](auto&&... base_) -> decltype(auto) {                                             \
      return visit_(static_cast<decltype(base_)>(base_)... __VA_OPT__(, ) __VA_ARGS__);                           \
    });                                                                                                           \
  }                                                                                                               \
  template <class Visitor>                                                                                        \
  decltype(auto) VisitFields(Visitor&& visit_) const {                                                            \
    return Base::VisitFields([&](auto&&... base_) -> decltype(auto) {                                             \
      return visit_(static_cast<decltype(base_)>(base_)... __VA_OPT__(, ) __VA_ARGS__);                           \
    });                                                                                                           \
  }

namespace yx {

/// The field names of a base record followed by those of a derived one, joined at compile time.
template <size_t Capacity>
struct JoinedFieldNames {
  constexpr JoinedFieldNames(std::string_view base, std::string_view own) {
    for (char c : base) text[size++] = c;
    if (!base.empty() && !own.empty()) {
      text[size++] = ',';
      text[size++] = ' ';
    }
    for (char c : own) text[size++] = c;
  }

  char text[Capacity] = {};
  size_t size = 0;
};

/// Marks an entry of `RECORD_FIELDS` that is read from JSON but never written.
template <class T>
struct JsonIgnore {
  explicit JsonIgnore(T& field) : field(field) {}
  T& field;
};

}  // namespace yx
