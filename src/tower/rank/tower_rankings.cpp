/*
 * Works out the ranking cycles from the game settings and uses them for soaring, for uploads and
 * for the dates on screen. CycleStart is the common base: CalcFengShenDate turns its result into
 * calendar days and CycleNumber into a count. GetRankData serves each ranking from its own cache
 * and asks the server again only when that cache cannot be used.
 */
#include "cloud/protocol/web_game_records.h"
#include "engine/core/saturate.h"
#include "framework/services/clock/date_time_util.h"
#include "tower/babel_tower_manager.h"

namespace yx {

namespace {

/// The start of the cycle that holds `nowTime`, in Unix seconds, and the first cycle's.
std::optional<std::pair<int64_t, int64_t>> CycleStart(int64_t nowTime) {
  const std::shared_ptr<web::GameSettingData>& settings = StaticHelper::gameSettingData;
  if (!settings) return std::nullopt;
  const int64_t first = DateTimeUtil::DateTimeToTimeStamp(settings->rankStartTime);
  const int64_t period = int64_t{settings->rankLastDay} * BabelTowerManager::oneDaySeconds;
  // With a first start of 100, a period of 50 and a time of 230, the remainder is 30 and the cycle
  // starts at 200. A period of 0 would divide by zero, so the first start is used as it is.
  return std::pair(period == 0 ? first : nowTime - (nowTime - first) % period, first);
}

}  // namespace

std::optional<BabelTowerManager::Cycle> BabelTowerManager::CalcFengShenDate(int64_t nowTime) {
  const auto start = CycleStart(nowTime);
  if (!start) return std::nullopt;
  const DateTime startDay = DateTimeUtil::TimeStampToDateTime(start->first).Date();
  // The end is the start day plus the length, so it is also the day on which the next cycle
  // begins.
  return Cycle{startDay, startDay.AddDays(StaticHelper::gameSettingData->rankLastDay)};
}

std::optional<int> BabelTowerManager::CycleNumber(int64_t nowTime) {
  const auto start = CycleStart(nowTime);
  // The settings are read only after CycleStart has found them. Missing settings and a length of 0
  // both end in a period of 0 and so in no number.
  const int64_t period = start ? int64_t{StaticHelper::gameSettingData->rankLastDay} * oneDaySeconds : 0;
  if (period <= 0) return std::nullopt;
  // Cycles count from 0: a start of 200, a first start of 100 and a period of 50 give 2.
  return Saturate<int>((start->first - start->second) / period);
}

bool BabelTowerManager::CheckIsCanSoar() const {
  const std::optional<Cycle> cycle = CalcFengShenDate(StaticHelper::GetServerTime());
  if (!cycle || !curBabelTowerData.safeTowerData) return false;
  const int soaredAt = Local().newestSoarTime;
  // Both limits are exclusive, so a soar stamped exactly at the start or end does not count for
  // this cycle.
  const bool soaredInCycle = soaredAt > DateTimeUtil::DateTimeToTimeStamp(cycle->cycleStartDay) &&
                             soaredAt < DateTimeUtil::DateTimeToTimeStamp(cycle->cycleEndDay);
  return !soaredInCycle && curBabelTowerData.safeTowerData->lvl >= towerMaxLvl;
}

Task<> BabelTowerManager::UpLoadEnterRank() {
  // The cloud files the entry under the cycle that the player sees, even when it is resent in a later one.
  web::EnterRankRequest request{curBabelTowerData.userId,
                                {.name = Tower().name, .icon = Tower().icon, .lvl = Tower().lvl},
                                0,
                                CycleNumber(StaticHelper::GetServerTime()),
                                StaticHelper::GetServerTime()};
  for (const TowerSectPtr& sect : curBabelTowerData.menPaiSoarDatas) {
    request.menpaiTotalForce = SaturatingAdd(request.menpaiTotalForce, sect->totalFight);
  }
  // Only a successful upload makes the cached rankings stale.
  if (co_await UpLoadEnterRankData(request)) MarkRankingsStale();
}

Task<std::optional<web::GetRankResponse>> BabelTowerManager::GetRankData(ShowRankType showRankType) {
  const bool byTime = showRankType == ShowRankType::Time;
  RankCache& cache = byTime ? cacheTimeRank : cacheForceRank;
  // A missing reply is asked for again whatever its time stamp says. A reply exactly limitInterval
  // old is still served.
  if (!cache.reply || cache.isNewEnter || StaticHelper::GetServerTime() - cache.lastGetTimeStamp > limitInterval) {
    co_await (byTime ? GetTimeRankData() : GetForceRankData());
    // The age counts from the end of the request, not from its start.
    cache.lastGetTimeStamp = StaticHelper::GetServerTime();
    cache.isNewEnter = false;
  }
  co_return cache.reply;
}

}  // namespace yx
