#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/static_helper.h"
#include "game/sim/battle/battle_process_view.h"

namespace yx {

class UIBattleResultController : public UIController {
 public:
  Ref<Image> imgIcon;
  std::vector<std::shared_ptr<Sprite>> kSprites;  ///< Victory, then defeat.
  Ref<Text> txtTitle, result, txtDesc;
  Ref<Button> btnClose, btnSure;
  WIDGETS(UIController, imgIcon, kSprites, txtTitle, result, txtDesc, btnClose, btnSure)
};

/// Tells how a sect battle went. Closing it lets the run go on: to a succession, the waiting turn or the game's end.
class UIBattleResultView : public UIViewOf<UIBattleResultController, UIBattleProcessViewParam> {
 protected:
  void OnShow() override;

 private:
  std::string Describe(const std::string& loot) const;
  void SetWinUI();
  void SetFailUI();
  void OnCloseSelf();

  bool isAttacked = false;
  std::string sAttackType;
  std::string xianMenName_;
  StaticHelper::BattleInfo kBattleInfo;
};

}  // namespace yx
