#pragma once

#include <vector>

#include "framework/ui/ui.h"
#include "game/activities/items/item_cell.h"
#include "game/config/value_records.h"

namespace yx {

struct UIRewardBarViewParam : UIViewParam {
  std::vector<Vec2> lists;  ///< Item ids and counts.
};

class UIRewardBarController : public UIController {
 public:
  WIDGETS(UIController, btnComfirm, uiRewardBarScrollView)

  Ref<Button> btnComfirm;
  Ref<LootGridAdapter> uiRewardBarScrollView;
};

/// Lists what a redeem code has given.
class UIRewardBarView : public UIViewOf<UIRewardBarController, UIRewardBarViewParam> {
 protected:
  void OnShow() override;
};

}  // namespace yx
