/*
 * Opens the short list of stored items, fills it and places it. The request's Filter is run once
 * to decide whether to open at all, and again by UpdateList for the rows, so the list follows the
 * store as items are used. OnShow activates the adapter of the request's kind, and only a pill
 * list is then moved to its button.
 */
#include "game/activities/quick_use/use_item_fast_view.h"

#include <algorithm>

#include "engine/layout/layout.h"
#include "game/model/static_helper.h"
#include "game/sim/disciples/item_disciple.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {
namespace {

using Kind = UIUseItemFastViewParam::Kind;

// In world units. Below this height a list would hang off the screen, so it opens upwards.
constexpr float kLowButton = -4;
constexpr float kRisePerEntry = 2;
constexpr float kMostRise = 9;

void OpenUnlessEmpty(UIUseItemFastViewParam request, const char* emptyToast) {
  if (request.Filter().empty()) return UIHelper::ShowToast(emptyToast);
  UIManager::ShowView<UIUseItemFastView>(std::move(request));
}

}  // namespace

void UIHelper::ShowUsePillList(TypePill typePill, FriarPtr friar, float pos_x, float pos_y,
                               ItemDisciple* itemDisciple) {
  if (!friar) return;
  OpenUnlessEmpty(
      {.position = {pos_x, pos_y}, .typePill = typePill, .friar = std::move(friar), .itemDisciple = itemDisciple},
      "没有可用丹药");
}

void UIHelper::ShowUseInjectEquilList(RankGoods rankGoods, float pos_x, float pos_y) {
  OpenUnlessEmpty({.kind = Kind::Equipment, .position = {pos_x, pos_y}, .rankGoods = rankGoods}, "没有可用的宝物");
}

void UIHelper::ShowUseZhenFaList(float pos_x, float pos_y) {
  OpenUnlessEmpty({.kind = Kind::Diagrams, .position = {pos_x, pos_y}}, "没有可用的阵法");
}

SVec2List UIUseItemFastViewParam::Filter() const {
  if (kind == Kind::Pills) return StaticHelper::FilterPillByFrairAndType(typePill, friar);
  return kind == Kind::Equipment ? StaticHelper::FilterEquipByRankGoods(rankGoods) : StaticHelper::FilterZhenFa();
}

// Remembered once, because a pill list moves the content and the next showing has to start from
// the template's place again.
void UIUseItemFastView::OnCreate() { home_ = Ui().transRootContent->AnchoredPosition(); }

void UIUseItemFastView::OnShow() {
  for (const auto& adapter : Ui().uiUseItemFastScrollView) adapter->GetNode()->SetActive(adapter.Get() == &Adapter());
  UpdateList();
  Adapter().List().ScrollToTop();

  contentTransition = Args().position;
  // A button at y = -6 with three entries lifts the anchor by 6, to 0. Five entries would ask for
  // 10 but get 9, which gives 3.
  if (contentTransition.y < kLowButton)
    contentTransition.y += std::min(kRisePerEntry * static_cast<float>(Adapter().Items().size()), kMostRise);
  Ui().transRootContent->SetAnchoredPosition(home_);
  if (Args().kind == Kind::Pills) PlaceAtButton();
}

UseItemFastListAdapter& UIUseItemFastView::Adapter() const {
  // The kind's number is the index, so the controller's adapters must stand in the order of the
  // enum: pills, equipment, diagrams.
  return *Ui().uiUseItemFastScrollView.at(static_cast<size_t>(Args().kind));
}

void UIUseItemFastView::UpdateList() {
  SVec2List stacks = Args().Filter();
  if (stacks.empty()) return Close();
  Adapter().OnDataRetrieved(std::move(stacks));
}

void UIUseItemFastView::PlaceAtButton() {
  Node& root = *Ui().transRootContent;
  // The size read below depends on the rows just bound, so the layout has to be brought up to date
  // first.
  Layout::RebuildNow(ViewObject.Get());
  // The list hangs from its anchor, clear of the button and wholly on the screen.
  const Vector2 size = root.Size();
  const Rect screen = root.Parent()->GetRect();
  Vector2 top = root.Parent()->InverseTransformPoint(contentTransition);
  // The test uses the button's own height, not the raised anchor, so it agrees with the choice
  // made in OnShow.
  top.y += Args().position.y < kLowButton ? Ui().buttonGap : -Ui().buttonGap;
  // For a screen from 0 to 100 and a list 40 wide, x stays within 20 to 80. A list too large for
  // the screen keeps its left and top edges in view.
  top.x = std::max(std::min(top.x, screen.x + screen.width - size.x / 2), screen.x + size.x / 2);
  top.y = std::min(std::max(top.y, screen.y + size.y), screen.y + screen.height);
  root.SetLocalPosition(top);
}

}  // namespace yx
