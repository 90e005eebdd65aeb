#pragma once

#include <string_view>

/// Lists a record's stored fields once, in the order of its file format. The JSON mapper, the table reader and the
/// table compiler all walk this list: `VisitFields(f)` calls `f(field0, field1, ...)`, and `kFieldNames` holds the
/// names separated by commas.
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
