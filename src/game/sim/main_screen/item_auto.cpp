/*
 * Shows and flips the player's automatic-play flag, which UIMainPressLong reads in each frame.
 */
#include "game/sim/main_screen/item_auto.h"

#include "game/model/player/user_data_manager.h"

namespace yx {

void ItemAuto::ShowUI() {
  const bool isOn = UserDataManager::Instance().isAutoClick;
  img->SetSprite(spStatus.at(isOn ? 0 : 1));
  txtAuto->color = isOn ? onTextColor : offTextColor;
}

void ItemAuto::OnClick() {
  // Held by reference, so that the flip reaches the stored flag and not a copy.
  bool& isOn = UserDataManager::Instance().isAutoClick;
  isOn = !isOn;
  ShowUI();
}

}  // namespace yx
