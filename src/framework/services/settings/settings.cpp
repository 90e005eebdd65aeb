/*
 * Backs the `LoadSetting` template: `SettingSlot` finds the launch-wide slot, and while that is
 * empty `ReadSettingFile` fills a new record from JSON before the template stores it.
 */
#include "framework/services/settings/settings.h"

#include <map>
#include <typeindex>

#include "engine/assets/resources.h"
#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace yx {
namespace {

struct LoadedSettings {
  // The type is part of the key, so the static cast in `LoadSetting` meets only the type that was
  // stored.
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> slots;
};

}  // namespace

std::shared_ptr<void>& SettingSlot(std::string_view class_name, const std::type_info& type) {
  return Global<LoadedSettings>().slots[{std::string(class_name), type}];
}

void ReadSettingFile(std::string_view class_name, JsonTarget target) {
  const std::string path = Format("settings/{0}.json", class_name);
  const std::optional<std::string> text = Resources::ReadText(path);
  if (!text) return Log::Fault("Missing settings file: " + path);
  try {
    JsonMapper::Read(*text, target);
  } catch (const JsonError& error) {
    throw JsonError(Format("{0}: {1}", path, error.what()));
  }
}

}  // namespace yx
