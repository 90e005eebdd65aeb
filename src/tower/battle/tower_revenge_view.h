#pragma once

#include "engine/widgets/recycling_list.h"
#include "framework/ui/ui.h"
#include "game/model/tower/tower_records.h"

namespace yx {

/// The row of one attack that the tower suffered.
class ItemAttackInfo : public Component {
 public:
  void UpdateContent(const web::AttackInfo& attackInfo);

  Ref<Image> imgIcon;
  Ref<Text> txtName, txtRevengeInfo, txtVedioRevengeInfo, txtInfo;
  Ref<Node> objVedio;
  Ref<Button> btnRevenge, btnDetailBattleInfo;
  WIDGETS(Component, imgIcon, txtName, txtRevengeInfo, txtVedioRevengeInfo, txtInfo, objVedio, btnRevenge,
          btnDetailBattleInfo)
};

class UITowerRevengeController : public UIController {
 public:
  Ref<Button> closeBtn;
  Ref<RecyclingList> uiTowerRevengeScrollView;
  WIDGETS(UIController, closeBtn, uiTowerRevengeScrollView)
};

/// The attacks on the player's tower. Each allows one revenge, and more after one video.
/// The actions carry their attack with them, since a row may show another by the time they end.
class UITowerRevengeView : public UIViewOf<UITowerRevengeController> {
 protected:
  void OnShow() override;

 private:
  void OnRevengeTapped(const web::AttackInfo& attack);
  Task<> DoRevenge(web::AttackInfo attack);

  bool isRevenging = false;
};

}  // namespace yx
