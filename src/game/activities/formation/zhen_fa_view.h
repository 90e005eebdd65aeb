#pragma once

#include "framework/ui/ui.h"

namespace yx {

class ItemUseZhenFaInView;
class UIMenPaiTopInfoComponent;

class UIZhenFaController : public UIController {
 public:
  void Bind(TemplateBinder& binder) override;

  Ref<Button> btnClose, btnInject, btnInject2, btnOneKey, btnUP, ZhenFaBtn, ZhenFaSelectBtn;
  Ref<Image> ZhenFaIcon, ZhenFaTypeIcon;
  Ref<Text> txtDesc, txtUpCostDesc, txtCostStone, txtInjectNum;
  Ref<Node> objNoStuff, objHasStuff, objCost, transStuffBG;
  Ref<ItemUseZhenFaInView> ZhenFaitem;
  Ref<UIMenPaiTopInfoComponent> uiMenPaiTopInfoComponent;
};

/// Shows the sect's protective formation, and lays a new one from a diagram, equipment and stones.
class UIZhenFaView : public UIViewOf<UIZhenFaController> {
 public:
  /// The laid formation, and what the placed diagram costs.
  void RefreshInfo();
  /// The placed diagram and the equipment injected so far.
  void RefreshInjectInfo();

 protected:
  void OnShow() override;

 private:
  void PastAwake();
  void ShowCost();
  void OnZhenFaBtnClick();
  void OnBtnInjectClick();
  void OnBtnOneKeyClick();
  void OnBtnUPClick();
  void Lay();
};

/// Registers the formation screen and the store house's screen of a diagram.
void RegisterFormationTypes();

}  // namespace yx
