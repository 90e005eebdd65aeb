#pragma once

#include <string>

#include "engine/widgets/input_field.h"
#include "framework/ui/ui.h"
#include "game/activities/items/item_cell.h"
#include "game/config/config_enums.h"
#include "game/model/sect/sect_types.h"

namespace yx {

struct UIUseItemViewParam : UIViewParam {
  SVec2Ptr _sVec2;  ///< The stack that the pop-up is about.
};

/// The widgets of `<itemdialog>`.
class UIItemController : public UIController {
 public:
  Ref<ItemCell> itemCell;
  Ref<Text> txtDesc, txtNum;
  Ref<InputField> ifNum;
  Ref<Button> btnClose, btn10Click, btn100Click, btnAllClick, btnSellClick;
  WIDGETS(UIController, itemCell, txtDesc, txtNum, ifNum, btnClose, btn10Click, btn100Click, btnAllClick, btnSellClick)
};

/// Base of the pop-ups about one stack: it shows the item, lets the player choose an amount, and sells that many.
class UIItemView : public UIViewOf<UIItemController, UIUseItemViewParam> {
 public:
  /// Keeps it between 1 and the stack's count.
  void SetUseItemNum(int amount);

 protected:
  /// Overrides call the base first.
  void OnShow() override;
  virtual void OnClickBtnSell();
  /// Redraws the screen underneath: the store house, unless overridden.
  virtual void RefreshCurPage();

  void SellFrom(SVec2List& stacks);
  /// Closes the pop-up after something was done with the stack. An empty toast is not shown.
  void Finish(const std::string& toast);

  const TreasureDefine* treasureDefine = nullptr;
  int itemId = 0;
  int itemNum = 0;        ///< The stack's count when the pop-up opened.
  int setUseItemNum = 1;  ///< The chosen amount.

 private:
  void DoAwake();
  void InitPanel(int ID, int num);
  void OnInputEditEnd(std::string text);
};

/// An item pop-up whose controller has further widgets.
template <std::derived_from<UIItemController> C>
class UIItemViewOf : public UIItemView {
 public:
  using ControllerType = C;

  C& Ui() const { return static_cast<C&>(UIItemView::Ui()); }
};

}  // namespace yx
