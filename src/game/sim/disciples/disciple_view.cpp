/*
 * Shows a list of disciples through two filter pages and lets the player mark some of them. The
 * tabs and the sort order decide which disciples are shown, while the marks sit on the disciples
 * themselves, so the button, the slider and the cells all work on the same state. A change of
 * filter or order goes through ShowCurContent, which rebuilds the shown list; a change of marks
 * redraws the visible cells and then the counts. RefreshFilterTrigger must load the pages before
 * the first ShowCurContent.
 */
#include "game/sim/disciples/disciple_view.h"

#include <cmath>

#include "engine/core/format.h"
#include "framework/services/audio/audio_manager.h"
#include "game/model/tables.h"
#include "game/sim/disciples/sort_show_list_view.h"

namespace yx {
namespace {

constexpr std::string_view kFirstTabTag = "Tag1";

const char* TitleOf(ShowDiscipleType type) {
  switch (type) {
    case ShowDiscipleType::Give:
      return "赐予灵宝";
    case ShowDiscipleType::AttackSelect:
    case ShowDiscipleType::SpySelect:
      return "挑选弟子";
    case ShowDiscipleType::LayOff:
      return "遣散弟子";
    default:
      return "弟子";
  }
}

}  // namespace

void UIDiscipleView::Open(ShowDiscipleType type, FriarList friars) {
  UIManager::ShowView<UIDiscipleView>({.arrayList = {type, std::move(friars), false}});
}

void UIDiscipleView::OnShow() {
  PastAwake();
  UIDiscipleController& ui = Ui();
  ui.kShowDiscipleType = Args().arrayList.Get(0, ShowDiscipleType::Show);
  ui.kFriarList = Args().arrayList.Get<FriarList>(1);
  // Each opening starts on the first page, and the index has to agree with the tab turned on
  // below, because ShowCurContent picks the page by it.
  ui.curTabIndex = 0;
  ui.tabGroup->TurnTabOn(kFirstTabTag);
  RefreshFilterTrigger();
  ShowCurContent();
}

void UIDiscipleView::OnClose() {
  UIView::OnClose();
  // Only the shown list is emptied here; kFriarList is replaced at the next opening.
  Ui().tempListFriar.clear();
}

void UIDiscipleView::PastAwake() {
  UIDiscipleController& ui = Ui();
  ui.closeBtn->onClick.SetListener({this, &UIView::CloseSelf});
  ui.btnAllSelect->onClick.SetListener({this, &UIDiscipleView::OnSelectAll});
  ui.btnSure->onClick.SetListener({this, &UIDiscipleView::OnSureClick});
  ui.btnTips->onClick.SetListener({this, &UIDiscipleView::OnTipsClick});
  ui.btnSelectSort->onClick.SetListener({this, &UIDiscipleView::OnSelectSortClick});
  ui.sliderSelect->onValueChanged.SetListener({this, &UIDiscipleView::OnSliderValueChangedChange});
  ui.tabGroup->AddTabsClickEvent({this, &UIDiscipleView::OnTabClick});
  for (DisciplePage* page : ui.kDisciplePages) page->onTabChosen = {this, &UIDiscipleView::OnPageTabChosen};
}

void UIDiscipleView::RefreshFilterTrigger() {
  UIDiscipleController& ui = Ui();
  const ShowDiscipleType mode = ui.kShowDiscipleType;
  const bool isSpying = mode == ShowDiscipleType::SpySelect;
  ui.title->SetText(TitleOf(mode));
  ui.kSelectObj->SetActive(IsPicking(mode));
  ui.btnTips->SetActive(isSpying);
  ui.objTips->SetActive(isSpying || mode == ShowDiscipleType::AttackSelect);
  ui.objTips->SetText(isSpying ? Tuning().discipleSpyInfo : Tuning().discipleAttackInfo);
  // Marks outlive a list, as they are kept on the disciples, so picking starts by clearing them
  // all. OnTabClick comes through here too, which means that switching pages also drops the picks
  // made so far.
  if (IsPicking(mode)) {
    SetSelectAll(false);
    FriarHelper::SelectAll(ui.kFriarList, false);
  }

  // Each page is narrowed by the tab that was last chosen on the other.
  const std::array kinds = {DisciplePageType::Period,
                            mode == ShowDiscipleType::Show ? DisciplePageType::Task : DisciplePageType::Root};
  for (size_t page = 0; page < kinds.size(); ++page) {
    // With two pages, 1 - page is the other one. If the root page was left on tab 2, the realm
    // page gets only the disciples of that tab, and its head counts cover just those.
    const DisciplePageType own = kinds[page], other = kinds[1 - page];
    ui.kDisciplePages[page]->InitPanel(DisciplePage::Narrow(ui.kFriarList, other, RememberedTab(other)), own,
                                       RememberedTab(own));
    ui.txtTabs[page]->SetText(ui.kDisciplePages[page]->Header());
  }
}

// The remembered enums are used as tab numbers, so their zero value, which they start with, stands
// for the tab with everybody.
int UIDiscipleView::RememberedTab(DisciplePageType type) const {
  if (type == DisciplePageType::Period) return static_cast<int>(Ui().currTabPeriodType);
  if (type == DisciplePageType::Task) return static_cast<int>(Ui().currTabTaskType);
  return static_cast<int>(Ui().currTabCleverRootType);
}

void UIDiscipleView::OnPageTabChosen(DisciplePageType type, int tab) {
  UIDiscipleController& ui = Ui();
  if (type == DisciplePageType::Period) ui.currTabPeriodType = static_cast<StaticHelper::TabPeriodType>(tab);
  if (type == DisciplePageType::Task) ui.currTabTaskType = static_cast<StaticHelper::TabTaskType>(tab);
  if (type == DisciplePageType::Root) ui.currTabCleverRootType = static_cast<StaticHelper::TabCleverRootType>(tab);
  // Only the open page's caption is renewed. The other page keeps its old list until OnTabClick
  // calls RefreshFilterTrigger, which narrows it by the tab chosen here.
  ui.txtTabs[ui.curTabIndex]->SetText(ui.kDisciplePages[ui.curTabIndex]->Header());
  ShowCurContent();
}

void UIDiscipleView::OnTabClick(Tab* tab, const PointerData& /*pointer*/) {
  const int index = tab->m_Tag == kFirstTabTag ? 0 : 1;
  if (index == Ui().curTabIndex) return;
  AudioManager::PlayEffect("buttonClick");
  Ui().curTabIndex = index;
  RefreshFilterTrigger();
  ShowCurContent();
}

void UIDiscipleView::ShowCurContent() {
  ShowContent(Ui().kDisciplePages[Ui().curTabIndex]->CurSelectList(Ui().sortFriarType));
}

void UIDiscipleView::ShowContent(FriarList friars) {
  UIDiscipleController& ui = Ui();
  ui.tempListFriar = std::move(friars);
  ui.discipleListAdapter->OnDataRetrieved(ui.tempListFriar);
  // A value left outside the new range would be reported as the player's.
  ui.sliderSelect->SetValueWithoutNotify(0);
  // One step of the slider is one disciple: with 8 shown it runs from 0 to 8.
  ui.sliderSelect->SetMaxValue(static_cast<float>(ui.tempListFriar.size()));
  RefreshSelectInfo(true);
}

void UIDiscipleView::RefreshSelectInfo(bool updateSlider) {
  UIDiscipleController& ui = Ui();
  const int selected = FriarHelper::CountSelected(ui.tempListFriar);
  if (ui.kShowDiscipleType != ShowDiscipleType::SpySelect) {
    // An empty list does not count as fully selected: 0 of 0 keeps the caption 全选, while 5 of 5
    // turns it to 取消全选.
    SetSelectAll(selected > 0 && selected == std::ssize(ui.tempListFriar));
  }
  // The total covers the whole list, the slider's number only what the tabs let through. With 3
  // marked among 20, one of them in view, the texts read 3/20 and 1.
  ui.txtTotal->SetText(Format("{0}/{1}", FriarHelper::CountSelected(ui.kFriarList), ui.kFriarList.size()));
  ui.txtSlider->SetText(std::to_string(selected));
  // Skipped when the slider itself caused the change, so that the rounded count is not written
  // back over the position the player is dragging to.
  if (updateSlider) ui.sliderSelect->SetValueWithoutNotify(static_cast<float>(selected));
}

void UIDiscipleView::SetSelectAll(bool isSelectAll) {
  Ui().isSelectAll = isSelectAll;
  Ui().txtAllSelect->SetText(isSelectAll ? "取消全选" : "全选");
}

void UIDiscipleView::OnSelectAll() {
  SetSelectAll(!Ui().isSelectAll);
  // Works on the shown disciples only, so marks under other tabs stay as they are.
  FriarHelper::SelectAll(Ui().tempListFriar, Ui().isSelectAll);
  RedrawMarks();
  RefreshSelectInfo(true);
}

void UIDiscipleView::OnSliderValueChangedChange(float value) {
  // Rounding up makes a slight pull count: 0.2 asks for 1 disciple and 2.1 for 3, and only 0 asks
  // for none.
  FriarHelper::SelectCount(Ui().tempListFriar, static_cast<int>(std::ceil(value)));
  RedrawMarks();
  RefreshSelectInfo(false);
}

void UIDiscipleView::RedrawMarks() {
  // Cells hold no marks of their own; each one on screen reads its disciple's mark again.
  for (ItemDisciple* cell : Ui().discipleListAdapter->VisibleCells()) cell->UpdateSelectStatus();
}

void UIDiscipleView::OnSelectSortClick() {
  UIManager::ShowView<UISortShowListView>({._arrayList = {Ui().sortFriarType, {this, &UIDiscipleView::SortFriarList}}});
}

void UIDiscipleView::SortFriarList(SortFriarType type) {
  // Stored first because ShowCurContent sorts by it. It also stays in force for later tab changes.
  Ui().sortFriarType = type;
  Ui().txtSortInfo->SetText(FriarHelper::SortCaption(type));
  ShowCurContent();
}

void UIDiscipleView::OnTipsClick() { ShowPop("刺探规则", Tuning().ExplainSpy); }

}  // namespace yx
