/*
 * Turns taps and holds on quick-use rows into uses of a stored stack. The click and the repeat
 * timer both arrive at Act, which checks the row and calls the subclass's OnButtonItemClick. Pill
 * and equipment rows finish with AfterUse, while a diagram row uses up nothing and redraws the
 * formation screen instead.
 */
#include "game/activities/quick_use/item_use_cells.h"

#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/time/time.h"
#include "game/activities/quick_use/injection_view.h"
#include "game/activities/quick_use/use_item_fast_view.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/model/treasure/zhen_fa_manager.h"
#include "game/sim/disciples/friar_detail_info_view.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {

std::shared_ptr<Injecter> ItemUseEquip::injecter;

namespace {

const ResetAtShutdown kReset(ItemUseEquip::injecter);

constexpr float kRepeatSeconds = 0.2f;
constexpr int kCertain = 100;

Ref<UIUseItemFastView> QuickList() { return UIManager::GetSingletonView<UIUseItemFastView>(); }

// Each test is tied to a different pill type, so at most one toast appears, and a refusal for
// another cause shows none here.
void ExplainRefusal(TypePill type, const Friar& friar) {
  if (type == TypePill::AddXW && friar.xw >= friar.GetLimitUpXW())
    UIHelper::ShowToast("弟子修为已经溢出，不能继续使用丹药");
  if (type == TypePill::UpListRange && friar.chanceBreak >= kCertain)
    UIHelper::ShowToast("弟子突破概率已满，不能继续使用丹药");
  if (type == TypePill::UpPeriod && friar.danyaoChanceBreak >= kCertain)
    UIHelper::ShowToast("弟子升境突破概率已满，不能继续使用丹药");
}

}  // namespace

void ItemUseBase::Awake() { buttonItem->onClick.SetListener({this, &ItemUseBase::Act}); }

void ItemUseBase::UpdateContent(SVec2Ptr stack) {
  item = std::move(stack);
  isPress = false;
  // A recycled row can get a new stack while the finger is still down. Until the next
  // OnPointerDown clears this flag, Act ignores the click that the old press ends in.
  wasRebound_ = true;
  treasureDefine = Tables().GetTreasureByID(item->X);
  ShowItem(treasureDefine);
  RefreshNum();
}

void ItemUseBase::RefreshNum() { txtNum->SetText(std::to_string(item->Y)); }

void ItemUseBase::OnPointerDown(const PointerData& /*pointer*/) {
  CurrTime = kRepeatSeconds;
  isPress = true;
  wasRebound_ = false;
}

// The first repeat waits a full interval, so a short tap acts only through its click. With frames
// of 0.1 s, two frames count 0.2 down to 0 and the third acts.
void ItemUseBase::Update() {
  if (!isPress) return;
  if (CurrTime > 0) {
    CurrTime -= Time::Delta();
    return;
  }
  CurrTime = kRepeatSeconds;
  Act();
}

// Subclasses use the list and the table row without testing them, so both are checked here.
void ItemUseBase::Act() {
  if (!wasRebound_ && treasureDefine && item->Y > 0 && QuickList()) OnButtonItemClick();
}

void ItemUseBase::AfterUse() {
  if (item->Y > 0) return RefreshNum();
  // The press ends before the list is refilled, since UpdateList may close the view or give this
  // row another stack.
  isPress = false;
  QuickList()->UpdateList();
}

void ItemUsePill::OnButtonItemClick() {
  // Both references lead into the open list's arguments, so AfterUse, which may close that list,
  // has to come last.
  const UIUseItemFastViewParam& request = QuickList()->Args();
  const FriarPtr& friar = request.friar;
  if (!Sect().TryDiscipleUseItem(treasureDefine->ID, 1, friar)) return ExplainRefusal(treasureDefine->typePill, *friar);

  if (request.itemDisciple) request.itemDisciple->RefreshWhenUsePill();
  if (const auto detail = UIManager::GetSingletonView<UIFriarDetailInfoView>()) detail->RefreshModityUI(friar);
  if (friar->isMaster) UIHelper::RefreshMainUIInfo();
  if (treasureDefine->typePill == TypePill::UpPeriod)
    UIHelper::ShowToast(Format("当前升大境界提升：{0}%", friar->danyaoChanceBreak));
  AfterUse();
}

void ItemUseEquip::OnButtonItemClick() {
  if (!injecter || !injecter->inject(item)) return;
  injecter->action();
  AfterUse();
}

void ItemUseZhenFa::OnButtonItemClick() {
  if (!ZhenFaManager::Instance().InjectZhenFaToListForUI(item)) return;
  if (auto* formation = dynamic_cast<UIInjectionView*>(UIManager::GetSingletonView("UIZhenFaView").Get())) {
    formation->RefreshInjectInfo();
    formation->RefreshInfo();
  }
}

void ItemUseZhenFaInView::Show() {
  const ZhenFaDefine* diagram = ZhenFaManager::Instance().CurZhenFaTuDefine();
  Icon->SetActive(diagram != nullptr);
  if (diagram) ShowItem(Tables().GetTreasureByID(diagram->ID));
}

}  // namespace yx
