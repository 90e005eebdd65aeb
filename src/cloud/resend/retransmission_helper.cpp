#include "cloud/resend/retransmission_helper.h"

#include <unordered_map>
#include <unordered_set>

#include "cloud/client/old_client.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/time/time.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "game/model/game_toast.h"
#include "game/model/player/record_store.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

constexpr const char* kTitle = "数据上传";

/// When each message's next attempt is due, in real seconds since the launch. A message without an entry has not been
/// seen in this launch yet.
std::unordered_map<std::string, double> dueAt;
/// The messages whose failure this launch has counted already.
std::unordered_set<std::string> failedInLaunch;
bool isWaitingTold = false;
bool isRestartAsked = false;

const ResetAtShutdown kReset(RetransmissionHelper::UpLoading, RetransmissionHelper::isSucUpLoad,
                             RetransmissionHelper::onLost, RetransmissionHelper::isQuitKeepingAll, dueAt,
                             failedInLaunch, isWaitingTold, isRestartAsked);

double Now() { return Time::Now(Clock::Real); }

/// A message that this launch has not seen, whether it was stored by an earlier one or came with a cloud copy, gets all
/// of its attempts: those it spent were spent in an outage that may long be over.
void GiveNewMessagesTheirAttempts(RetransmissionData& queue) {
  for (auto& [key, message] : queue.dictData) {
    if (!dueAt.try_emplace(key, Now() + RetransmissionHelper::kWaits.front()).second) continue;
    message.count = RetransmissionHelper::kAttempts;
    if (message.queuedAt <= 0) message.queuedAt = StaticHelper::GetServerTime();
  }
}

/// The first message in the queue whose attempt is due. Each keeps its own time, so one that keeps failing holds back
/// no other, but none goes before a tower that the cloud does not have yet.
auto NextDue(RetransmissionData& queue) {
  const double now = Now();
  for (auto entry = queue.dictData.begin(); entry != queue.dictData.end(); ++entry) {
    if (entry->second.count > 0 && now >= dueAt[entry->first]) return entry;
    if (entry->second.FunctionOr(entry->first) == RetransmissionHelper::kFirstFunction) break;
  }
  return queue.dictData.end();
}

/// How an attempt failed, in the player's words where the cloud gave some.
std::string FailureOf(const std::optional<ResponseInfo>& reply) {
  if (!reply || !reply->errorInfo) return "云端没有回应";
  const int code = static_cast<int>(reply->errorInfo->errorCode);
  return reply->errorInfo->errorInfo.empty() ? Format("错误码{0}", code)
                                             : Format("{0}（错误码{1}）", reply->errorInfo->errorInfo, code);
}

/// Counts a failed attempt. Returns whether the message is to be given up. Only the cloud's refusal counts toward that:
/// a message that found no cloud, or no answer from it, waits for as many launches as the outage lasts.
bool CountFailure(const std::string& key, RetransMsg& message, const std::optional<ResponseInfo>& reply) {
  const bool isLastOfLaunch = --message.count <= 0;
  if (reply && reply->errorInfo && !reply->isUnanswered) {
    const std::string failure = FailureOf(reply);
    if (message.failure != failure) {
      // A new way of refusing begins the counts again.
      message = {.msg = std::move(message.msg),
                 .count = message.count,
                 .function = std::move(message.function),
                 .failure = failure,
                 .queuedAt = message.queuedAt};
      failedInLaunch.erase(key);
    }
    if (failedInLaunch.insert(key).second) ++message.failedLaunches;
    const int64_t day = int64_t{StaticHelper::GetServerTime()} / 86400;
    if (std::exchange(message.lastRefusedDay, day) != day) ++message.refusedDays;
    if (message.refusedDays >= RetransmissionHelper::kRefusedDaysBeforeGivingUp) return true;
    if (isLastOfLaunch && message.failedLaunches >= RetransmissionHelper::kLaunchesBeforeGivingUp) return true;
  }
  if (!isLastOfLaunch) {
    dueAt[key] = Now() + RetransmissionHelper::kWaits.at(RetransmissionHelper::kAttempts - message.count);
  }
  return false;
}

/// Lets the game take back what a message that will not be sent carried.
RetransmissionHelper::Loss TakeBack(const std::string& function, const RetransMsg& message) {
  RetransmissionHelper::Loss loss =
      RetransmissionHelper::onLost ? RetransmissionHelper::onLost(function, message.msg) : RetransmissionHelper::Loss{};
  if (loss.what.empty()) loss.what = Format("一条通天塔消息（{0}）", function);
  return loss;
}

/// Tells the player of a message that will not be sent.
void Tell(const std::string& function, RetransmissionHelper::Loss loss, const std::string& word) {
  Log::Warning(Format("The resend queue gives up a message of {0}: {1}", function, word));
  ShowPop(kTitle, Format("{0}未能送达：{1}{2}", loss.what, word, loss.after.empty() ? "" : "\n" + loss.after),
          std::move(loss.then));
}

}  // namespace

bool RetransmissionHelper::AddData(const std::string& function, const std::string& data, const std::string& slot,
                                   bool isTold) {
  UserDataManager& user = UserDataManager::Instance();
  const std::string key = slot.empty() ? function : function + "@" + slot;
  if (user.retransmissionData->dictData.contains(key)) return false;
  user.retransmissionData->dictData[key] = {
      .msg = data, .count = kAttempts, .function = function, .queuedAt = StaticHelper::GetServerTime()};
  dueAt[key] = Now() + kWaits.front();
  user.UpdatePersistRetransmissionData();
  if (!std::exchange(isWaitingTold, true) && !isTold) ShowGameToast(kWaitingText);
  return true;
}

Task<> RetransmissionHelper::Update() {
  UserDataManager& user = UserDataManager::Instance();
  const std::shared_ptr<RetransmissionData> queue = user.retransmissionData;
  if (queue && !queue->dictData.empty() && !UpLoading && !isSucUpLoad && StaticHelper::GetNetworkStatus()) {
    GiveNewMessagesTheirAttempts(*queue);
    const auto next = NextDue(*queue);
    if (next == queue->dictData.end()) co_return;

    // Copies: the queue may grow while the call is in flight.
    const std::string key = next->first, msg = next->second.msg, function = next->second.FunctionOr(key);
    UpLoading = true;
    const auto reply = co_await Tarn::OldService::TapTapService::Call(function, msg);
    isSucUpLoad = StaticHelper::CheckLeanCloudReturn(reply);
    UpLoading = false;
    const auto sent = queue->dictData.find(key);
    if (sent == queue->dictData.end()) co_return;
    std::optional<std::string> lost;
    if (isSucUpLoad) {
      // Sent.
    } else if (StaticHelper::IsRefusedForGood(reply) && !reply->isUnanswered) {
      // Sent again, it would only be refused again.
      lost = Format("云端答复“{0}”。", reply->errorInfo->errorInfo);
    } else if (CountFailure(key, sent->second, reply)) {
      lost = Format("云端屡次答复“{0}”，已不再重发。", sent->second.failure);
    }
    const RetransMsg message = sent->second;
    RetransmissionHelper::Loss loss;
    {
      // What the message carried goes back to the game in the same set as the queue that lets go of it: a kill between
      // the two writes would leave it in neither.
      const RecordSet together(RecordStore());
      if (isSucUpLoad || lost) queue->dictData.erase(key);
      user.UpdatePersistRetransmissionData();
      if (lost) loss = TakeBack(function, message);
    }
    if (lost) Tell(function, std::move(loss), *lost);
  }
  // The quit that the pop-up asks for keeps the run only when no question waits and no outcome awaits its tap.
  if (isSucUpLoad && !isRestartAsked && (!isQuitKeepingAll || isQuitKeepingAll())) {
    isRestartAsked = true;
    ShowPop(kTitle, "通天塔核心数据上传成功，需要重新进入游戏", [] { QuitGameAction(); });
  }
}

void RetransmissionHelper::QuitGameAction() { Engine::Current().RequestQuit(); }

}  // namespace yx
