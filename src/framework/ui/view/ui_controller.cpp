/*
 * Fills a view's settings from its template's attributes and gives the root node the canvas and
 * group by which the view is sorted, hidden and blocked. `EnsureCanvas` can run repeatedly, as it
 * does from `Awake` and `UIView::Init`, because it takes what is already there.
 */
#include "framework/ui/view/ui_controller.h"

#include "engine/templates/template_binder.h"
#include "engine/ui/canvas.h"
#include "framework/core/extensions/node_extensions.h"
#include "framework/ui/view/enum_attribute.h"

namespace yx {

void UIController::Bind(TemplateBinder& binder) {
  ReadEnum(binder, "sortingLayer", sortingLayer);
  ReadEnum(binder, "mask", mask);
  BIND_FIELDS(binder, alwaysShow, hideOtherViewWhenThisOnTop, cacheWhenClosed, destroyDelay, ignoreThisView,
              onlyOneSubviewDisplayed, showCurrencyBar);

  // The opening animation is what undoes the closing one, so a template asks for both or neither.
  binder.Read("animated", useOpenAnimation);
  useCloseAnimation = useOpenAnimation;

  std::vector<std::string> currencies;
  binder.Read("currencyTypes", currencies);
  // Keeps the listed order and repeats; `Gold`, `Gem` becomes 1, 3.
  for (const std::string& name : currencies) currencyTypes.push_back(ParseEnumWord<CurrencyType>(binder, name));
}

void UIController::EnsureCanvas() {
  canvas = SceneObjectExtension::GetOrAddComponent<Canvas>(GetNode());
  canvasGroup = SceneObjectExtension::GetOrAddComponent<CanvasGroup>(GetNode());
}

}  // namespace yx
