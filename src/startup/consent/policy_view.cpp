/*
 * Wires the consent screen's four buttons: two open the texts, one answers with the caller's
 * callback and one quits.
 */
#include "startup/consent/policy_view.h"

#include "cloud/platform/plugin_bridge_service.h"
#include "startup/consent/privacy_show_view.h"

namespace yx {

void UIPolicyView::OnShow() {
  const UIPolicyViewParam* param = Param.As<UIPolicyViewParam>();
  Ui().btnUserAgreement->onClick.SetListener(ShowUserAgreement);
  Ui().btnPrivacyPolicy->onClick.SetListener(ShowPrivacyPolicy);
  // The handler keeps its own copy of the callback; a screen opened without a param answers with
  // an empty one.
  Ui().btnAgree->onClick.SetListener([this, cb = param ? param->cb : nullptr] { AnswerWith(cb); });
  Ui().btnDisAgree->onClick.SetListener(PluginBridgeService::ExitGame);
}

}  // namespace yx
