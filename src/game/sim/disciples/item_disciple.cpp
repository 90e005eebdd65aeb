/*
 * Fills one row of the disciple list and routes its taps by the list's mode. UpdateContent puts a
 * friar in the row, then SetType takes the mode from the open UIDiscipleView and settles which
 * buttons, marks and mask show. A later tap reads that stored mode to toggle a selection or hand
 * over an item. The pill, injury and header buttons open windows of their own.
 */
#include "game/sim/disciples/item_disciple.h"

#include "engine/core/format.h"
#include "game/activities/items/use_item_view.h"
#include "game/model/tables.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/disciples/friar_detail_info_view.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {
namespace {

// strengthLeft is a fraction: 0.125 reaches the pattern as the text "12.5", with the months as the
// second argument.
void ExplainInjury(const char* title, const std::string& pattern, float strengthLeft, int months) {
  ShowPop(title, Format(pattern, Format("{0:.7g}", strengthLeft * 100), months));
}

}  // namespace

void ItemDisciple::Bind(TemplateBinder& binder) {
  FriarCell::Bind(binder);
  BIND_FIELDS(binder, objMask, objGive, objSelectPar, btnClick, btnHurt, buttonXWUsePill, buttonAgeUsePill,
              buttonHeader, kButtonEffect);
  btnClick->onClick.SetListener({this, &ItemDisciple::OnClick});
  btnHurt->onClick.SetListener({this, &ItemDisciple::OnHurtClick});
  buttonXWUsePill->onClick.SetListener([this] { OfferPills(*buttonXWUsePill, TypePill::AddXW); });
  buttonAgeUsePill->onClick.SetListener([this] { OfferPills(*buttonAgeUsePill, TypePill::UpLimitLife); });
  buttonHeader->onClick.SetListener([this] { Spawn(this, ShowDetail()); });
}

void ItemDisciple::UpdateContent(FriarPtr friar) {
  // The friar goes in first because SetType ends in SetMask, which tests fFriar.
  ShowFriar(std::move(friar));
  if (const auto list = UIManager::GetSingletonView<UIDiscipleView>()) SetType(list->GetShowDiscipleType());
}

void ItemDisciple::RefreshWhenUsePill() {
  txtAge->SetText(AgeText(*fFriar));
  txtXiuwei->SetText(XiuweiText(*fFriar));
}

void ItemDisciple::SetType(ShowDiscipleType type) {
  kShowDiscipleType = type;
  const bool isViewing = type == ShowDiscipleType::Show;
  buttonXWUsePill->SetActive(isViewing);
  buttonAgeUsePill->SetActive(isViewing);
  buttonHeader->SetActive(isViewing);
  // OnClick has no action in Show mode, so the row gives no pressed feedback there.
  kButtonEffect->SetEnabled(!isViewing);
  btnClick->pressedLook = !isViewing;
  objGive->SetActive(type == ShowDiscipleType::Give);
  objSelectPar->SetActive(IsPicking(type));
  SetMask();
}

void ItemDisciple::SetMask() {
  const auto item =
      kShowDiscipleType == ShowDiscipleType::Give ? UIManager::GetSingletonView<UIUseItemView>() : nullptr;
  // The item view is null outside Give mode or while it is closed, and the mask is then hidden.
  objMask->SetActive(item && !item->CheckIsCanUse(fFriar, false));
}

void ItemDisciple::OnClick() {
  if (!fFriar) return;
  if (IsPicking(kShowDiscipleType)) {
    // The mark sits on the friar and not on the row, so it outlives recycling, and FriarHelper
    // counts the same flag.
    fFriar->isSelected = !fFriar->isSelected;
    UpdateSelectStatus();
    if (const auto list = UIManager::GetSingletonView<UIDiscipleView>()) list->RefreshSelectInfo(true);
  } else if (kShowDiscipleType == ShowDiscipleType::Give) {
    if (const auto item = UIManager::GetSingletonView<UIUseItemView>()) item->GiveFriar(FriarPtr(fFriar));
  }
}

// Degrees other than light and heavy open nothing.
void ItemDisciple::OnHurtClick() {
  const VerticalDefine& rules = Tuning();
  const DegreeOfFriar degree = fFriar->GetDegreeOfFriar();
  if (degree == DegreeOfFriar::Light) {
    ExplainInjury("轻伤", rules.hurtLightTipsContent, rules.hurtLightXiuWeiPer, rules.hurtLightLastTime);
  } else if (degree == DegreeOfFriar::Weight) {
    ExplainInjury("重伤", rules.hurtWeightTipsContent, rules.hurtWeightXiuWeiPer, rules.hurtWeightLastTime);
  }
}

Task<> ItemDisciple::ShowDetail() {
  // The row is handed over only after the view has opened, and not if none comes back.
  if (const auto detail = co_await UIManager::OpenView<UIFriarDetailInfoView>()) detail->SetItemDisciple(this);
}

void ItemDisciple::OfferPills(const Button& button, TypePill typePill) {
  const Vector2 place = button.GetNode()->WorldPosition();
  UIHelper::ShowUsePillList(typePill, fFriar, place.x, place.y, this);
}

}  // namespace yx
