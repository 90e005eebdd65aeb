#pragma once

#include "drive/driver.h"

namespace yx {

/// On the creation screen: takes the names that it suggests, up to the talent pick.
inline void ConfirmNames(Driver& player) {
  player.Until("UICreateMenPaiView");
  player.Tap("创建门派");
  player.Until("踏上仙途");
}

/// On the talent pick: takes the first two, up to the main screen.
inline void PickTalents(Driver& player) {
  player.Tap("buttonSelect#1");
  player.Tap("buttonSelect#2");
  player.Tap("踏上仙途");
  player.Until("UIMainView");
}

}  // namespace yx
