#include "cloud/resend/retransmission_helper.h"

#include <unordered_map>

#include "cloud/client/old_client.h"
#include "engine/engine.h"
#include "engine/time/time.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "game/model/game_toast.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

constexpr const char* kWaitingText = "云路一时不通，通天塔的消息已妥善收存，待网络恢复后自会送达。";

/// When each message's next attempt is due, in real seconds since the launch. A message without an entry has not been
/// seen in this launch yet.
std::unordered_map<std::string, double> dueAt;
bool isWaitingTold = false;

const ResetAtShutdown kReset(RetransmissionHelper::UpLoading, RetransmissionHelper::isSucUpLoad, dueAt, isWaitingTold);

double Now() { return Time::Now(Clock::Real); }

/// A message that this launch has not seen, whether it was stored by an earlier one or came with a cloud copy, gets all
/// of its attempts: those it spent were spent in an outage that may long be over.
void GiveNewMessagesTheirAttempts(RetransmissionData& queue) {
  for (auto& [key, message] : queue.dictData) {
    if (dueAt.try_emplace(key, Now() + RetransmissionHelper::kWaits.front()).second) {
      message.count = RetransmissionHelper::kAttempts;
    }
  }
}

}  // namespace

bool RetransmissionHelper::AddData(const std::string& key, const std::string& data) {
  UserDataManager& user = UserDataManager::Instance();
  if (user.retransmissionData->dictData.contains(key)) return false;
  user.retransmissionData->dictData[key] = {data, kAttempts};
  dueAt[key] = Now() + kWaits.front();
  user.UpdatePersistRetransmissionData();
  if (!std::exchange(isWaitingTold, true)) ShowGameToast(kWaitingText);
  return true;
}

Task<> RetransmissionHelper::Update() {
  UserDataManager& user = UserDataManager::Instance();
  const std::shared_ptr<RetransmissionData> queue = user.retransmissionData;
  if (queue && !queue->dictData.empty() && !UpLoading && !isSucUpLoad && StaticHelper::GetNetworkStatus()) {
    GiveNewMessagesTheirAttempts(*queue);
    // Messages go in the order they came: a tower before its sects. One whose attempts ran out lets the others by.
    const auto next = std::ranges::find_if(queue->dictData, [](const auto& entry) { return entry.second.count > 0; });
    if (next == queue->dictData.end() || Now() < dueAt[next->first]) co_return;

    // Copies: the queue may grow while the call is in flight.
    const std::string key = next->first, msg = next->second.msg;
    UpLoading = true;
    const auto reply = co_await Tarn::OldService::TapTapService::Call(key, msg);
    isSucUpLoad = StaticHelper::CheckLeanCloudReturn(reply);
    UpLoading = false;
    const auto sent = queue->dictData.find(key);
    if (sent == queue->dictData.end()) co_return;
    // A message that the cloud refuses for good would only be refused at every attempt.
    if (isSucUpLoad || StaticHelper::IsRefusedForGood(reply)) {
      queue->dictData.erase(key);
    } else if (const int made = kAttempts - --sent->second.count; made < kAttempts) {
      dueAt[key] = Now() + kWaits.at(made);
    }
    user.UpdatePersistRetransmissionData();
  }
  if (isSucUpLoad) ShowPop("数据上传", "通天塔核心数据上传成功，需要重新进入游戏", [] { QuitGameAction(); });
}

void RetransmissionHelper::QuitGameAction() { Engine::Current().Quit(); }

}  // namespace yx
