#pragma once

#include "game/config/config.h"

namespace yx {

/// The loaded configuration, `StaticHelper::configExcel`.
const Config& Tables();

/// Its row of global values.
const VerticalDefine& Tuning();

}  // namespace yx
