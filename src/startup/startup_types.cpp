/*
 * Enters the startup classes in their registries under fixed string names: components, views and
 * one storage model. It has to run before anything looks one of them up by name, and a name here
 * must match the one its users ask for.
 */
#include "startup/startup_types.h"

#include "cloud/screens/get_zhenyuan_view.h"
#include "cloud/screens/notice_view.h"
#include "cloud/screens/retry_confirm_view.h"
#include "cloud/screens/version_update_view.h"
#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "startup/consent/age_fitter_view.h"
#include "startup/consent/policy_view.h"
#include "startup/consent/privacy_show_view.h"
#include "startup/entry/game_entry.h"
#include "startup/entry/init.h"
#include "startup/guide/guide.h"
#include "startup/loader/loader.h"
#include "startup/settings/reward_bar_view.h"
#include "startup/settings/setting_view.h"
#include "startup/storage/archive_container.h"
#include "startup/title/loading_view.h"
#include "startup/title/title_view.h"

namespace yx {

void RegisterStartupTypes() {
  RegisterComponent<Loader>("Loader");
  RegisterComponent<GameEntry>("GameEntry");
  RegisterComponent<Init>("Init");
  RegisterView<UILoadingView>("UILoadingView");
  RegisterView<UIStarView>("UIStarView");

  RegisterView<UIPolicyView>("UIPolicyView");
  RegisterView<PrivacyShowView>("PrivacyShowView");
  RegisterView<UIAgeFitterView>("UIAgeFitterView");

  RegisterView<SettingView>("SettingView");
  RegisterView<UIRewardBarView>("UIRewardBarView");
  RegisterView<UIRedeemCodeGetZhenyuanView>("UIRedeemCodeGetZhenyuanView");
  RegisterView<UINoticeView>("UINoticeView");
  RegisterView<UIVersionUpdateView>("UIVersionUpdateView");
  RegisterView<UIRetryConfirmView>("UIRetryConfirmView");

  RegisterView<UIGuideView>("UIGuideView");
  RegisterComponent<UIGuideTipsPositionFit>("UIGuideTipsPositionFit");
  // This name is stored in the archive as the model's type. If it were changed, or registered only
  // after the archive had loaded, a stored guide model would find no class, be left out on reading
  // and be missing from the next write.
  RegisterStorageModel<GuideModel>("Tarn.Game.UI.GuideModel");
}

}  // namespace yx
