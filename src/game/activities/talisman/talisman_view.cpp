/*
 * Shows the talisman screen from what TalismanManager holds, and changes that state through it.
 * Injecting, one-key injecting and levelling up each pass CheckCanRise before they touch the
 * manager, then redraw from it where something changed. Recasting runs through a rewarded video
 * instead, and its result arrives in a static function that looks up which screen is still open.
 */
#include "game/activities/talisman/talisman_view.h"

#include "engine/core/format.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/model/treasure/talisman_manager.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/main_screen/main_view.h"
#include "monetisation/ads/sdk_helper.h"

namespace yx {
namespace {

constexpr const char* kTopLevel = "法宝已满级";
constexpr float kSpentAlpha = 0.5f;

TalismanManager& Talisman() { return TalismanManager::Instance(); }

// Shows the reason itself when it says no, so callers can simply stop without a message of their
// own.
bool CheckCanRise() {
  if (Talisman().IsMaxLvl()) UIHelper::ShowToast(kTopLevel);
  return !Talisman().IsMaxLvl();
}

}  // namespace

bool TalimalInjecter::inject(const SVec2Ptr& entry) { return Talisman().InjectTreatureToListForUI(entry); }

// The check has to come before the rest, because RefreshInfo and RefreshInjectInfo dereference the
// current talisman without a null test.
void UITalismanView::OnShow() {
  // A save may name a talisman that the tables no longer have.
  if (!Talisman().curTalismanDefine() || !Talisman().GetCurTreasureDefine()) {
    UIHelper::ShowToast("宝物数据异常");
    return Close();
  }
  UIInjectionView::OnShow();
  Ui().btnRecast->onClick.SetListener({this, &UITalismanView::OnBtnRecastClick});
  Ui().skeletonUpAndRecast->GetNode()->SetActive(false);
  UpdateBtn();
  // The day may turn while the screen is open.
  Timer::Every(Showing(), 1, [this] { UpdateBtn(); });
}

void UITalismanView::RefreshInfo() {
  const TalismanDefine& talisman = *Talisman().curTalismanDefine();
  const TreasureDefine& item = *Talisman().GetCurTreasureDefine();
  Ui().txtName->SetText(StaticHelper::GetRankGoodsByType(item.rank) + " · " + item.Name);
  Ui().txtDesc->SetText(item.Desc);
  // Skins are numbered from one and ranks from zero: a rank with value 0 takes the skin "rank1".
  Ui().skeletonIcon->SetSkin(Format("rank{0}", static_cast<int>(item.rank) + 1));
  Ui().skeletonIcon->Play(talisman.SpineAnim, true);
  ShowCost("炼器需要注入{0}阶宝物{1}件", talisman.UpTreatureRank, talisman.UpTreatureNum, talisman.CostStone);
  Ui().objCost->SetActive(!Talisman().IsMaxLvl());
  if (Talisman().IsMaxLvl()) Ui().txtUpCostDesc->SetText(kTopLevel);
}

void UITalismanView::RefreshInjectInfo() {
  ShowInjected(Talisman().GetInjectEquipCount(), Talisman().curTalismanDefine()->UpTreatureNum);
  Ui().txtInjectNum->GetNode()->SetActive(!Talisman().IsMaxLvl());
}

void UITalismanView::UpdateBtn() {
  // Fading is the only sign that today's recasts are used up. The button still takes the tap, and
  // OnBtnRecastClick answers it with a toast.
  Ui().imgPlay->color = {1, 1, 1, Talisman().IsCanRecast() ? 1 : kSpentAlpha};
  Ui().txtTimes->SetText(Format("{0}/{1}", Talisman().GetRecastTimes(), Tuning().recastTalismanLimit));
}

void UITalismanView::PlayEffect(const char* animation) {
  Ui().skeletonUpAndRecast->GetNode()->SetActive(true);
  Ui().skeletonUpAndRecast->Play(animation);
}

void UITalismanView::OnBtnInjectClick() {
  if (CheckCanRise() && Talisman().CurrentInjection().CheckRoom())
    OfferEquipment(Talisman().curTalismanDefine()->UpTreatureRank);
}

void UITalismanView::OnBtnOneKeyClick() {
  if (CheckCanRise() && Talisman().InjectTreatureOneKey()) RefreshInjectInfo();
}

void UITalismanView::OnBtnUPClick() {
  bool isSuc = false;
  // The return value and isSuc tell different things. A true return with isSuc still false redraws
  // the screen but plays no effect; a false return leaves the screen as it was.
  if (!CheckCanRise() || !Talisman().UpQuality(isSuc)) return;
  RefreshAll();
  if (isSuc) PlayEffect("LianQi");
}

void UITalismanView::OnBtnRecastClick() {
  // Compared by address, so curTalismanDefine must point into the table itself and not at a copy
  // of the row.
  const bool isFirstRow = Talisman().curTalismanDefine() == &Tables().Talisman.front();
  if (isFirstRow || !Talisman().HasRecastTarget()) return UIHelper::ShowToast("器灵无需重置");
  // Both refusals come before the video, so the player does not sit through one that could bring
  // nothing.
  if (!Talisman().IsCanRecast()) return UIHelper::ShowToast("本日重铸次数达到上限");
  SDKHelper::WatchAd([](bool isEarned) { isEarned ? GetRecastReward() : StaticHelper::ShowAdFailMsg(); },
                     SDKHelper::eAdTriggerType::TalismanRecast);
}

void UITalismanView::GetRecastReward() {
  // The manager decides again after the video; if it refuses now, nothing is announced or redrawn.
  if (!Talisman().Recast()) return;
  UIHelper::ShowToast("重铸成功");
  // With the talisman screen gone there is nothing here to redraw, and the main view, if there is
  // one, updates its figure instead.
  if (const auto view = UIManager::GetSingletonView<UITalismanView>()) {
    view->RefreshAll();
    view->UpdateBtn();
    view->PlayEffect("ChongZhu");
  } else if (const auto main = UIManager::GetSingletonView<UIMainView>()) {
    main->UpdateZhuJueSkin();
  }
}

}  // namespace yx
