/*
 * Keeps three things in step: the tick on each disciple, the picked list that a subclass supplies,
 * and what the rows and captions show. A tap on a row or on the select-all button changes ticks
 * first, then calls ApplyTicks, which updates the picked list and ends in Refresh.
 */
#include "game/activities/picking/friar_picker.h"

#include <unordered_set>

#include "engine/core/format.h"
#include "framework/ui/ui_manager.h"
#include "game/sim/helpers/friar_helper.h"
#include "game/sim/main_screen/main_component.h"

namespace yx {

UIMainComponent& WorkingLists() {
  const Ref<UIView> mainView = UIManager::GetSingletonView("UIMainView");
  if (!mainView) throw std::logic_error("disciples can be picked only while the main screen is open");
  return static_cast<UIMainComponent&>(*mainView->Controller);
}

void FriarPicker::ShowFriars(FriarList friars) {
  listFilter = std::move(friars);
  Refresh();
  listFriars->ScrollToTop();
}

// Works by id. If 3 and 5 are picked and the call brings 5 unticked and 8 ticked, 8 is appended
// and the final erase drops 5, leaving 3, 8. OnUnpicked runs while its disciple is still in the
// picked list.
void FriarPicker::ApplyTicks(const FriarList& friars) {
  FriarList& picked = Picked();
  std::unordered_set<int> pickedIds;
  for (const FriarPtr& friar : picked) pickedIds.insert(friar->id);
  for (const FriarPtr& friar : friars) {
    if (friar->isSelected) {
      if (pickedIds.insert(friar->id).second) picked.push_back(friar);
    } else if (pickedIds.erase(friar->id) > 0) {
      OnUnpicked(*friar);
    }
  }
  std::erase_if(picked, [&pickedIds](const FriarPtr& friar) { return !pickedIds.contains(friar->id); });
  Refresh();
}

void FriarPicker::Refresh() {
  listFriars->Show<ItemNewFriar>(listFilter.size(), [this](ItemNewFriar& row, int i) { BindRow(row, listFilter[i]); });
  const bool isClickAllSelected = std::cmp_less(FriarHelper::CountSelected(listFilter), listFilter.size());
  textSelectOrUnSelect->SetText(isClickAllSelected ? "全选" : "全不选");
  // The captured flag matches the caption just set, because each Refresh installs both anew.
  buttonSelect->onClick.SetListener([this, isClickAllSelected] {
    FriarHelper::SelectAll(listFilter, isClickAllSelected);
    ApplyTicks(listFilter);
  });
  textSelectPerson->SetText(Format("{0}/{1}", Picked().size(), Total()));
  onRefreshed();
}

void FriarPicker::BindRow(ItemNewFriar& row, const FriarPtr& friar) {
  row.ShowFriar(friar);
  AdjustRow(row, *friar);
  row.btnClick->onClick.SetListener([this, friar] {
    friar->isSelected = !friar->isSelected;
    ApplyTicks({friar});
  });
}

}  // namespace yx
