/*
 * Walks a comma-separated list by cutting names off the front of a local view, so the caller's
 * view is left unchanged.
 */
#include "framework/core/enum_names.h"

namespace yx {
namespace {

std::string_view TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  // After the last name the search gives npos; clamping it empties the view, which ends the loop
  // in `IndexOfListedName`.
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

}  // namespace

std::string_view ListedName(std::string_view names, size_t index) {
  for (size_t i = 0; i < index; ++i) TakeName(names);
  return TakeName(names);
}

std::optional<size_t> IndexOfListedName(std::string_view names, std::string_view name) {
  for (size_t index = 0; !names.empty(); ++index) {
    if (TakeName(names) == name) return index;
  }
  return std::nullopt;
}

}  // namespace yx
