#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/core/record_fields.h"
#include "framework/core/singleton.h"
#include "framework/services/localization/system_language.h"

namespace yx {

enum class LocalizationFileType { Json, Strings, CSV };

struct LanguageFile {
  std::string name;
  std::string fileName;
};

struct LocalizationItem {
  std::string key;
  std::string value;

  RECORD_FIELDS(key, value)
};

/// The content of a language file in JSON.
struct LocalizationData {
  std::vector<LocalizationItem> items;

  RECORD_FIELDS(items)
};

/// Holds the texts of the current language, from content/Tarn/Localization/Resources/<language>.csv. To set the
/// languages, add it to a node before the first `Instance()`, which then adopts it and loads the device's language.
class LocalizationManager : public MonoSingleton<LocalizationManager> {
 public:
  using Table = std::map<std::string, std::string>;

  static constexpr const char* _MISSING_TEXT = "<Missing>";

  void OnSingletonInit() override { ChangeLanguage(DeviceLanguage()); }

  /// An unsupported language gives the default one. The current language changes nothing.
  void ChangeLanguage(SystemLanguage language);
  /// Moves on to the next of `languages`.
  void SwitchLanguage();
  /// -1 when it is not supported.
  int Indexof(SystemLanguage language) const;
  bool AreLanguagesContain(SystemLanguage language) const { return Indexof(language) >= 0; }

  void AddLanguageChangedListener(Action<> action) { OnLanguageChanged.AddListener(std::move(action)); }
  void RemoveLanguageChangedListener(const Action<>& action) { OnLanguageChanged.RemoveListener(action); }

  /// `_MISSING_TEXT` for a key that is absent or has no text.
  std::string GetLocalizationValue(const std::string& key) const;

  /// A missing file is logged and gives an empty table. A malformed line or a repeated key throws.
  Table LoadLanguageFile() const { return LoadTableOf(_currentLanguage.value_or(defaultLanguage)); }
  static Table LoadJsonFile(const std::string& filePath);
  /// Lines of `"key" = "value";`, and any others are skipped.
  static Table LoadStringsFile(const std::string& filePath);
  /// Lines of `key,value`, without quoting.
  static Table LoadCSVFile(const std::string& filePath);

  SystemLanguage defaultLanguage = SystemLanguage::ChineseSimplified;
  std::vector<SystemLanguage> languages{SystemLanguage::ChineseSimplified};

 private:
  static Table LoadTableOf(SystemLanguage language);

  std::optional<SystemLanguage> _currentLanguage;
  Table _localizationDatas;
  Event<> OnLanguageChanged;
  int _languageIndex = -1;
};

}  // namespace yx
