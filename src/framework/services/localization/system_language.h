/*
 * Lists the languages that texts can be in, along with their names as text.
 */
#pragma once

#include "framework/core/enum_names.h"

namespace yx {

// The names also form the language files' names, so renaming an enumerator changes which file is
// loaded.
enum class SystemLanguage {
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Unknown
};
ENUM_NAMES(SystemLanguage, ChineseSimplified, ChineseTraditional, English, French, German, Japanese, Korean, Portuguese,
           Russian, Spanish, Unknown)

/// The language of the device's locale.
SystemLanguage DeviceLanguage();

}  // namespace yx
