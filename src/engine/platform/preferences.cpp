/*
 * Keeps typed values in a map that is loaded when the Store is made and written back whole. A
 * change starts a countdown, which SaveIfDue runs down at the start of each frame; Save writes at
 * once, and the Store's destructor calls it as well. While no write is pending, the same frame
 * hook looks now and then whether the file still exists. The static methods of Preferences all go
 * through the one global Store, which needs the Platform and the Engine to be there when it is
 * made.
 */
#include "engine/platform/preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/time/time.h"

namespace yx {
namespace {

/// Long enough for a dragged slider not to write in every frame.
constexpr double kWriteDelay = 0.5;
// The wait after a failed write, so that a full or read-only disk is not tried in every frame.
constexpr double kRetryDelay = 10;
/// How often the file is looked for: a data folder deleted in play takes it along, and it is then written again whole.
constexpr double kLookDelay = 2;
constexpr char kInt = 'i', kFloat = 'f', kText = 's', kEnd = '.';

struct Value {
  char type = kText;
  std::string text;

  bool operator==(const Value&) const = default;
};

using Values = std::map<std::string, Value, std::less<>>;

/// The file holds a type, a quoted key and a quoted value for each entry, and then an end mark.
std::optional<Values> Parse(const std::string& bytes) {
  std::istringstream stream(bytes);
  Values values;
  for (Value value; stream >> value.type;) {
    // Only the end mark makes the file whole. One cut short runs out of input first and counts as
    // damaged, even if each entry read so far was good.
    if (value.type == kEnd) return values;
    std::string key;
    if (!(stream >> std::quoted(key) >> std::quoted(value.text))) break;
    if (value.type != kInt && value.type != kFloat && value.type != kText) break;
    // If a key comes twice, the later entry wins.
    values[key] = value;
  }
  return std::nullopt;
}

// The number 7 under the key volume becomes the line i "volume" "7". Quoting escapes quotes and
// backslashes, so any text reads back as it was.
std::string Print(const Values& values) {
  std::ostringstream stream;
  for (const auto& [key, value] : values) {
    stream << value.type << ' ' << std::quoted(key) << ' ' << std::quoted(value.text) << '\n';
  }
  stream << kEnd << '\n';
  return std::move(stream).str();
}

class Store : public Object {
 public:
  Store() : file_(Platform::Current().DataFolder() / "preferences") {
    if (const auto bytes = ReadWholeFile(file_)) {
      const auto parsed = Parse(*bytes);
      // Nothing is marked as changed here, so the damaged file stays on disk until the next change
      // replaces it.
      if (!parsed) Log::Warning("The preferences are damaged and start afresh.");
      values = parsed.value_or(Values());
    }
    Engine::Current().onFrameBegin.AddListener({this, &Store::SaveIfDue});
  }
  ~Store() override { Save(); }

  const std::string* Find(std::string_view key, char type) const {
    const auto found = values.find(key);
    return found != values.end() && found->second.type == type ? &found->second.text : nullptr;
  }

  void Set(std::string_view key, const Value& value) {
    const auto [entry, added] = values.try_emplace(std::string(key));
    // The exchange gives the old value, so setting an equal one causes no write. A new key starts
    // as empty text, which would equal an empty string being set; `added` catches that case.
    if (std::exchange(entry->second, value) != value || added) MarkChanged();
  }

  void MarkChanged() {
    // A countdown already running is not started again, so steady changes cannot put the write off
    // for ever. Nor does a change shorten the wait after a failure.
    if (!writeIn_) writeIn_ = kWriteDelay;
  }

  bool Save() {
    // An empty `writeIn_` means that no change is pending, but a vanished file is still written
    // again.
    if (!writeIn_ && !HasGone()) return true;
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    if (WriteFileAtomically(file_, Print(values))) {
      writeIn_.reset();
      return true;
    }
    Log::Error("The preferences cannot be written.");
    writeIn_ = kRetryDelay;
    return false;
  }

  Values values;

 private:
  void SaveIfDue() {
    const double delta = Time::Delta(Clock::Real);
    // The look is counted down only while no write is pending, since a write makes the file
    // anyway.
    if (!writeIn_ && (lookIn_ -= delta) <= 0) {
      lookIn_ = kLookDelay;
      if (HasGone()) {
        Log::Warning("The preferences have gone from the data folder, and are written again.");
        MarkChanged();
      }
    }
    if (!writeIn_) return;
    *writeIn_ -= delta;
    if (*writeIn_ <= 0) Save();
  }

  /// Whether the file that holds some values is not there.
  bool HasGone() const {
    std::error_code error;
    // With no values there is nothing to restore. A failed query also makes `exists` false, so the
    // error is checked to keep it from passing for a deletion.
    return !values.empty() && !std::filesystem::exists(file_, error) && !error;
  }

  std::filesystem::path file_;
  std::optional<double> writeIn_;
  double lookIn_ = kLookDelay;
};

template <class Number>
Number GetNumber(std::string_view key, char type, Number number) {
  if (const std::string* text = Global<Store>().Find(key, type)) {
    // On text that is no number, or one out of range, from_chars leaves `number` alone, so the
    // fallback is returned.
    std::from_chars(text->data(), text->data() + text->size(), number);
  }
  return number;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return GetNumber(key, kInt, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return GetNumber(key, kFloat, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* text = Global<Store>().Find(key, kText);
  return text ? *text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Global<Store>().Set(key, {kInt, fmt::to_string(value)}); }

void Preferences::SetFloat(std::string_view key, float value) {
  Global<Store>().Set(key, {kFloat, fmt::to_string(value)});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Global<Store>().Set(key, {kText, std::string(value)});
}

// Holds for a key of any type, so a getter of another type may still give its fallback.
bool Preferences::HasKey(std::string_view key) { return Global<Store>().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  if (Global<Store>().values.erase(std::string(key))) Global<Store>().MarkChanged();
}

void Preferences::DeleteAll() {
  Global<Store>().values.clear();
  Global<Store>().MarkChanged();
}

bool Preferences::Save() { return Global<Store>().Save(); }

}  // namespace yx
