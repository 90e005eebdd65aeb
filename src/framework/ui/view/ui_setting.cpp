/*
 * Reads the interface settings into a record shaped like their file and converts that into a
 * `UISetting` of plain engine types. The record takes its defaults from `UISetting`, so they are
 * stated only there.
 */
#include "framework/ui/view/ui_setting.h"

#include "framework/core/record_fields.h"
#include "framework/services/settings/settings.h"

namespace yx {
namespace {

/// The setting as its file holds it.
struct UISettingFile {
  struct Size {
    float x = 0, y = 0;
    RECORD_FIELDS(x, y)
  };
  struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    RECORD_FIELDS(r, g, b, a)
  };

  static constexpr UISetting kDefaults;

  Size referenceResolution{kDefaults.referenceResolution.x, kDefaults.referenceResolution.y};
  float referencePixelsPerUnit = kDefaults.referencePixelsPerUnit;
  float referenceOrthographicSize = kDefaults.referenceOrthographicSize;
  Rgba maskColor{kDefaults.maskColor.r, kDefaults.maskColor.g, kDefaults.maskColor.b, kDefaults.maskColor.a};

  RECORD_FIELDS(referenceResolution, referencePixelsPerUnit, referenceOrthographicSize, maskColor)
};

}  // namespace

UISetting UISetting::Instance() {
  // Binds by position, not by name: a member added to or moved in the record must be followed
  // here, and two swapped floats would still compile.
  const auto& [resolution, pixelsPerUnit, orthographicSize, mask] = LoadSetting<UISettingFile>("UISetting");
  return {{resolution.x, resolution.y}, pixelsPerUnit, orthographicSize, {mask.r, mask.g, mask.b, mask.a}};
}

}  // namespace yx
