#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "framework/core/json_mapper.h"

namespace yx {

/// The slot that holds a setting of this class name and type for the rest of the launch.
std::shared_ptr<void>& SettingSlot(std::string_view class_name, const std::type_info& type);
/// Fills `target` from the setting's file. A missing file is logged and leaves it alone; a malformed one throws.
void ReadSettingFile(std::string_view class_name, JsonTarget target);

/// The record in content/settings/<class_name>.json, read once per launch. A test may change it through the reference.
template <class T>
T& LoadSetting(std::string_view class_name) {
  std::shared_ptr<void>& slot = SettingSlot(class_name, typeid(T));
  if (!slot) {
    auto setting = std::make_shared<T>();
    ReadSettingFile(class_name, JsonMapper::TargetOf(*setting));
    slot = std::move(setting);
  }
  return *static_cast<T*>(slot.get());
}

}  // namespace yx
