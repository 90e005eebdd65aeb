/*
 * Holds the general helpers for time, logging, weighted choice and device state. The day helpers
 * build on GetServerTime, which carries the last server stamp forward with the local real-time
 * clock.
 */
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/platform/platform.h"
#include "engine/time/time.h"
#include "framework/services/clock/date_time_util.h"
#include "game/model/helper/weighted_pick.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

constexpr int kSecondsPerDay = 86'400;

}  // namespace

int StaticHelper::GetServerTime() {
  const auto sinceLaunch = static_cast<int64_t>(Time::Now(Clock::Real));
  // Both fields must be set together: a stamp of 1000 taken at second 50 reads as 1030 at second
  // 80.
  return Saturate<int>(serverTimeStamp + sinceLaunch - realtimeSinceGetServerTime);
}

bool StaticHelper::IsTimeStampPassOneDay(int64_t timeStamp) {
  // Measures elapsed time, not a change of date: exactly 86,400 seconds is still false, and so is
  // an unset stamp of zero.
  return timeStamp > 0 && GetServerTime() - timeStamp > kSecondsPerDay;
}

int64_t StaticHelper::GetDayStamp() {
  return DateTimeUtil::DateTimeToTimeStamp(DateTimeUtil::TimeStampToDateTime(GetServerTime()).Date());
}

void StaticHelper::DebugGreen(std::string_view debugInfo, enumLogType logType) {
  if (!isShowLog) return;
  LogLevel level = LogLevel::Info;
  if (logType == enumLogType::Warn) level = LogLevel::Warning;
  if (logType == enumLogType::Error) level = LogLevel::Error;
  Log::Write(level, Format("<color=green>====={0}=====</color>", debugInfo));
}

int StaticHelper::GetWeightRandomValue(const std::vector<int>& weights) {
  const int* picked = PickByWeight(weights);
  // Turns the picked element's address into its index. Zero also comes back when no weight could
  // be picked.
  return picked ? static_cast<int>(picked - weights.data()) : 0;
}

int StaticHelper::RandomID(const std::vector<Vec2>& randomList) {
  if (randomList.empty()) return -1;
  const Vec2* picked = PickByWeight(randomList, &Vec2::Y);
  // X is the id and Y its weight; if the pick fails, the first id is used.
  return picked ? picked->X : randomList.front().X;
}

bool StaticHelper::GetNetworkStatus() { return Platform::Current().GetReachability() != Reachability::NotReachable; }

std::string StaticHelper::GetDeviceID() {
  const auto& settings = UserDataManager::Instance().gameSettingUserData;
  return settings ? settings->DeviceID : "";
}

}  // namespace yx
