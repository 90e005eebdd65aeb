#pragma once

#include "framework/ui/view/ui_view.h"
#include "game/activities/picking/filter_tabs.h"
#include "game/activities/picking/friar_picker.h"

namespace yx {

class UIMemberMeetingController : public FriarPicker {
 public:
  WIDGETS(FriarPicker, tabGroup)

  Ref<FilterTabs> tabGroup;

 protected:
  FriarList& Picked() const override;
  size_t Total() const override { return StaticHelper::listNewFriar.size(); }
  void AdjustRow(ItemNewFriar& row, const Friar& friar) const override;
};

/// This year's candidates, for the master to pick by hand. Closing it keeps the ticks and leaves the meeting open.
class UIMemberMeetingView : public UIViewOf<UIMemberMeetingController> {
 protected:
  void OnShow() override;

 private:
  void ShowContent(int tab);
  void OnButtonConfirmClick();
};

}  // namespace yx
