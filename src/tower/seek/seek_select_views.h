#pragma once

#include <string>
#include <vector>

#include "cloud/protocol/web_tower_records.h"
#include "engine/figure/figure.h"
#include "tower/hub/tower_top_info_view.h"

namespace yx {

/// The card of a tower that may be attacked or robbed. It does not tell how rich the tower is: that is the gamble.
class ItemSeekSelect : public Component {
 public:
  void ShowUI(web::SeekType type, const web::TowerSeekData& candidate, Action<web::TowerSeekData> seekAction);

  Ref<Button> btnClick;
  Ref<Image> imgTowerTop, imgIcon;
  Ref<Text> txtTowerName;
  Ref<Node> objAttack, objRob;
  WIDGETS(Component, btnClick, imgTowerTop, imgIcon, txtTowerName, objAttack, objRob)
};

struct UISeekSelectViewParam : UIViewParam {
  std::vector<web::TowerSeekData> towerSeekDataList;
};

class UISeekSelectAttackController : public UITowerTopInfoBase {
 public:
  /// Opens the top bar and fills a card for each candidate, as far as the cards go.
  void ShowCandidates(web::SeekType type, const std::vector<web::TowerSeekData>& candidates,
                      const Action<web::TowerSeekData>& onPick);

  std::vector<Ref<ItemSeekSelect>> cards;
  WIDGETS(UITowerTopInfoBase, cards)
};

class UISeekSelectRobController : public UISeekSelectAttackController {
 public:
  Ref<Node> my_Mask;
  Ref<Figure> seekCoin;
  WIDGETS(UISeekSelectAttackController, my_Mask, seekCoin)
};

/// Asks which tower to attack. The manager waits for the answer, so there is no other way out.
class UISeekSelectAttackView : public UIViewOf<UISeekSelectAttackController, UISeekSelectViewParam> {
 protected:
  void OnShow() override;
};

/// Asks which tower to rob, and stays to show how the theft went.
class UISeekSelectRobView : public UIViewOf<UISeekSelectRobController, UISeekSelectViewParam> {
 protected:
  void OnShow() override;

 private:
  void PlayResult(bool isMax, int coin, const std::string& userId);
  void OnReportFailed();
};

}  // namespace yx
