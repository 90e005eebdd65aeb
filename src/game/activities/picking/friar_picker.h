#pragma once

#include "engine/widgets/recycling_list.h"
#include "framework/ui/view/ui_controller.h"
#include "game/sim/disciples/friar_cell.h"

namespace yx {

class UIMainComponent;

/// A disciple whom a tap ticks or unticks.
class ItemNewFriar : public FriarCell {
 public:
  WIDGETS(FriarCell, btnClick)

  Ref<Button> btnClick;
};

/// Base of the controllers of screens on which disciples are ticked, one by one or all that are listed at once. The
/// tick is `Friar::isSelected`; those who have it are kept in a list of the main screen, which outlives this one.
class FriarPicker : public UIController {
 public:
  WIDGETS(UIController, buttonClose, buttonConfirm, buttonSelect, textSelectOrUnSelect, textSelectPerson, listFriars)

  Ref<Button> buttonClose, buttonConfirm;
  FriarList listFilter;  ///< Those on display.
  Action<> onRefreshed;

  void ShowFriars(FriarList friars);
  /// Carries the ticks of these disciples over to the picked list, and redraws.
  void ApplyTicks(const FriarList& friars);

 protected:
  /// In the order of ticking.
  virtual FriarList& Picked() const = 0;
  /// What the count of the picked is shown against.
  virtual size_t Total() const = 0;
  /// Rewrites what this screen shows otherwise than a plain disciple row.
  virtual void AdjustRow(ItemNewFriar& row, const Friar& friar) const = 0;
  virtual void OnUnpicked(Friar& friar) {}

 private:
  void Refresh();
  void BindRow(ItemNewFriar& row, const FriarPtr& friar);

  Ref<Button> buttonSelect;
  Ref<Text> textSelectOrUnSelect, textSelectPerson;
  Ref<RecyclingList> listFriars;
};

/// The controller of the main screen, which must be open.
UIMainComponent& WorkingLists();

}  // namespace yx
