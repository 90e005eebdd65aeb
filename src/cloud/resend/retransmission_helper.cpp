#include "cloud/resend/retransmission_helper.h"

#include "cloud/client/old_client.h"
#include "engine/engine.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

const ResetAtShutdown kReset(RetransmissionHelper::UpLoading, RetransmissionHelper::isSucUpLoad);

}  // namespace

void RetransmissionHelper::AddData(const std::string& key, const std::string& data) {
  UserDataManager& user = UserDataManager::Instance();
  if (user.retransmissionData->dictData.contains(key)) return;
  user.retransmissionData->dictData[key] = {data, kAttempts};
  user.UpdatePersistRetransmissionData();
}

Task<> RetransmissionHelper::Update() {
  UserDataManager& user = UserDataManager::Instance();
  const std::shared_ptr<RetransmissionData> queue = user.retransmissionData;
  if (!queue || queue->dictData.empty() || UpLoading || isSucUpLoad || !StaticHelper::GetNetworkStatus()) co_return;

  // A copy: the queue may grow while the call is in flight.
  auto [key, message] = *queue->dictData.begin();
  if (message.count > 0) {
    UpLoading = true;
    isSucUpLoad = StaticHelper::CheckLeanCloudReturn(co_await Tarn::OldService::TapTapService::Call(key, message.msg));
    UpLoading = false;
  }
  if (isSucUpLoad || message.count <= 1) {
    queue->dictData.erase(key);
  } else {
    --queue->dictData[key].count;
  }
  user.UpdatePersistRetransmissionData();
  if (isSucUpLoad) ShowPop("数据上传", "通天塔核心数据上传成功，需要重新进入游戏", [] { QuitGameAction(); });
}

void RetransmissionHelper::QuitGameAction() { Engine::Current().RequestQuit(); }

}  // namespace yx
