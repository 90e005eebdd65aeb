#pragma once

#include <string_view>

#include "engine/core/format.h"
#include "game/model/static_helper.h"

namespace yx {

/// `StaticHelper::DebugGreen` for the rules' inner loops: the line is not even formatted while the log is off.
template <class... Args>
void DebugLine(std::string_view format, const Args&... args) {
  if (StaticHelper::isShowLog) StaticHelper::DebugGreen(Format(format, args...));
}

}  // namespace yx
