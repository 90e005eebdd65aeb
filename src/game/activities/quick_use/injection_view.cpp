/*
 * Holds what the injection screens share: it wires the buttons to handlers that derived screens
 * supply, and colours costs and counts by whether they suffice. On showing, it installs the
 * derived screen's injecter for the quick-use rows, and from then on each injected piece calls
 * back into RefreshInjectInfo.
 */
#include "game/activities/quick_use/injection_view.h"

#include "engine/core/format.h"
#include "game/activities/quick_use/item_use_cells.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/main_screen/men_pai_top_info.h"

namespace yx {
namespace {

const char* ColorOf(bool isEnough) { return isEnough ? StaticHelper::greenColor : StaticHelper::redColor; }

}  // namespace

void UIInjectionController::Bind(TemplateBinder& binder) {
  UIController::Bind(binder);
  BIND_FIELDS(binder, txtDesc, txtUpCostDesc, txtCostStone, txtInjectNum, objHasStuff, objNoStuff, transStuffBG,
              btnInject, btnInject2, btnOneKey, btnUP, btnClose, uiMenPaiTopInfoComponent);
}

void UIInjectionView::OnShow() {
  Ui().btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().btnInject->onClick.SetListener({this, &UIInjectionView::OnBtnInjectClick});
  Ui().btnInject2->onClick.SetListener({this, &UIInjectionView::OnBtnInjectClick});
  Ui().btnOneKey->onClick.SetListener({this, &UIInjectionView::OnBtnOneKeyClick});
  Ui().btnUP->onClick.SetListener({this, &UIInjectionView::OnBtnUPClick});
  // Equipment rows reach the injecter only through this static, so installing it here directs
  // their pieces to this screen and replaces what an earlier one left.
  ItemUseEquip::injecter = MakeInjecter();
  ItemUseEquip::injecter->action = {this, &UIInjectionView::RefreshInjectInfo};
  RefreshAll();
}

void UIInjectionView::OnClose() {
  UIView::OnClose();
  UIHelper::RefreshMainUIInfo();
}

void UIInjectionView::RefreshAll() {
  Ui().uiMenPaiTopInfoComponent->RefreshUIInfo();
  RefreshInfo();
  RefreshInjectInfo();
  if (const auto main = UIManager::GetSingletonView<UIMainView>()) main->UpdateZhuJueSkin();
}

void UIInjectionView::OfferEquipment(RankGoods rank) {
  const Vector2 at = Ui().transStuffBG->WorldPosition();
  UIHelper::ShowUseInjectEquilList(rank, at.x, at.y);
}

// Holding exactly the cost counts as enough. The rank is an index into rankChs, so one outside it
// throws.
void UIInjectionView::ShowCost(const char* wording, RankGoods rank, int pieces, int costStone) {
  Ui().txtCostStone->SetText(Format("<color={0}>{1}</color>", ColorOf(Sect().stone >= costStone), costStone));
  Ui().txtUpCostDesc->SetText(Format(wording, StaticHelper::rankChs.at(static_cast<size_t>(rank)), pieces));
}

// With 3 of 5 injected, the has-stuff node shows and "3/5" is red; at 5 of 5 it turns green. With
// 0 the no-stuff node takes its place.
void UIInjectionView::ShowInjected(int injected, int needed) {
  Ui().objNoStuff->SetActive(injected == 0);
  Ui().objHasStuff->SetActive(injected != 0);
  Ui().txtInjectNum->SetText(Format("<color={0}>{1}/{2}</color>", ColorOf(injected >= needed), injected, needed));
}

}  // namespace yx
