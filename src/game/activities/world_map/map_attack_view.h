#pragma once

#include "game/activities/world_map/map_look_view.h"

namespace yx {

class UIMapView;

/// The widgets of the attack and rob dialogs.
class UIMapAttackController : public UIController {
 public:
  Ref<Text> textName, fightValue, TextDesc;
  Ref<Image> icon;
  Ref<Button> ButtonReturn, BtnClose, ButtonConfirm;
  WIDGETS(UIController, textName, fightValue, TextDesc, icon, ButtonReturn, BtnClose, ButtonConfirm)
};

/// Says what an attack on a place means, and leads on to picking the squad.
class UIMapAttackView : public UIViewOf<UIMapAttackController, UIMapLookViewParam> {
 protected:
  void OnShow() override;
  /// Runs when the place is drawn and the map is known.
  virtual void AfterOpenUI();
  virtual void OnCloseSelf() { Close(); }
  virtual void OnAttackClick();

  const XianMenDefine* xianMenDefine = nullptr;
  Ref<UIMapView> uiMapView;
};

/// The same for a robbery.
class UIMapRobView : public UIMapAttackView {
 protected:
  void AfterOpenUI() override;
};

/// Sets the picked squad against the defenders, and starts the attack.
class UIMapAttackSecondView : public UIMapAttackView {
 protected:
  void AfterOpenUI() override;
  void OnAttackClick() override;
};

}  // namespace yx
