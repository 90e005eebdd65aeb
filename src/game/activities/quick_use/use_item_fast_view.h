#pragma once

#include <array>

#include "framework/ui/ui.h"
#include "game/activities/quick_use/item_use_cells.h"
#include "game/config/config_enums.h"

namespace yx {

class ItemDisciple;

/// What a quick-use list offers.
struct UIUseItemFastViewParam : UIViewParam {
  enum class Kind { Pills, Equipment, Diagrams };

  Kind kind = Kind::Pills;
  Vector2 position;       ///< Of the button that opened it, in the world. Only a pill list goes there.
  RankGoods rankGoods{};  ///< Of equipment.
  TypePill typePill{};
  FriarPtr friar;                  ///< Who takes the pills.
  Ref<ItemDisciple> itemDisciple;  ///< His row, which is redrawn after each.

  SVec2List Filter() const;
};

class UIUseItemFastController : public UIController {
 public:
  Ref<Node> transRootContent;
  std::array<Ref<UseItemFastListAdapter>, 3> uiUseItemFastScrollView;  ///< One for each kind, with its own rows.
  float buttonGap = 0;                                                 ///< Keeps a pill list off its button.
  WIDGETS(UIController, transRootContent, uiUseItemFastScrollView, buttonGap)
};

/// The short list of stored items that opens beside a button. Open it through `UIHelper`.
class UIUseItemFastView : public UIViewOf<UIUseItemFastController, UIUseItemFastViewParam> {
 public:
  /// Reads the store again, and closes when nothing is left to offer.
  void UpdateList();

  Vector2 contentTransition;  ///< The list's anchor in the world: raised for a button low on the screen.

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  UseItemFastListAdapter& Adapter() const;
  void PlaceAtButton();

  Vector2 home_;  ///< Where the template has the list.
};

}  // namespace yx
