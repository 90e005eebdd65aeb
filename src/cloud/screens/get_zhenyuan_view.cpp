/*
 * Shows the spirit points of a redeem code and adds them to the player's awakening data only when
 * the OK button is tapped.
 */
#include "cloud/screens/get_zhenyuan_view.h"

#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "game/model/game_toast.h"
#include "game/model/player/user_data_manager.h"

namespace yx {

void UIRedeemCodeGetZhenyuanView::OnShow() {
  Ui().buttonOK->onClick.SetListener({this, &UIRedeemCodeGetZhenyuanView::Grant});
  Ui().textNum->SetText(std::to_string(Args().conut));
}

void UIRedeemCodeGetZhenyuanView::Grant() {
  const int count = Args().conut;
  UserDataManager& data = UserDataManager::Instance();
  // The sum stops at the 32-bit limit instead of wrapping to a negative balance.
  data.awakeningData->spiritPoint = SaturatingAdd32(data.awakeningData->spiritPoint, count);
  data.UpdateRootAwakeningData();
  Close();
  ShowGameToast(Format("获取真元：{0}", count));
}

}  // namespace yx
