/*
 * Hands a stored pill or piece of equipment to the master, to a disciple picked from a list, or to
 * random disciples. The first two routes test the taker with CheckIsCanUse. The give button only
 * opens the list, and the choice arrives later in GiveFriar. The random route filters the sect by
 * the realm switches and leaves the sharing to the sect. Each route ends in Finish once it
 * succeeds.
 */
#include "game/activities/items/use_item_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/activities/store_house/store_house_view.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {
namespace {

/// The disciples whose major realm is switched on in the sect's affairs and who pass the test.
template <class Test>
FriarList AllowedWhere(const std::vector<bool>& realmSwitches, Test passes) {
  FriarList allowed;
  for (const FriarPtr& friar : Sect().listFriar) {
    const PeriodDefine* realm = friar->GetPeriodDefine();
    // The major realm serves as the index into the switches, so they need an entry for each realm
    // in use. A disciple without a realm row is left out before the lookup.
    if (realm && realmSwitches.at(static_cast<size_t>(realm->typePeriod)) && passes(friar)) allowed.push_back(friar);
  }
  return allowed;
}

void RecordGift(int itemId, const std::vector<Vec3>& shares) {
  // With the store house closed the shares are not noted there; the gift itself does not depend on
  // it.
  if (const auto store = UIManager::GetSingletonView<UIStoreHouseView>()) store->AddRewardInfo(itemId, shares);
}

}  // namespace

void UIUseItemView::OnShow() {
  UIItemView::OnShow();
  Ui().btnMasterClick->onClick.SetListener({this, &UIUseItemView::OnClickBtnMaster});
  Ui().btnGiveClick->onClick.SetListener({this, &UIUseItemView::OnClickGive});
  Ui().btnRandomClick->onClick.SetListener({this, &UIUseItemView::OnClickRandomClick});
  // Anything else can only be sold.
  for (const auto& button : {Ui().btnMasterClick, Ui().btnGiveClick, Ui().btnRandomClick})
    button->SetInteractable(IsA(TypeTreasure::Pill) || IsA(TypeTreasure::Equip));
}

// False for an item without a table row, so OnShow disables the three giving buttons for it.
bool UIUseItemView::IsA(TypeTreasure type) const { return treasureDefine && treasureDefine->typeTreasure == type; }

// The pill test is not told the chosen amount, while equipment must fit as a whole: with room for
// 3 and 4 chosen, the disciple is refused and the toast names 3. A missing disciple or another
// type of item is refused without a message.
bool UIUseItemView::CheckIsCanUse(const FriarPtr& friar, bool isShowInfo) const {
  if (!friar) return false;
  if (IsA(TypeTreasure::Pill)) {
    if (StaticHelper::CheckIsCanUseDanyao(treasureDefine, friar)) return true;
    if (isShowInfo) UIHelper::ShowToast("使用该丹药无效");
  } else if (IsA(TypeTreasure::Equip)) {
    const int room = friar->GetCanEquipTreasureNum();
    if (room >= setUseItemNum) return true;
    if (isShowInfo) UIHelper::ShowToast(Format("宝物剩余携带空间: {0}", room));
  }
  return false;
}

void UIUseItemView::OnClickBtnMaster() {
  const FriarPtr master = Sect().GetMaster();
  if (!CheckIsCanUse(master, true)) return;
  if (!Sect().TryDiscipleUseItem(itemId, setUseItemNum, master)) return UIHelper::ShowToast("掌门使用失败");
  Finish("掌门使用成功");
}

void UIUseItemView::OnClickGive() {
  UIManager::ShowView("UIDiscipleView",
                      UIDiscipleParam{.arrayList = {ShowDiscipleType::Give, Sect().listFriar, false}});
}

void UIUseItemView::GiveFriar(const FriarPtr& friar) {
  if (!CheckIsCanUse(friar, true)) return;
  // Compares pointers, so the disciple must still be the very object in the sect's list when the
  // answer arrives.
  const bool isMember = std::ranges::count(Sect().listFriar, friar) > 0;
  if (!isMember || !Sect().TryDiscipleUseItem(itemId, setUseItemNum, friar)) return UIHelper::ShowToast("赏赐弟子失败");
  // Closed only after a success, so that a refusal leaves the list open for another choice.
  UIManager::CloseView("UIDiscipleView");
  Finish("赏赐弟子成功");
}

void UIUseItemView::OnClickRandomClick() {
  const FriarList takers = IsA(TypeTreasure::Pill) ? FindRandomPillFriarList() : FindRandomEquipFriarList();
  if (takers.empty()) return UIHelper::ShowToast("没有符合庶务筛选条件的弟子");
  if (!Sect().TryRandomGiveUseItem(itemId, setUseItemNum, takers, RecordGift, UIHelper::ShowToast))
    return UIHelper::ShowToast("随机赏赐失败");
  // The sect was given ShowToast for its own messages, so Finish gets an empty text and adds none.
  Finish("");
}

FriarList UIUseItemView::FindRandomPillFriarList() const {
  return AllowedWhere(UserDataManager::Instance().businessMatterData->pillUsePeriod, [this](const FriarPtr& friar) {
    return StaticHelper::CheckIsCanUseDanyao(treasureDefine, friar);
  });
}

FriarList UIUseItemView::FindRandomEquipFriarList() {
  // One free place is enough here, unlike in CheckIsCanUse: with 5 chosen, a disciple with room
  // for 1 is listed here but refused there.
  return AllowedWhere(UserDataManager::Instance().businessMatterData->equipUsePeriod,
                      [](const FriarPtr& friar) { return friar->GetCanEquipTreasureNum() > 0; });
}

}  // namespace yx
