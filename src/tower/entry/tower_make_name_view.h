/*
 * Declares the naming screen of a new tower: an input field, a list of emblems and the choice kept
 * between taps until the player confirms.
 */
#pragma once

#include <string>

#include "engine/widgets/input_field.h"
#include "engine/widgets/recycling_list.h"
#include "framework/ui/ui.h"

namespace yx {

/// One emblem on offer.
class ItemTowerSelectHead : public Component {
 public:
  Ref<Button> btnHead;
  Ref<Image> selectImage, headPortrait;
  WIDGETS(Component, btnHead, selectImage, headPortrait)
};

class UITowerMakeNameComponent : public UIController {
 public:
  Ref<InputField> inputTowerName;
  Ref<Button> buttonRandomTower, buttonClose, buttonConfirm;
  Ref<RecyclingList> uiTowerMakeNameScrollView;
  WIDGETS(UIController, inputTowerName, buttonRandomTower, buttonClose, buttonConfirm, uiTowerMakeNameScrollView)
};

/// Asks for the name and the emblem of a new tower.
class UITowerMakeNameView : public UIViewOf<UITowerMakeNameComponent> {
 protected:
  void OnShow() override;

 private:
  void RandomName();
  void OnNameEdited(std::string text);
  void SelectHeadLoopScroll(int idx);
  void Confirm();
  void AskToGiveUp();

  // The name that Confirm sends, kept equal to the text put into the field.
  std::string lastTowerName;
  // Belongs to lastTowerName and must change along with it, or Confirm would judge by an older
  // name.
  bool isTowerNameCensored = false;
  // Index into Tables().TowerIcon.
  int selectedIdx = 0;
};

}  // namespace yx
