#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/figure/figure.h"
#include "tower/hub/tower_top_info_view.h"

namespace yx {

struct SeekingDefine;

/// The label of one slot of the wheel.
class ItemSeekPrize : public Component {
 public:
  void Show(const SeekingDefine& outcome);

  Ref<Image> imgPrize;
  Ref<Text> txtPrize;
  std::vector<std::shared_ptr<Sprite>> kindSprites;  ///< By `SeekingKarma`.
  std::vector<std::shared_ptr<Sprite>> coinSprites;  ///< By coin tier, from 1.
  WIDGETS(Component, imgPrize, txtPrize, kindSprites, coinSprites)
};

class UISeekingKarmaController : public UITowerTopInfoBase {
 public:
  static constexpr int kSlots = 8;

  float speed = 0.25f;  ///< Spins in a second.
  Ref<Button> btnSeeking, btnAttackTeam, btnMasterRoom, btnReturn, btnHelp;
  Ref<Text> texMenPaiName, texPower, txtRecover;
  Ref<Node> My_mask, objAD, objXunyuan, objAnim, rectCenter;
  std::array<Ref<ItemSeekPrize>, kSlots> prizesRect;  ///< Counter-clockwise from the pointer.
  Ref<Figure> seekCoin;
  WIDGETS(UITowerTopInfoBase, speed, btnSeeking, btnAttackTeam, btnMasterRoom, btnReturn, btnHelp, texMenPaiName,
          texPower, txtRecover, My_mask, objAD, objXunyuan, objAnim, rectCenter, prizesRect, seekCoin)
};

/// The wheel on which power is spent. The outcome is drawn first, and the wheel is then turned to it.
class UISeekingKarmaView : public UIViewOf<UISeekingKarmaController> {
 public:
  void SetMenPaiName();

 protected:
  void OnShow() override;

 private:
  void BindButtons();
  void UpdatePower();
  void UpdateRecoverTime();
  void OnWheelTapped();
  void WatchPowerAD();
  Task<> Spin(int slot);
  void TurnWheelTo(float degrees);
  Task<> ReturnToTower();
};

}  // namespace yx
