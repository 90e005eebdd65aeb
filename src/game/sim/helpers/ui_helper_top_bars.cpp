/*
 * Puts the sect's top bar on a screen and passes refresh requests on to the main screen, which is
 * looked up anew on each call.
 */
#include "framework/services/content/res_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/main_screen/men_pai_top_info.h"

namespace yx {

Task<Ref<UIMenPaiTopInfoComponent>> UIHelper::CreateUIMenPaiInfo(Node* parent) {
  const Ref<Node> bar = co_await ResManager::InstantiateAsync("UIMenPaiTopInfoView", parent);
  // A template that cannot be instantiated gives null, so the caller has to check the result.
  if (!bar) co_return nullptr;
  bar->Stretch();
  co_return bar->GetComponent<UIMenPaiTopInfoComponent>();
}

void UIHelper::RefreshMainUIInfo() {
  if (const auto main = UIManager::GetSingletonView<UIMainView>()) main->RefreshTopBar();
}

void UIHelper::RefreshMasterSpine() {
  if (const auto main = UIManager::GetSingletonView<UIMainView>()) main->ShowMasterSpine();
}

}  // namespace yx
