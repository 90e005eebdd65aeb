#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/ui/view/ui_layer.h"

namespace yx {

class Canvas;
class CanvasGroup;

/// What lies behind a view and swallows taps: nothing, a clear sheet or a dark one. A tap on an interactable mask runs
/// `UIView::OnClickMaskArea`.
enum class UIMask { None = 0, Transparency = 1, TransparencyInteractable = 2, Custom = 3, CustomInteractable = 4 };
ENUM_NAMES(UIMask, None, Transparency, TransparencyInteractable, Custom, CustomInteractable)

enum class CurrencyType { Silver = 0, Gold = 1, Strength = 2, Gem = 3 };
ENUM_NAMES(CurrencyType, Silver, Gold, Strength, Gem)

/// The component on the root of a view's template. It carries the view's settings, which are attributes of `<view>`;
/// each screen derives one that adds its widgets.
class UIController : public Component {
 public:
  void Bind(TemplateBinder& binder) override;

  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
  UILayer sortingLayer = UILayer::UIDefault;
  UIMask mask = UIMask::None;
  bool alwaysShow = false;  ///< Not hidden below a view that hides the others.
  bool hideOtherViewWhenThisOnTop = false;
  bool cacheWhenClosed = false;  ///< Never destroyed by the delay.
  float destroyDelay = 5;        ///< Real seconds for which a closed view can be reused.
  bool useOpenAnimation = false;
  bool useCloseAnimation = false;
  bool ignoreThisView = false;  ///< Never the top view, never focused, never hidden.
  bool onlyOneSubviewDisplayed = false;
  bool showCurrencyBar = false;
  std::vector<CurrencyType> currencyTypes;

  /// Finds the canvas and the group on the node, adding what is missing.
  void EnsureCanvas();

 protected:
  void Awake() override { EnsureCanvas(); }
};

}  // namespace yx
