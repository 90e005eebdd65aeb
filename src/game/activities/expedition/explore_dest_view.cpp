/*
 * Lets the player choose the expedition's destination and sums up the party that will go. The
 * choice is the site ID in the sect's idExplore; a tap on a row writes it at once and ShowSites
 * redraws rows and details from it. OK and close therefore only tell the other task screens and
 * put this one away, and closing does not undo a choice.
 */
#include "game/activities/expedition/explore_dest_view.h"

#include <map>

#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "framework/ui/ui_manager.h"
#include "game/activities/expedition/explore_sites.h"
#include "game/activities/tasks/assign_task_master_room_view.h"
#include "game/activities/tasks/assign_task_view.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

template <class Value>
std::string Highlighted(const Value& value) {
  return Format("<color=#459DD0>{0}</color>", value);
}

std::string PartySummary(const FriarList& party) {
  int64_t power = 0;
  // Sorted with the greatest enum value first, which sets the order of realms in the sentence.
  std::map<TypePeriod, int, std::greater<>> headCounts;
  for (const FriarPtr& member : party) {
    power = SaturatingAdd(power, member->GetFightValue());
    // A member without a realm row still counts in the head count and the power, but is missing
    // from the breakdown.
    if (const PeriodDefine* realm = member->GetPeriodDefine()) ++headCounts[realm->typePeriod];
  }
  std::string summary = Format("当前队伍{0}人，", Highlighted(party.size()));
  for (const auto& [realm, count] : headCounts) {
    summary += Format("{0}修士{1}人，", StaticHelper::GetPeriodNameByType(realm), Highlighted(count));
  }
  return summary + "总武力" + Highlighted(StaticHelper::ToShowNumber(power));
}

// Does nothing when the master room's screen is not open.
void TellMasterRoom() {
  if (const auto masterRoom = UIManager::GetSingletonView<UIAssignTaskMasterRoomView>())
    masterRoom->SetSelectDest(true);
}

}  // namespace

void UIExploreDestView::OnShow() {
  ViewObject->SetActive(true);  // The last OK has only hidden it.
  Ui().buttonClose->onClick.SetListener({this, &UIExploreDestView::OnButtonCloseClick});
  Ui().buttonOK->onClick.SetListener({this, &UIExploreDestView::OnButtonOKClick});

  const FriarList& party =
      TaskList(Args().isMasterRoom ? TaskScreen::MasterRoom : TaskScreen::Yearly, TypeTask::TaskExplore);
  Ui().textContent->SetText(PartySummary(party));
  Ui().textSelectFriar->SetText(Format("{0}/{1}", party.size(), Sect().listFriar.size()));
  // Zero means that nothing is chosen yet; the first site is then stored as the choice, not merely
  // displayed.
  if (Sect().idExplore == 0) Sect().idExplore = Tables().Explore.at(0).ID;
  ShowSites();
}

void UIExploreDestView::ShowSites() {
  const std::vector<ExploreDefine>& sites = Tables().Explore;
  Ui().transContentDest->Show<ItemSelectExploreDest>(
      sites.size(), [this](ItemSelectExploreDest& row, int index) { BindSite(row, index); });
  const ExploreDefine* chosen = Tables().GetExploreByID(Sect().idExplore);
  // With an ID that the table lacks, no row is marked and the details keep their former content.
  if (!chosen) return;
  // The pointer's distance from the start of the table is the row number, so the picture here
  // matches the one BindSite gives that row.
  Ui().imgDest->SetSprite(PictureOf(chosen - sites.data()));
  Ui().textDestName->SetText(chosen->Name);
  // The table's description is itself a format string, filled with the site's power.
  Ui().textDestDesc->SetText(Format(chosen->Desc, Highlighted(StaticHelper::ToShowNumber(SitePower(chosen->ID)))));
}

void UIExploreDestView::BindSite(ItemSelectExploreDest& row, size_t index) {
  const ExploreDefine& site = Tables().Explore[index];
  row.textName->SetText(site.Name);
  row.imgSite->SetSprite(PictureOf(index));
  row.bgSelect->SetActive(site.ID == Sect().idExplore);
  // Captures the ID by value, so the tap depends neither on the row's later binding nor on the
  // index.
  row.buttonSelect->onClick.SetListener([this, id = site.ID] {
    Sect().idExplore = id;
    ShowSites();
  });
}

const std::shared_ptr<Sprite>& UIExploreDestView::PictureOf(size_t index) const {
  // Pictures repeat when there are more sites than pictures: with 5 pictures, site 7 gets picture
  // 2. At least one picture is needed, or the remainder divides by zero.
  return Ui().sitePictures[index % Ui().sitePictures.size()];
}

void UIExploreDestView::OnButtonOKClick() {
  // Only OK completes the step on the yearly assignment screen, and only if that screen exists;
  // the master room is told on close as well.
  if (const auto assignment = UIManager::GetSingletonView<UIAssignTaskView>()) assignment->OnTaskExploreFinish();
  TellMasterRoom();
  ViewObject->SetActive(false);
}

void UIExploreDestView::OnButtonCloseClick() {
  TellMasterRoom();
  Close();
}

}  // namespace yx
