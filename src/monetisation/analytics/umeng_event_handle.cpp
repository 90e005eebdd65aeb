/*
 * Builds each named event in the shared `eventParam` and hands it to `AnalyticsService`. The order
 * is fixed: `InitBaseCustomerDefineEvent` replaces the previous event with who and when,
 * `UpdateBaseCustomerDefineEvent` appends the event's own keys, and `PostEvent` sends the result.
 * The first-open funnel also keeps state, in `FirstEnter` for this launch and in a stored
 * preference across launches.
 */
#include "monetisation/analytics/umeng_event_handle.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "framework/services/clock/date_time_util.h"
#include "game/model/helper/debug_log.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "monetisation/analytics/analytics_service.h"

namespace yx {

EventProperties UmengEventHandle::eventParam;
bool UmengEventHandle::FirstEnter = true;

namespace {

const ResetAtShutdown kReset(UmengEventHandle::eventParam, UmengEventHandle::FirstEnter);

constexpr const char* kTag = "UmengEventHandle ";
constexpr const char* kAdKey = "AD";

// Events may be posted before there is a sect or a master, and both cases give the same fixed
// text.
std::string MasterName() {
  const MenPaiPtr& sect = UserDataManager::Instance().meipaiData;
  const FriarPtr master = sect ? sect->GetMaster() : nullptr;
  return master ? master->name : "掌门还没有创建";
}

}  // namespace

void UmengEventHandle::PostAdShowEvent(SDKHelper::eAdTriggerType triggerType) { PostAdEvent("广告展示", triggerType); }

void UmengEventHandle::PostAdClickEvent(SDKHelper::eAdTriggerType triggerType) { PostAdEvent("广告点击", triggerType); }

void UmengEventHandle::PostAdSuccEvent(SDKHelper::eAdTriggerType triggerType) { PostAdEvent("广告完播", triggerType); }

// The three ad events share the id "AD" and differ only in "eventName", so `name` is what tells
// them apart.
void UmengEventHandle::PostAdEvent(const std::string& name, SDKHelper::eAdTriggerType triggerType) {
  DebugLine("{0}PostManagerEvent {1} {2}", kTag, name, EnumName(triggerType));
  InitBaseCustomerDefineEvent(name);
  UpdateBaseCustomerDefineEvent("eventID", kAdKey);
  UpdateBaseCustomerDefineEvent("ADID", EnumName(triggerType));
  PostEvent(kAdKey);
}

// Posted under the id "YearAdd", while "eventName" carries the Chinese title. The numbers are
// stored as `int64_t`, and each back end decides how to write them.
void UmengEventHandle::PostYearAddEvent(int ageParam, int64_t guild_powerParam, int pupilParam) {
  DebugLine("{0}PostManagerEvent 年龄成长 ageParam:{1} guild_powerParam:{2} pupilParam:{3}", kTag, ageParam,
            guild_powerParam, pupilParam);
  InitBaseCustomerDefineEvent("年龄成长");
  UpdateBaseCustomerDefineEvent("age", ageParam);
  UpdateBaseCustomerDefineEvent("guild_power", guild_powerParam);
  UpdateBaseCustomerDefineEvent("pupil", pupilParam);
  PostEvent("YearAdd");
}

void UmengEventHandle::PostBattleEvent(const std::string& ReasonParam, const std::string& combat_idParam,
                                       int64_t my_ratingParam, int64_t enemy_ratingParam,
                                       const std::string& resultParam) {
  DebugLine("{0}PostManagerEvent 战斗 ReasonParam:{1}", kTag, ReasonParam);
  InitBaseCustomerDefineEvent("战斗");
  UpdateBaseCustomerDefineEvent("Reason", ReasonParam);
  UpdateBaseCustomerDefineEvent("combat_id", combat_idParam);
  UpdateBaseCustomerDefineEvent("my_rating", my_ratingParam);
  UpdateBaseCustomerDefineEvent("enemy_rating", enemy_ratingParam);
  UpdateBaseCustomerDefineEvent("result", resultParam);
  PostEvent("Battle");
}

void UmengEventHandle::PostFirstOpenEvent(eOpenGameEvent eventType) {
  if (!FirstEnter) return;
  // The first step posted, whichever it is, marks the device. `FirstEnter` stays true, so the
  // later steps of this launch are still reported.
  if (!Preferences::HasKey(FirstEnterKey)) {
    Preferences::SetInt(FirstEnterKey, 1);
    Preferences::Save();
  }
  // The check above has already passed, so `Enter` itself is still posted and only later calls are
  // stopped.
  if (eventType == eOpenGameEvent::Enter) FirstEnter = false;
  DebugLine("{0}PostFirstOpenEvent : event {1}", kTag, EnumName(eventType));
  InitBaseCustomerDefineEvent("首次进入游戏流程");
  UpdateBaseCustomerDefineEvent("step", EnumName(eventType));
  PostEvent("Funnel");
}

// Call it before the first `PostFirstOpenEvent` of a launch. That call stores the key, so a later
// check would find it and cut a new player's funnel short.
void UmengEventHandle::GetFirstEnterState() {
  if (Preferences::HasKey(FirstEnterKey)) FirstEnter = false;
}

// Assigns the whole list, so nothing of the previous event is left. These four keys are then
// taken, and adding one of them again throws.
void UmengEventHandle::InitBaseCustomerDefineEvent(const std::string& eventNameParam) {
  eventParam = {{"uid", StaticHelper::uid},
                {"log_time", std::to_string(DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()))},
                {"role_name", MasterName()},
                {"eventName", eventNameParam}};
}

// The list doesn't prevent duplicates by itself, so a repeated key is refused here with an
// exception.
void UmengEventHandle::UpdateBaseCustomerDefineEvent(const std::string& key, EventValue value) {
  if (std::ranges::count(eventParam, key, &EventProperties::value_type::first) > 0) {
    throw std::invalid_argument("the event has the key " + key + " already");
  }
  eventParam.emplace_back(key, std::move(value));
}

void UmengEventHandle::PostEvent(const std::string& UmengId) {
  // Events are posted in the middle of turns, battles and start-up, none of which may end because a report failed.
  try {
    // Back ends are called in turn, so one that throws also keeps this event from those after it.
    AnalyticsService::Instance().Track(UmengId, eventParam);
  } catch (const std::exception& error) {
    Log::Error(Format("The event {0} was not reported: {1}", UmengId, error.what()));
  }
}

}  // namespace yx
