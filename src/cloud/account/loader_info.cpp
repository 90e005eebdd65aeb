/*
 * Keeps the login record as one JSON string in the preferences.
 */
#include "cloud/account/loader_info.h"

#include <stdexcept>

#include "engine/platform/preferences.h"
#include "framework/core/json_mapper.h"

namespace yx {

std::optional<LoaderInfo> LoaderInfo::TryLoad() {
  // The parse gives an optional within an optional: a failed parse leaves the outer one empty, and
  // `value_or` turns both cases into one.
  return JsonMapper::TryToObject<std::optional<LoaderInfo>>(Preferences::GetString(kPreference)).value_or(std::nullopt);
}

LoaderInfo LoaderInfo::Load() {
  if (const std::optional<LoaderInfo> info = TryLoad()) return *info;
  throw std::logic_error("Could not found Tarn.Login");
}

void LoaderInfo::Save() const {
  Preferences::SetString(kPreference, JsonMapper::ToJson(*this));
  Preferences::Save();
}

}  // namespace yx
