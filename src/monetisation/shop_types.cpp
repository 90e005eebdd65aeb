/*
 * Registers the payment and promotion views by name, together with the item component and the
 * scroll tag for templates.
 */
#include "monetisation/shop_types.h"

#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "monetisation/payment/pay_views.h"
#include "monetisation/promotion/game_push_view.h"

namespace yx {

void RegisterShopTypes() {
  RegisterView<UIPayOptionsView>("UIPayOptionsView");
  RegisterView<UIPayQRCodeView>("UIPayQRCodeView");
  RegisterView<GamePushView>("GamePushView");
  RegisterComponent<GamePushItem>("GamePushItem");
  RegisterTag<AutoScrollRect>("autoscroll", "scroll");
}

}  // namespace yx
