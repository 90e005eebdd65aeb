#pragma once

#include "framework/core/enum_names.h"

namespace yx {

/// The object layer "UI", which every node of a view or a toast is on.
inline constexpr int kUIObjectLayer = 5;

/// The sorting layers of views and toasts; a higher one draws above a lower one.
enum class UILayer {
  UIBackground = 100,
  UIDefault = 101,
  UISystem = 102,
  UIFloating = 103,
  UIPopupBelowLoading = 104,
  UILoading = 105,
  UIPopupAboveLoading = 106,
  UITips = 107,
  UIGuide = 108,
  UITop = 109
};
ENUM_NAMES(UILayer, UIBackground, UIDefault, UISystem, UIFloating, UIPopupBelowLoading, UILoading, UIPopupAboveLoading,
           UITips, UIGuide, UITop)

}  // namespace yx
