/*
 * Shows one of two rankings, by force or by time, with the player's own place and the time left in
 * the cycle. Opening the view or changing tabs starts Fetch, which clears the list, asks the
 * manager and draws the reply through ShowRanking. kShowRankType holds the tab that is wanted now
 * and decides whether a reply may still be drawn.
 */
#include "tower/rank/feng_shen_view.h"

#include "engine/core/format.h"
#include "engine/core/number_parsing.h"
#include "engine/tasks/completion.h"
#include "engine/tasks/timer.h"
#include "framework/services/audio/audio_manager.h"
#include "framework/services/clock/date_time_util.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

constexpr double kRefreshSeconds = 60;
constexpr const char* kForceTab = "Tag1";

// Days appear only when there are some: 93784 seconds give "1天02小时03分钟", and 7380 give "02小时03分钟".
// A time that has already run out counts as 0.
std::string DurationText(int64_t seconds) {
  const TimeSpan left = TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(seconds, 0)));
  return Format("{0}{1:02}小时{2:02}分钟", left.Days() > 0 ? Format("{0}天", left.Days()) : "", left.Hours(),
                left.Minutes());
}

}  // namespace

void ItemRank::ShowUI(const web::RankData& rankData, int index, ShowRankType type) {
  // The index counts from 0. With three medals, index 2 gets the last one and index 3 shows the
  // number 4 instead.
  const bool hasMedal = index < std::ssize(rankSprites);
  imgRank->SetActive(hasMedal);
  if (hasMedal) imgRank->SetSprite(rankSprites[index]);
  txtRankNum->SetActive(!hasMedal);
  txtRankNum->SetText(std::to_string(index + 1));
  ShowIcon(*imgIcon, rankData.icon);
  txtName->SetText(PlainText(rankData.name));
  txtLvl->SetText(std::to_string(rankData.lvl));
  // The same field carries a time stamp or a force, depending on the ranking. Text that is not a
  // whole number counts as 0.
  const int64_t value = ParseExactly<int64_t>(rankData.data).value_or(0);
  txtData->SetText(type == ShowRankType::Time
                       ? "速度：" + DateTimeUtil::TimeStampToDateTime(value).ToString("yyyyMMddHHmmss")
                       : "武力：" + StaticHelper::ToShowNumber(value));
}

void UIFengShenView::OnShow() {
  Ui().closeBtn->onClick.SetListener({this, &UIView::CloseSelf});
  Timer::Every(Showing(), kRefreshSeconds, [this] { UpdateTime(); });
  Ui().tabGroup->AddTabsClickEvent({this, &UIFengShenView::OnTabClick});
  Ui().tabGroup->TurnTabOn(kForceTab);
  UpdateTime();
  Spawn(Showing(), Fetch(ShowRankType::Force));
}

void UIFengShenView::OnTabClick(Tab* tab, const PointerData&) {
  // A tap on the open tab must not fetch again. The test needs m_CurTab to hold the former tab
  // while this handler runs.
  if (tab == Ui().tabGroup->m_CurTab) return;
  AudioManager::PlayEffect("buttonClick");
  Spawn(Showing(), Fetch(tab->m_Tag == kForceTab ? ShowRankType::Force : ShowRankType::Time));
}

void UIFengShenView::UpdateTime() {
  const int now = StaticHelper::GetServerTime();
  std::string effectTime, overTime;
  // Without a cycle both texts stay empty, which also wipes what an earlier call wrote.
  if (const auto cycle = BabelTowerManager::CalcFengShenDate(now)) {
    effectTime =
        Format("有效时间：{0}-{1}", cycle->cycleStartDay.ToString("yyyyMMdd"), cycle->cycleEndDay.ToString("yyyyMMdd"));
    overTime = "距离结束还有：" + DurationText(DateTimeUtil::DateTimeToTimeStamp(cycle->cycleEndDay) - now);
  }
  Ui().txtEffectTime->SetText(effectTime);
  Ui().txtOverTime->SetText(overTime);
}

Task<> UIFengShenView::Fetch(ShowRankType type) {
  kShowRankType = type;
  // The other tab's rows must not stand in while the reply is on its way, or when none comes.
  ShowRanking({});
  BabelTowerManager& manager = BabelTowerManager::Instance();
  const auto ranking = co_await Shielded(&manager, manager.GetRankData(type));
  // If the player goes from force to time while the force reply is on its way, that reply no
  // longer matches kShowRankType and is dropped.
  if (ranking && type == kShowRankType) ShowRanking(*ranking);
}

void UIFengShenView::ShowRanking(const web::GetRankResponse& ranking) {
  // Places count from 1 here but from 0 in ShowUI, hence the subtraction below.
  const bool isRanked = ranking.myRank && ranking.myOrder > 0;
  Ui().myItemRank->SetActive(isRanked);
  Ui().txtSoar->SetActive(!isRanked);
  if (isRanked) Ui().myItemRank->ShowUI(*ranking.myRank, ranking.myOrder - 1, kShowRankType);
  // The row callback owns copies of the rows and the type, because the response is only borrowed
  // for this call.
  Ui().uiFengShenScrollView->Show<ItemRank>(
      ranking.rankDataList.size(), [rows = ranking.rankDataList, type = kShowRankType](ItemRank& row, int index) {
        row.ShowUI(rows[index], index, type);
      });
}

}  // namespace yx
