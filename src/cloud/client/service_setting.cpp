/*
 * Loads the settings record and takes it for missing when both of its addresses are empty; one
 * address, even the test one, is enough for `Require` to return it.
 */
#include "cloud/client/service_setting.h"

#include "framework/services/settings/settings.h"

namespace yx {

TapTapServiceSetting* TapTapServiceSetting::Instance() {
  auto& setting = LoadSetting<TapTapServiceSetting>("TapTapServiceSetting");
  return setting.URL.empty() && setting.TestURL.empty() ? nullptr : &setting;
}

TapTapServiceSetting& TapTapServiceSetting::Require() {
  TapTapServiceSetting* setting = Instance();
  if (!setting) throw std::runtime_error("TapTapServiceSetting not found");
  return *setting;
}

}  // namespace yx
