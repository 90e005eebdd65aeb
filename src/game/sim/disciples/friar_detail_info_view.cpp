/*
 * Shows one disciple's full details, with buttons for pills and a grid of carried items.
 * SetItemDisciple supplies the row that was tapped and draws everything from its disciple; closing
 * lets go of both. RefreshModityUI and ShowTreasure can be called again by themselves to redraw
 * just the figures or the grid.
 */
#include "game/sim/disciples/friar_detail_info_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/activities/items/cancel_item_view.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/helpers/friar_helper.h"

namespace yx {
namespace {

constexpr size_t kGridColumns = 4;
constexpr size_t kFewestPlaces = 12;

}  // namespace

void ItemEquipFriarDetailInfoComponent::UpdateContent(SVec2Ptr entry) {
  item = std::move(entry);
  btnClick->onClick.SetListener({this, &ItemEquipFriarDetailInfoComponent::OnClick});
  // A null entry and an id without a table row both show the empty face. The texts are then left
  // alone, because goHaveInfo is hidden.
  const TreasureDefine* row = item ? Tables().GetTreasureByID(item->X) : nullptr;
  goBgNoInfo->SetActive(!row);
  goHaveInfo->SetActive(row);
  if (!row) return;
  ShowItem(row);
  // A single item shows no number; the count appears from 2 up.
  txtNum->SetActive(item->Y > 1);
  txtNum->SetText(StaticHelper::ToShowNumber(item->Y));
}

void ItemEquipFriarDetailInfoComponent::OnClick() {
  if (item) UIManager::ShowView<UICancelItemView>({._sVec2 = item});
}

void UIFriarDetailInfoView::OnShow() {
  const auto offersPills = [this](Button* button, TypePill typePill) {
    button->onClick.SetListener([=, this] {
      // The row is looked up at the time of the tap, not when the listener is set, because
      // SetItemDisciple can change it and OnClose clears it.
      if (Ui().itemDisciple) Ui().itemDisciple->OfferPills(*button, typePill);
    });
  };
  Ui().buttonClose->onClick.SetListener({this, &UIView::CloseSelf});
  offersPills(Ui().buttonAgeAddPill, TypePill::UpLimitLife);
  offersPills(Ui().buttonXWAddPill, TypePill::AddXW);
  offersPills(Ui().buttonBreakAddPill, TypePill::UpPeriod);
}

void UIFriarDetailInfoView::OnClose() {
  UIView::OnClose();
  friar_ = nullptr;
  Ui().itemDisciple = nullptr;
}

void UIFriarDetailInfoView::SetItemDisciple(ItemDisciple* itemDisciple) {
  Ui().itemDisciple = itemDisciple;
  // Has to be set before the two calls below: ShowUI reads friar_ without a test, and ShowTreasure
  // returns early when it is null.
  friar_ = itemDisciple->fFriar;
  ShowUI();
  ShowTreasure();
  Ui().uiFriarDetailInfoScrollView->List().ScrollToTop();
}

void UIFriarDetailInfoView::ShowUI() {
  UIFriarDetailInfoController& ui = Ui();
  ui.portrait->Show(*friar_);
  ui.textName->SetText(friar_->name);
  ui.textPeriod->SetText(FriarCell::PeriodText(*friar_));
  ui.textTask->SetText(FriarHelper::TaskName(friar_->taskType));
  ui.textCleverRoot->SetText(FriarCell::RootText(*friar_));
  ui.textGen->SetText(FriarCell::GenerationText(*friar_));
  RefreshModityUI(friar_);
}

void UIFriarDetailInfoView::RefreshModityUI(const FriarPtr& fFriar) {
  UIFriarDetailInfoController& ui = Ui();
  ui.textXW->SetText(FriarCell::XiuweiText(*fFriar));
  ui.textAge->SetText(FriarCell::AgeText(*fFriar));
  ui.textBreak->SetText(Format("{0}%", fFriar->GetChanceBreak()));
  ui.textFight->SetText(StaticHelper::ToShowNumber(fFriar->GetFightValue()));
  ui.textHurt->SetText(fFriar->GetHurtDesc());
}

void UIFriarDetailInfoView::ShowTreasure() {
  if (!friar_) return;
  // Whole rows, with at least one place to spare.
  SVec2List places = friar_->listTreasure;
  // Padding goes into a copy, so the disciple's own list keeps its length, and the added places
  // are null. With 5 items, (5 / 4 + 1) * 4 is 8 and the minimum of 12 wins; 12 items give 16,
  // since a full grid gets another row.
  places.resize(std::max((places.size() / kGridColumns + 1) * kGridColumns, kFewestPlaces));
  Ui().uiFriarDetailInfoScrollView->OnDataRetrieved(std::move(places));
}

}  // namespace yx
