/*
 * Fills a key-to-text table from a language file and answers lookups from it. ChangeLanguage
 * settles which language to use, loads its CSV table, and only then tells the listeners, who read
 * the new texts back through GetLocalizationValue. The JSON, strings and CSV loaders share the
 * helpers below, so they treat missing files and repeated keys alike.
 */
#include "framework/services/localization/localization_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "framework/core/json_mapper.h"

namespace yx {
namespace {

using Table = LocalizationManager::Table;

std::optional<std::string> ReadLanguageText(const std::string& path) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) Log::Error("File not found: " + path);
  // A byte order mark left in place would become part of the first key, or hide the opening quote
  // that LoadStringsFile looks for.
  if (text) text = std::string(utf8::WithoutByteOrderMark(*text));
  return text;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines = Split(ReadLanguageText(path).value_or(""), '\n');
  // A final newline leaves an empty last piece, which the CSV loader would reject as a line
  // without a value. Blank lines further up are kept. Calling back() relies on Split giving at
  // least one piece, even for an empty text.
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

// emplace leaves an existing entry alone and reports false, so a repeated key throws instead of
// silently keeping the first text.
void AddText(Table& table, const std::string& key, const std::string& value) {
  if (!table.emplace(key, value).second) throw std::invalid_argument("A language file repeats the key " + key);
}

void AddPieces(Table& table, const std::string& line, char separator, size_t key, size_t value) {
  const std::vector<std::string> pieces = Split(line, separator);
  // Checking the value's index alone is enough, because both callers pass a key index below it.
  if (pieces.size() <= value) throw std::invalid_argument("A line of a language file has no value: " + line);
  AddText(table, pieces[key], pieces[value]);
}

}  // namespace

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
  if (language == _currentLanguage) return;
  if (!AreLanguagesContain(language)) language = defaultLanguage;
  // Loaded first, so that a malformed file leaves the old language whole.
  _localizationDatas = LoadTableOf(language);
  _currentLanguage = language;
  // This is -1 when the default language is itself not in the list. It is set before the event, so
  // a listener sees table, language and index in agreement.
  _languageIndex = Indexof(language);
  OnLanguageChanged.Invoke();
}

void LocalizationManager::SwitchLanguage() {
  // With three languages, index 2 leads to (2 + 1) % 3 = 0. An index of -1 also leads to 0, the
  // first language.
  if (!languages.empty()) ChangeLanguage(languages[(_languageIndex + 1) % languages.size()]);
}

int LocalizationManager::Indexof(SystemLanguage language) const {
  const auto found = std::ranges::find(languages, language);
  return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

std::string LocalizationManager::GetLocalizationValue(const std::string& key) const {
  if (_localizationDatas.empty()) Log::Error("Localization data is empty");
  const auto found = _localizationDatas.find(key);
  return found == _localizationDatas.end() || found->second.empty() ? _MISSING_TEXT : found->second;
}

Table LocalizationManager::LoadTableOf(SystemLanguage language) {
  return LoadCSVFile(Platform::Current().ContentFolder() /
                     Format("Tarn/Localization/Resources/{0}.csv", EnumName(language)));
}

Table LocalizationManager::LoadJsonFile(const std::string& filePath) {
  Table table;
  const auto data = JsonMapper::ToObject<LocalizationData>(ReadLanguageText(filePath).value_or("{}"));
  for (const LocalizationItem& item : data.items) AddText(table, item.key, item.value);
  return table;
}

Table LocalizationManager::LoadStringsFile(const std::string& filePath) {
  Table table;
  for (const std::string& line : ReadLines(filePath)) {
    // Splitting "key" = "value"; at the quotes gives an empty piece, key, the equals sign, value
    // and the semicolon, hence pieces 1 and 3.
    if (line.starts_with('"')) AddPieces(table, line, '"', 1, 3);
  }
  return table;
}

Table LocalizationManager::LoadCSVFile(const std::string& filePath) {
  Table table;
  for (const std::string& line : ReadLines(filePath)) AddPieces(table, line, ',', 0, 1);
  return table;
}

}  // namespace yx
