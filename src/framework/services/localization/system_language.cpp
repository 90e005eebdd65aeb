/*
 * Turns the device's locale into one of the known languages by comparing prefixes. The first match
 * in the table wins, so the order of its entries matters.
 */
#include "framework/services/localization/system_language.h"

#include "engine/platform/platform.h"

namespace yx {

SystemLanguage DeviceLanguage() {
  using enum SystemLanguage;
  // The regional Chinese entries must stay above the plain "zh", which would match them too. So
  // "zh_TW" gives ChineseTraditional, while "zh_CN" passes the first three and gives
  // ChineseSimplified. The comparison is case-sensitive.
  static constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {{"zh_TW", ChineseTraditional},
                                                                             {"zh_HK", ChineseTraditional},
                                                                             {"zh_MO", ChineseTraditional},
                                                                             {"zh", ChineseSimplified},
                                                                             {"en", English},
                                                                             {"fr", French},
                                                                             {"de", German},
                                                                             {"ja", Japanese},
                                                                             {"ko", Korean},
                                                                             {"pt", Portuguese},
                                                                             {"ru", Russian},
                                                                             {"es", Spanish}};
  const std::string locale = Platform::Current().SystemLanguage();
  for (const auto& [prefix, language] : kLocales) {
    if (locale.starts_with(prefix)) return language;
  }
  // LocalizationManager treats this like any language outside its list and falls back to its
  // default one.
  return Unknown;
}

}  // namespace yx
