#pragma once

#include "engine/templates/template_binder.h"
#include "framework/core/enum_names.h"

namespace yx {

/// An unknown name fails the template's load.
template <NamedEnum E>
E ParseEnumWord(const TemplateBinder& binder, std::string_view word) {
  const std::optional<E> value = TryParseEnum<E>(word);
  if (!value) binder.Fail("\"" + std::string(word) + "\" is none of " + std::string(EnumTableOf(E{}).names));
  return *value;
}

/// Reads an attribute that holds an enumerator's name, if it is there.
template <NamedEnum E>
void ReadEnum(const TemplateBinder& binder, std::string_view attribute, E& value) {
  if (const auto word = binder.Attribute(attribute)) value = ParseEnumWord<E>(binder, *word);
}

}  // namespace yx
