/*
 * Runs the screen on which a diagram, injected equipment and stones become the sect's formation.
 * The view keeps no copy of that state: each redraw asks ZhenFaManager and the sect again.
 * Injecting redraws only the injected part, while laying a formation ends in a full redraw. A
 * rewarded video puts a diagram among the sect's treasures, whether or not the screen is still
 * open.
 */
#include "game/activities/formation/zhen_fa_view.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "framework/ui/view/view_registry.h"
#include "game/activities/formation/use_zhen_fa_view.h"
#include "game/activities/store_house/store_house_view.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/model/treasure/zhen_fa_manager.h"
#include "game/sim/helpers/ui_helper.h"
#include "monetisation/ads/sdk_helper.h"

namespace yx {
namespace {

constexpr std::array kVideoDiagrams = {30015, 30025};
constexpr const char* kNoFormationPicture = "Zhenfa_Icon_1_6";

// Formats twice: the effect text takes the formation's value first, and the result becomes the
// last line of the description. Ranks count from 0 in the table and from 1 on the screen, so rank
// 4 reads as 5级. The state reads 完好 from two remaining ZhenFaTimes upwards, and 破损 at one or
// below.
std::string Describe(const ZhenFaDefine& formation) {
  const char* effect = formation.Type == ZhenFaType::FriarProtected
                           ? "战斗过程中，保护弟子<color=#4EB86F>{0}</color>次免于死亡"
                           : "战斗力提升<color=#4EB86F>{0}</color>%";
  return Format(
      "护山大阵：<color=#4EB86F>{0}</color>\n品阶：<color=#4EB86F>{1}级</color>\n"
      "状态：<color=#4EB86F>{2}</color>\n效果描述：{3}",
      formation.Name, static_cast<int>(formation.Rank) + 1, Sect().ZhenFa.ZhenFaTimes > 1 ? "完好" : "破损",
      Format(effect, formation.Value));
}

/// Needs no screen: the video may outlast it.
void OnVideoEnded(bool isRewarded) {
  if (!isRewarded) return StaticHelper::ShowAdFailMsg();
  Sect().AddTreasure(Vec2{kVideoDiagrams[Random::Shared().Index(kVideoDiagrams.size())], 1});
  UIHelper::ShowToast("获得5阶阵法图一张");
  // The treasure is already added at this point, so a closed screen costs the player only the
  // redraw.
  if (const auto view = UIManager::GetSingletonView<UIZhenFaView>()) view->RefreshInfo();
}

}  // namespace

bool InjecterInZhenFa::inject(const SVec2Ptr& entry) {
  return ZhenFaManager::Instance().InjectTreatureToListForUI(entry);
}

void UIZhenFaView::OnShow() {
  UIInjectionView::OnShow();
  Ui().ZhenFaBtn->onClick.SetListener({this, &UIZhenFaView::OnZhenFaBtnClick});
  Ui().ZhenFaSelectBtn->onClick.SetListener(
      [] { SDKHelper::WatchAd(&OnVideoEnded, SDKHelper::eAdTriggerType::ZhenFaAchived); });
}

void UIZhenFaView::OnClose() {
  UIInjectionView::OnClose();
  // The store house underneath still lists what was spent here.
  if (const auto store = UIManager::GetSingletonView<UIStoreHouseView>()) store->RefreshCurPage();
}

// The placed diagram and the laid formation are looked up separately, and each can be missing
// without the other. Without a diagram the hint takes the place of the cost; without a formation a
// stock picture and sentence are shown and the type icon is hidden.
void UIZhenFaView::RefreshInfo() {
  UIZhenFaController& ui = Ui();
  const ZhenFaDefine* diagram = ZhenFaManager::Instance().CurZhenFaTuDefine();
  ui.objCost->SetActive(diagram != nullptr);
  ui.txtUpCostDesc->SetActive(diagram != nullptr);
  ui.objHint->SetActive(diagram == nullptr);
  if (diagram) {
    ShowCost("布阵需要注入{0}阶宝物{1}件", diagram->UpTreatureRank, diagram->UpTreatureNum, diagram->CostStone);
  }

  const ZhenFaDefine* laid = ZhenFaManager::Instance().CurZhenFaDefine();
  ui.txtDesc->SetText(laid ? Describe(*laid) : "当前没有在使用中的护山大阵");
  ui.ZhenFaIcon->SetSprite("CommonAtlas/" + (laid ? laid->IconInView : kNoFormationPicture));
  ui.ZhenFaTypeIcon->SetActive(laid != nullptr);
  if (laid) ui.ZhenFaTypeIcon->SetSprite("CommonAtlas/" + laid->TypeIcon);
}

void UIZhenFaView::RefreshInjectInfo() {
  const ZhenFaDefine* diagram = ZhenFaManager::Instance().CurZhenFaTuDefine();
  // Without a diagram the target is 0, and the next line hides the number, so a count out of 0 is
  // not left on view.
  ShowInjected(ZhenFaManager::Instance().GetInjectEquipCount(), diagram ? diagram->UpTreatureNum : 0);
  Ui().txtInjectNum->SetActive(diagram != nullptr);
  Ui().ZhenFaitem->Show();
}

void UIZhenFaView::OnZhenFaBtnClick() {
  const Vector2 at = Ui().transStuffBG->WorldPosition();
  UIHelper::ShowUseZhenFaList(at.x, at.y);
}

void UIZhenFaView::OnBtnInjectClick() {
  const ZhenFaDefine* diagram = ZhenFaManager::Instance().CurZhenFaTuDefine();
  // The rank of the equipment on offer comes from the diagram, so nothing can be offered until one
  // is placed.
  if (!diagram) return UIHelper::ShowToast("请放入阵法图");
  OfferEquipment(diagram->UpTreatureRank);
}

void UIZhenFaView::OnBtnOneKeyClick() {
  if (ZhenFaManager::Instance().InjectTreatureOneKey()) RefreshInjectInfo();
}

void UIZhenFaView::OnBtnUPClick() {
  // An id of 0 means that no formation is laid, so there is nothing to replace and no question to
  // ask.
  if (Sect().ZhenFa.ZhenFaID == 0) return Lay();
  ShowSelect("提示", "当前已有护山大阵，是否继续布置护山大阵？", {Showing(), [this] { Lay(); }});
}

void UIZhenFaView::Lay() {
  // A refusal may have emptied the slot, so the screen is redrawn either way.
  ZhenFaManager::Instance().LayoutZhenFa();
  RefreshAll();
}

void RegisterFormationTypes() {
  RegisterView<UIZhenFaView>("UIZhenFaView");
  RegisterView<UIUseZhenFaView>("UIUseZhenFaView");
}

}  // namespace yx
