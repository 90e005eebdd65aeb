/*
 * Hands out the loaded configuration by reference; until one is loaded, both functions throw
 * `std::logic_error`.
 */
#include "game/model/tables.h"

#include <stdexcept>

#include "game/model/static_helper.h"

namespace yx {

const Config& Tables() {
  if (!StaticHelper::configExcel) throw std::logic_error("The configuration is not loaded yet");
  return *StaticHelper::configExcel;
}

const VerticalDefine& Tuning() { return *Tables().GetVertical(); }

}  // namespace yx
