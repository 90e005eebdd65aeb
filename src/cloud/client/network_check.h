#pragma once

#include "game/model/game_toast.h"
#include "game/model/static_helper.h"

namespace yx {

inline constexpr const char* kNoNetworkText = "没有网络，请连接重试";

/// Whether the device is online. When it is not, the player is told.
inline bool CheckNetworkOrToast() {
  if (StaticHelper::GetNetworkStatus()) return true;
  ShowGameToast(kNoNetworkText);
  return false;
}

}  // namespace yx
