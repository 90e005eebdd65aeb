#pragma once

#include <string>
#include <vector>

#include "engine/figure/figure.h"
#include "tower/hub/tower_top_info_view.h"

namespace yx {

struct BabelTowerDefine;

class UIBabelTowerController : public UITowerTopInfoBase {
 public:
  Ref<Button> btnSeeking, btnMenPai, btnAttackRecord, btnFengShen, btnBuild, btnClose, btnHelp, btnEnter;
  Ref<Image> imgBG, imgTowerLeft, imgTowerRight;
  Ref<Text> txtBuild;
  Ref<Node> rectLayout;  ///< The cost line.
  Ref<Figure> animUpgrade, animBeAttacked, animSoarFail;
  Ref<Node> objMask;
  Ref<Node> towerDecorater;  ///< Holds the figures "Left" and "Right".
  std::vector<Ref<Node>> nearShowObjList;
  std::vector<Ref<Node>> speList;  ///< Each holds the images "Name", "Left" and "Right".
  Ref<Node> objMenpaiPar;          ///< Each child holds the texts "Name" and "Power".
  Ref<Node> transTower;
  float farLocalScale = 0.72f, nearLocalScale = 1.45f;
  WIDGETS(UITowerTopInfoBase, btnSeeking, btnMenPai, btnAttackRecord, btnFengShen, btnBuild, btnClose, btnHelp,
          btnEnter, imgBG, imgTowerLeft, imgTowerRight, txtBuild, rectLayout, animUpgrade, animBeAttacked, animSoarFail,
          objMask, towerDecorater, nearShowObjList, speList, objMenpaiPar, transTower, farLocalScale, nearLocalScale)
};

/// The hub of the tower mode: the tower as it stands, its sects, and the way to every other tower screen.
class UIBabelTowerView : public UIViewOf<UIBabelTowerController> {
 public:
  void UpdateTowerShow();
  void UpdateEnterBtn();

 protected:
  void OnShow() override;

 private:
  void BindButtons();
  void ShowLevel(const BabelTowerDefine& level);
  void UpdateMenpaiInfoList();
  void SetTowerFar();
  void SetTowerNear();
  void ShowFarToNear();
  Task<> PlayEff(Ref<Figure> figure, std::string animation, double seconds);
  Task<> PlayBeAttacked();
  Task<> PlaySoarFail(int levels);
  Task<> Upgrade();
  void OpenSoarChallenge();
};

}  // namespace yx
