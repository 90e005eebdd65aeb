/*
 * Shows the map of rival sects and the roaming beast, lets the player tap a place, and settles the
 * battle that follows. Opening it sets the background, clones a mark for each place, then nudges
 * the scroll offset so that names are not cut. A tap arrives through Select, which stores the
 * place in the controller and sets the orders beside it. Attack later reads that stored place
 * together with attackType and the squad in tempBattleFriarList. Scrolling runs OnMapMoved, which
 * moves or hides the orders before the edge signs are worked out, because the signs give way to
 * them.
 */
#include "game/activities/world_map/map_view.h"

#include <algorithm>
#include <tuple>

#include "engine/layout/layout.h"
#include "engine/templates/template_registry.h"
#include "engine/ui/screen.h"
#include "framework/ui/view/view_registry.h"
#include "game/activities/formation/zhen_fa_view.h"
#include "game/activities/world_map/item_map.h"
#include "game/activities/world_map/map_attack_view.h"
#include "game/activities/world_map/map_look_view.h"
#include "game/activities/world_map/rivals.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "game/sim/battle/battle_result_view.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/main_screen/men_pai_top_info.h"

namespace yx {
namespace {

constexpr float kOrdersMargin = 16;  ///< Between the orders and the window's edge.
/// Where the orders and their pointer sit above their place, or below its name.
constexpr float kOrdersAbove = 210, kPointerAbove = 128, kOrdersBelow = -254, kPointerBelow = -172;

/// Moves a node from its anchor by no more than it takes to bring all of it inside the window, short of its edges.
void KeepInside(Node* node, const Node* window, float margin) {
  // The node goes back to its anchor before it is measured, so that a shift from an earlier call
  // does not add to this one.
  node->SetAnchoredPosition({});
  const Rect bounds = window->GetRect();
  // Room between the window's near edges and the node, less the margin; negative means the node
  // sticks out on that side.
  const Vector2 before =
      window->InverseTransformPoint(node->WorldCorners()[0]) - Vector2{bounds.x, bounds.y} - Vector2{margin, margin};
  // The margin is taken twice because `before` is already short by one: what remains is the room
  // on the far side less one margin.
  const Vector2 after = window->Size() - before - node->Size() - Vector2{2 * margin, 2 * margin};
  // With 30 too little before and plenty after, the shift is 0 - (-30) = 30; with 20 too little
  // after, it is -20; with room on both sides it is 0.
  const auto shift = [](float roomBefore, float roomAfter) {
    return std::min(roomAfter, 0.f) - std::min(roomBefore, 0.f);
  };
  node->SetAnchoredPosition({shift(before.x, after.x), shift(before.y, after.y)});
}

// Rectangles that merely touch, or share a strip no wider than one unit, do not count as
// overlapping.
bool Overlap(const Rect& one, const Rect& other) {
  const Rect both = one.Intersection(other);
  return both.width > 1 && both.height > 1;
}

}  // namespace

// Lists just the fields that come from the template. The marks, the tapped place and attackType
// are state of the running map and stay out of it.
void UIMapController::Bind(TemplateBinder& binder) {
  UIController::Bind(binder);
  BIND_FIELDS(binder, scrollMap, imgBgMap, itemMapPrefab, itemMonsterPrefab, transRootItem, goRootSelect, selectPointer,
              selectPanel, selectButtons, moreLeft, moreRight, moreUp, moreDown, buttonClose, buttonZhenFa, buttonLook,
              buttonRob, buttonAttack, buttonHandleEmpty, uiMenPaiTopInfoComponent);
}

void UIMapView::OnShow() {
  PastAwake();
  OpenUI();
}

void UIMapView::PastAwake() {
  UIMapController& ui = Ui();
  ui.buttonClose->onClick.SetListener({this, &UIView::CloseSelf});
  ui.buttonZhenFa->onClick.SetListener([] { UIManager::ShowView<UIZhenFaView>(); });
  ui.buttonHandleEmpty->onClick.SetListener({this, &UIMapView::HideSelection});
  ui.buttonLook->onClick.SetListener({this, &UIMapView::OnButtonLookClick});
  ui.buttonRob->onClick.SetListener({this, &UIMapView::OnButtonRobClick});
  ui.buttonAttack->onClick.SetListener({this, &UIMapView::OnButtonAttackClick});
  ui.scrollMap->onValueChanged.SetListener({this, &UIMapView::OnMapMoved});
  // Makes a handler that pans by half a window. The direction is captured by value because it
  // outlives this call, while the window's size is read at the tap and so follows a resize.
  const auto pan = [this](Vector2 towards) {
    return [this, towards] { PanBy(towards * Ui().scrollMap->GetNode()->Size() * 0.5f); };
  };
  // A larger offset moves the content left and up, and so shows what lies right and below.
  ui.moreLeft->onClick.SetListener(pan({-1, 0}));
  ui.moreRight->onClick.SetListener(pan({1, 0}));
  ui.moreUp->onClick.SetListener(pan({0, -1}));
  ui.moreDown->onClick.SetListener(pan({0, 1}));
}

// The order matters: marks must exist before names can be kept whole, and the edge signs come last
// because they depend on both the final offset and the names. An unknown map ID leaves the picture
// and offset as they were.
void UIMapView::OpenUI() {
  UIMapController& ui = Ui();
  HideSelection();
  tempBattleFriarList.clear();
  if (const XianMenMapDefine* map = Tables().GetXianMenMapByID(Sect().curSelectMapID)) {
    ui.imgBgMap->SetSprite(map->Res);
    // `StartPos` shifts the picture from the middle of the window.
    Layout::RebuildNow(ViewObject);
    // X is negated and Y is not. With a StartPos of (100, 50) and a largest offset of (800, 600),
    // the view starts at (400 - 100, 300 + 50) = (300, 350).
    const Vector2 shift{static_cast<float>(-map->StartPos.X), static_cast<float>(map->StartPos.Y)};
    ui.scrollMap->SetOffset(ui.scrollMap->MaxOffset() * 0.5f + shift);
  }
  RefreshTopBar();
  CreateAllXianMen();
  CreateMonsterXianMen();
  KeepNamesWhole();
  ShowEdgeCues(ui.scrollMap->Offset());
}

// Measures the names once at the present offset, then tries other offsets by moving those
// rectangles in arithmetic alone, so the scroll view is set a single time at the end.
void UIMapView::KeepNamesWhole() {
  UIMapController& ui = Ui();
  Layout::RebuildNow(ViewObject);
  std::vector<Rect> names;
  for (const MapMark* mark : ui.transRootItem->GetComponentsInChildren<MapMark>()) {
    if (const Node* name = mark->GetNode()->FindDescendant("plate")) names.push_back(Screen::BoundsOf(name));
  }
  const Node* window = ui.scrollMap->GetNode();
  const Rect seen = Screen::BoundsOf(window);
  // Without names there is nothing to keep whole, and a window without width would make the scale
  // below a division by zero.
  if (names.empty() || window->Size().x <= 0) return;
  // A name is cut when part of it is in the window and part out of it, or so near an edge that it looks so.
  const float pixelsPerUnit = seen.width / window->Size().x, margin = 16 * pixelsPerUnit;
  const Rect inner{seen.x + margin, seen.y + margin, seen.width - 2 * margin, seen.height - 2 * margin};
  // Counts the names cut after a move given in screen pixels. A name wholly outside the window
  // does not count, since nothing of it is seen.
  const auto cut = [&](Vector2 moved) {
    return std::ranges::count_if(names, [&](const Rect& name) {
      const Rect there{name.x + moved.x, name.y + moved.y, name.width, name.height};
      const Rect in = there.Intersection(seen);
      const bool inside =
          there.x >= inner.x && there.y >= inner.y && there.Max().x <= inner.Max().x && there.Max().y <= inner.Max().y;
      return in.width > 0 && in.height > 0 && !inside;
    });
  };
  // The nearest view, within a short reach of the first, that cuts the fewest names. A larger offset moves the
  // content left and up on the screen, whose pixels count upward.
  const Vector2 start = ui.scrollMap->Offset(), most = ui.scrollMap->MaxOffset();
  constexpr float kReach = 360, kStep = 10;
  Vector2 best = start;
  // Costs compare by cut names first and by distance second. The start has distance 0, so a start
  // that cuts nothing is kept.
  std::pair<int64_t, float> bestCost{cut({}), 0};
  // Tries 73 steps on each axis, from -360 to 360. Offsets clamped at the map's edge repeat, which
  // is harmless because a candidate must be strictly better to win.
  for (float dy = -kReach; dy <= kReach; dy += kStep) {
    for (float dx = -kReach; dx <= kReach; dx += kStep) {
      const Vector2 offset{std::clamp(start.x + dx, 0.f, most.x), std::clamp(start.y + dy, 0.f, most.y)};
      const Vector2 shift = offset - start;
      // At 2 pixels per unit, a shift of (30, -20) moves the names by (-60, -40) pixels and has a
      // distance of 50.
      const std::pair<int64_t, float> cost{cut({-shift.x * pixelsPerUnit, shift.y * pixelsPerUnit}),
                                           std::abs(shift.x) + std::abs(shift.y)};
      if (cost < bestCost) std::tie(bestCost, best) = std::pair(cost, offset);
    }
  }
  ui.scrollMap->SetOffset(best);
}

void UIMapView::OnMapMoved(Vector2 offset) {
  UIMapController& ui = Ui();
  // The tapped node stays stored after the orders are hidden, so the root's active state is what
  // tells whether there is a selection.
  if (ui.goRootSelect->IsActive() && ui.nodeCurrClick) {
    // The orders follow their place while any of it is in the window, and stay whole.
    if (Overlap(Screen::BoundsOf(ui.nodeCurrClick), Screen::BoundsOf(ui.scrollMap->GetNode()))) {
      // Keeps the side chosen at the tap, so the orders do not jump between above and below while
      // the map is dragged.
      PlaceOrdersOn(isOrdersBelow_);
    } else {
      HideSelection();
    }
  }
  ShowEdgeCues(offset);
}

// Works from the current screen positions, so it has to run again whenever the offset, the marks
// or the orders change.
void UIMapView::ShowEdgeCues(Vector2 offset) {
  UIMapController& ui = Ui();
  const Vector2 most = ui.scrollMap->MaxOffset();
  // What a sign must not cover: the orders and their pointer, and the places' names, which take taps.
  std::vector<Rect> kept;
  if (ui.goRootSelect->IsActive()) {
    kept.push_back(Screen::BoundsOf(ui.selectButtons));
    kept.push_back(Screen::BoundsOf(ui.selectPointer));
  }
  for (const MapMark* mark : ui.transRootItem->GetComponentsInChildren<MapMark>()) {
    if (const Node* name = mark->GetNode()->FindDescendant("plate")) kept.push_back(Screen::BoundsOf(name));
  }
  // Turns the sign on first and off again if it would cover something kept. A sign with nothing
  // beyond its edge skips the measuring.
  const auto show = [&](Button* sign, bool isMoreThere) {
    sign->SetActive(isMoreThere);
    if (!isMoreThere) return;
    const Rect at = Screen::BoundsOf(sign->GetNode());
    if (std::ranges::any_of(kept, [&](const Rect& rect) { return Overlap(at, rect); })) sign->SetActive(false);
  };
  // One unit of slack hides a sign when only a rounding remainder is left: with a largest offset
  // of 800, the right sign is gone from 799 on.
  show(ui.moreLeft, offset.x > 1);
  show(ui.moreRight, offset.x < most.x - 1);
  show(ui.moreUp, offset.y > 1);
  show(ui.moreDown, offset.y < most.y - 1);
}

void UIMapView::PanBy(Vector2 step) {
  ScrollView& map = *Ui().scrollMap;
  map.SetOffset(map.Offset() + step);
}

void UIMapView::RefreshTopBar() { Ui().uiMenPaiTopInfoComponent->RefreshUIInfo(); }

// Clears every child of the root, an earlier beast among them, so CreateMonsterXianMen has to run
// afterwards.
void UIMapView::CreateAllXianMen() {
  UIMapController& ui = Ui();
  ui.listItemMap.clear();
  // Old marks must be gone at once, because the names are gathered from this root's children while
  // the map is still being opened.
  for (Node* old : ui.transRootItem->Children()) old->DestroyImmediate();
  for (const XianMenDefine* row : UserDataManager::Instance().listXianMenShow) {
    auto* item = Template::Clone(ui.itemMapPrefab, ui.transRootItem)->GetComponent<ItemMap>();
    item->ShowUI(*row, this);
    ui.listItemMap.push_back(item);
  }
}

void UIMapView::CreateMonsterXianMen() {
  const XianMenDefine* beast = RoamingBeast();
  if (!beast || StaticHelper::CheckIsPass()) return;
  UIMapController& ui = Ui();
  ui.MonsterXiamMenItem = Template::Clone(ui.itemMonsterPrefab, ui.transRootItem)->GetComponent<ItemMonsterMap>();
  ui.MonsterXiamMenItem->ShowUI(*beast, this);
}

void UIMapView::CloseMonster(bool isPass) {
  if (isPass && Ui().MonsterXiamMenItem) Ui().MonsterXiamMenItem->GetNode()->Destroy();
}

// Falls back to the beast's mark when no sect has the ID; the beast's own ID is not compared.
void UIMapView::UpdateAttackedXianMen(int idMap) {
  for (const Ref<ItemMap>& item : Ui().listItemMap) {
    if (item->xianMenDefine->ID == idMap) return item->ShowIconLightOut();
  }
  if (Ui().MonsterXiamMenItem) Ui().MonsterXiamMenItem->ShowIconLightOut();
}

// Looking is offered for each place, attacking until it is conquered, and robbing under the same
// condition but not for the beast.
void UIMapView::Select(const ItemMap& item) {
  UIMapController& ui = Ui();
  const XianMenDefine& row = *item.xianMenDefine;
  const bool isRival = !Sect().IsAttackXianMen(row.ID);
  ui.idMapCurrClick = row.ID;
  ui.buttonRob->GetNode()->SetActive(isRival && !IsBeast(row));
  ui.buttonAttack->GetNode()->SetActive(isRival);
  ui.nodeCurrClick = item.GetNode();
  ui.goRootSelect->SetActive(true);
  // Showing or hiding buttons changes the size of the orders, which PlaceOrders measures next.
  Layout::RebuildNow(ViewObject);
  ui.goRootSelect->SetWorldPosition(item.GetNode()->WorldPosition());
  PlaceOrders();
  ShowEdgeCues(ui.scrollMap->Offset());
}

// Both sides are tried for real, and the last call decides where the orders stay. On a tie they go
// back above: 2 covered on each side means above, 2 above and 1 below means below.
void UIMapView::PlaceOrders() {
  const int coveredAbove = PlaceOrdersOn(false);
  if (PlaceOrdersOn(true) >= coveredAbove) PlaceOrdersOn(false);
}

// Stores the side for OnMapMoved to reuse. The pointer is mirrored when below and keeps its place;
// only the buttons are shifted to fit the window.
int UIMapView::PlaceOrdersOn(bool isBelow) {
  UIMapController& ui = Ui();
  isOrdersBelow_ = isBelow;
  ui.selectPanel->SetAnchoredPosition({0, isBelow ? kOrdersBelow : kOrdersAbove});
  ui.selectPointer->SetAnchoredPosition({0, isBelow ? kPointerBelow : kPointerAbove});
  ui.selectPointer->SetLocalScale(Vector2{1, isBelow ? -1.f : 1.f});
  KeepInside(ui.selectButtons, ui.scrollMap->GetNode(), kOrdersMargin);
  const Rect orders = Screen::BoundsOf(ui.selectButtons);
  int covered = 0;
  for (const MapMark* mark : ui.transRootItem->GetComponentsInChildren<MapMark>()) {
    // Each overlap adds 1, so a name weighs as much as the tapped place's picture.
    if (const Node* name = mark->GetNode()->FindDescendant("plate")) covered += Overlap(orders, Screen::BoundsOf(name));
  }
  if (const Node* icon = ui.nodeCurrClick ? ui.nodeCurrClick->FindDescendant("icon") : nullptr) {
    covered += Overlap(orders, Screen::BoundsOf(icon));
  }
  return covered;
}

// Leaves idMapCurrClick alone, since Attack still needs it after the orders are gone. The signs
// are worked out again because the orders may have been holding some back.
void UIMapView::HideSelection() {
  Ui().goRootSelect->SetActive(false);
  ShowEdgeCues(Ui().scrollMap->Offset());
}

void UIMapView::OnButtonLookClick() {
  UIManager::ShowView<UIMapLookView>({.xianMenID = Ui().idMapCurrClick});
  HideSelection();
}

// Reads the tapped ID, so Select must have run before. When both reasons apply, the first one is
// shown.
bool UIMapView::CanMarch() const {
  const char* refusal = nullptr;
  if (StaticHelper::IsGenerateFriaring) {
    refusal = "升仙大会准备中不能操作";
  } else if (!FindRival(Ui().idMapCurrClick)) {
    refusal = "门派数据错误";
  }
  if (refusal) UIHelper::ShowToast(refusal);
  return !refusal;
}

void UIMapView::OnButtonRobClick() {
  if (!CanMarch()) return;
  // Only robbing waits for recovery; an attack on the same sect is still allowed.
  if (IsRecoveringFromRobbery(Ui().idMapCurrClick)) {
    return UIHelper::ShowToast("曾遭劫掠，尚未恢复生机，再次劫掠一无所获");
  }
  // Empties the squad so that one picked for an earlier battle does not march again.
  tempBattleFriarList.clear();
  UIManager::ShowView<UIMapRobView>({.xianMenID = Ui().idMapCurrClick});
  HideSelection();
}

void UIMapView::OnButtonAttackClick() {
  if (!CanMarch()) return;
  tempBattleFriarList.clear();
  UIManager::ShowView<UIMapAttackView>({.xianMenID = Ui().idMapCurrClick});
  HideSelection();
}

void UIMapView::Attack() {
  using enum StaticHelper::BattleResult;
  using enum StaticHelper::eTypeBattle;
  // Leavers are dropped before the check for an empty squad, so a squad that consists only of them
  // is refused.
  Sect().DropLeavers(tempBattleFriarList);
  if (tempBattleFriarList.empty()) return UIHelper::ShowToast("参战人数不能为零");
  const MenPaiPtr rival = FindRival(Ui().idMapCurrClick);
  const XianMenDefine* row = StaticHelper::GetXianMenByID(Ui().idMapCurrClick);
  if (!rival || !row) return UIHelper::ShowToast("仙门数据异常");

  const bool isRob = Ui().attackType == UIMapController::kRob;
  // The cast keeps the fraction: 30 percent gives 0.3, where integer division would give 0.
  const float factor = isRob ? static_cast<float>(Tuning().menpaiRobPercent) / 100 : 1;
  std::vector<Vec2> loot;
  const StaticHelper::BattleInfo info = StaticHelper::HandleBattle(
      isRob ? MapRob : MapAttack, *rival, factor, isRob ? row->RobGet : row->AttackGet, tempBattleFriarList, loot);
  UIManager::ShowView<UIBattleResultView>({._arrayList = {info, loot, isRob ? "掠夺" : "攻打", row->ID}});

  // Everything below depends on the outcome. A defeat records nothing, a won robbery records its
  // month, and a won attack records a conquest.
  const bool isWon = info.result == NoHurtWin || info.result == NormalWin;
  if (isWon && isRob) Sect().UpdateBeRobMonth(rival->idMenPai);
  if (isWon && !isRob) RecordConquest(*row);
  RefreshTopBar();
  UIHelper::RefreshMainUIInfo();
}

// Beasts and sects are recorded by separate calls. The mark is updated last, so it changes only
// once the conquest is stored.
void UIMapView::RecordConquest(const XianMenDefine& row) {
  MenPai& sect = Sect();
  if (IsBeast(row)) {
    sect.isLookMonsterTip = true;
    sect.AddMonster(row.ID, sect.Month);
  } else {
    sect.AddXianMen(row.ID, sect.Month);
  }
  sect.CheckIsRemovePeriodLimitTips();
  UpdateAttackedXianMen(row.ID);
}

// Lets code that does not hold the map view start the battle. Nothing happens when the map is not
// open or has no controller.
void StaticHelper::DoAttackXianMen() {
  if (const auto map = UIManager::GetSingletonView<UIMapView>(); map && map->Controller) map->Attack();
}

// Each component and view goes by its own class name; the four dialogs are registered along with
// the map.
void RegisterWorldMapTypes() {
  RegisterComponent<MapMark>("MapMark");
  RegisterComponent<ItemMap>("ItemMap");
  RegisterComponent<ItemMonsterMap>("ItemMonsterMap");
  RegisterView<UIMapView>("UIMapView");
  RegisterView<UIMapLookView>("UIMapLookView");
  RegisterView<UIMapAttackView>("UIMapAttackView");
  RegisterView<UIMapAttackSecondView>("UIMapAttackSecondView");
  RegisterView<UIMapRobView>("UIMapRobView");
}

}  // namespace yx
