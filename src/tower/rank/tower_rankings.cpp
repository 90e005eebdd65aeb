#include "cloud/protocol/web_game_records.h"
#include "engine/core/saturate.h"
#include "framework/services/clock/date_time_util.h"
#include "tower/babel_tower_manager.h"

namespace yx {

std::optional<BabelTowerManager::Cycle> BabelTowerManager::CalcFengShenDate(int64_t nowTime) {
  const std::shared_ptr<web::GameSettingData>& settings = StaticHelper::gameSettingData;
  if (!settings) return std::nullopt;
  const int64_t first = DateTimeUtil::DateTimeToTimeStamp(settings->rankStartTime);
  const int64_t period = int64_t{settings->rankLastDay} * oneDaySeconds;
  const int64_t start = period == 0 ? first : nowTime - (nowTime - first) % period;
  const DateTime startDay = DateTimeUtil::TimeStampToDateTime(start).Date();
  return Cycle{startDay, startDay.AddDays(settings->rankLastDay)};
}

bool BabelTowerManager::CheckIsCanSoar() const {
  const std::optional<Cycle> cycle = CalcFengShenDate(StaticHelper::GetServerTime());
  if (!cycle || !curBabelTowerData.safeTowerData) return false;
  const int soaredAt = Local().newestSoarTime;
  const bool soaredInCycle = soaredAt > DateTimeUtil::DateTimeToTimeStamp(cycle->cycleStartDay) &&
                             soaredAt < DateTimeUtil::DateTimeToTimeStamp(cycle->cycleEndDay);
  return !soaredInCycle && curBabelTowerData.safeTowerData->lvl >= towerMaxLvl;
}

Task<> BabelTowerManager::UpLoadEnterRank() {
  web::EnterRankRequest request{curBabelTowerData.userId,
                                {.name = Tower().name, .icon = Tower().icon, .lvl = Tower().lvl}};
  for (const TowerSectPtr& sect : curBabelTowerData.menPaiSoarDatas) {
    request.menpaiTotalForce = SaturatingAdd(request.menpaiTotalForce, sect->totalFight);
  }
  if (co_await UpLoadEnterRankData(request)) MarkRankingsStale();
}

Task<std::optional<web::GetRankResponse>> BabelTowerManager::GetRankData(ShowRankType showRankType) {
  const bool byTime = showRankType == ShowRankType::Time;
  RankCache& cache = byTime ? cacheTimeRank : cacheForceRank;
  if (!cache.reply || cache.isNewEnter || StaticHelper::GetServerTime() - cache.lastGetTimeStamp > limitInterval) {
    co_await (byTime ? GetTimeRankData() : GetForceRankData());
    cache.lastGetTimeStamp = StaticHelper::GetServerTime();
    cache.isNewEnter = false;
  }
  co_return cache.reply;
}

}  // namespace yx
