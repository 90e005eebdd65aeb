#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tasks/completion.h"
#include "framework/ui/ui.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/activities/auction/auction_treasure_helper.h"
#include "game/model/game_toast.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/model/treasure/zhen_fa_manager.h"
#include "game/sim/battle/battle_process_view.h"
#include "game/sim/battle/battle_result_view.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/plots/plot_forms.h"
#include "game/sim/plots/plot_selection.h"
#include "game/sim/run/finish_view.h"
#include "monetisation/analytics/umeng_event_handle.h"

namespace yx {
namespace {

constexpr int kFoundingYears = StaticHelper::AddByMonthYear - 1;
constexpr int kMonthsPerYear = 12;
constexpr int kYearsPerReport = 10;  ///< Between two analytics events.
constexpr double kBusyToastSeconds = 1;
/// How long, in real time, a closing game lets a turn that runs come to its end.
constexpr double kTurnEndsWithinSeconds = 1;

void PostYear(int year) {
  UmengEventHandle::PostYearAddEvent(year, Sect().RecordMaxMenPaiXW, static_cast<int>(Sect().listFriar.size()));
}

void CountTowardsSave() { UserDataManager::Instance().UpdateMenPaiData(false, false); }

/// The last month of a year at or past the time limit has passed: the run has ended, though its end may not have been
/// taken yet when the game was closed on it.
bool IsPastTimeLimit() {
  const MenPai& sect = Sect();
  const int lastYearsEnd = sect.Month - sect.Month % kMonthsPerYear;
  return sect.Year >= StaticHelper::AddByMonthYear && lastYearsEnd > 0 &&
         lastYearsEnd / kMonthsPerYear - 1 + StaticHelper::AddByMonthYear >= Tuning().maxTime;
}

void ShowFinish(std::string reason) { UIManager::ShowView<UIFinishView>({.reasonDead = std::move(reason)}); }

/// The whole sect fights, behind its formation when one is laid.
StaticHelper::BattleInfo DefendSect(const MenPai& enemy, const XianMenDefine& row, std::vector<Vec2>& loot) {
  constexpr auto kKind = StaticHelper::eTypeBattle::MapAttack;
  MenPai& sect = Sect();
  FriarList fighters = sect.listFriar;
  if (sect.ZhenFa.ZhenFaID == 0) return StaticHelper::HandleBattle(kKind, enemy, 1, row.AttackGet, fighters, loot);
  MenPaiZhenFaUserler formation(sect.ZhenFa);
  const ZhenFaDefine* zhenFa = ZhenFaManager::Instance().CurZhenFaDefine();
  const auto outcome = StaticHelper::HandleZhenFaBattle(zhenFa, kKind, enemy, 1, row.AttackGet, fighters, loot);
  formation.Protect();
  return outcome;
}

}  // namespace

void UIMainView::OnButtonBGMaskClick() {
  if (!UserDataManager::Instance().isAutoClick) DoBGMaskClick();
}

void UIMainView::DoBGMaskClick() {
  // A won run that has been paid for stays on screen while the tower asks about it, and an ended one under its finish
  // screen. A closing game starts no turn.
  if (Sect().IsMasterDead || Sect().isRunEnded || Engine::Current().IsQuitRequested()) return;
  if (std::exchange(isCanClick, false)) return Spawn(Showing(), GetNextPlot());
  const double now = Time::Now(Clock::Real);
  if (StaticHelper::IsGenerateFriaring && now - preTimeShowFriaring > kBusyToastSeconds) {
    preTimeShowFriaring = now;
    ShowGameToast("升仙大会筹备中...");
  }
}

bool UIMainView::IsAwaitingAnswer() const {
  return !(isSelectEventFinish && isGuaJiAdFinish && isMasterBreakSelectPlotFinish && isMemberMeetingFinish &&
           isAssignTaskFinish);
}

bool UIMainView::IsRunSettled() const {
  if (!isCanClick || isTurnRunning_ || IsAwaitingAnswer() || Sect().IsMasterDead) return false;
  // The run is over, and the finish screen writes its end.
  if (UIManager::GetSingletonView<UIFinishView>()) return false;
  // A master killed on the world map is succeeded, or his run ended, only when the battle's result is closed: written
  // before that, the sect would have nobody to lead it and be dropped at the next launch.
  if (!Sect().GetMaster()) return false;
  if (!CurrPlotDefine || !CurrPlotDefine->isHaveEvent) return true;
  // A launch begins the month afresh, so an outcome left for the next tap would be skipped.
  switch (CurrPlotDefine->typeEvent) {
    case TypeEvent::Battle:
    case TypeEvent::Dead:
    case TypeEvent::Union:
    case TypeEvent::Succ:
    case TypeEvent::MasterBreak:
      return false;
    default:
      return true;
  }
}

void UIMainView::OnQuitRequested() { Spawn(Showing(), KeepRunBeforeQuit(Engine::Current().HoldQuit())); }

// Closing the game keeps the months played since the last save point. A turn that waits for the player's answer
// cannot be written halfway, and leaves the last save point as it is.
Task<> UIMainView::KeepRunBeforeQuit(std::shared_ptr<void> hold) {
  const double until = Time::Now(Clock::Real) + kTurnEndsWithinSeconds;
  while (isTurnRunning_ && !IsAwaitingAnswer() && Time::Now(Clock::Real) < until) co_await NextFrame();
  if (!IsRunSettled()) co_return Log::Info("The game quits in the middle of a turn, and keeps its last save point.");
  UserDataManager& data = UserDataManager::Instance();
  const MenPai& sect = Sect();
  if (!data.UpdateMenPaiData(/*OldRightNow=*/true, /*isRightNow=*/true)) {
    // Nobody sees a pop-up now, so the next launch tells.
    Log::Error(
        Format("The run could not be kept as the game quits: month {0} and those before it back to the last "
               "save point are lost",
               sect.Month));
    co_return data.NoteUnkeptQuit(UnkeptMonthsText());
  }
  Log::Info(Format("The run is kept as the game quits: month {0}, {1} stones, {2} disciples", sect.Month, sect.stone,
                   sect.listFriar.size()));
}

Task<> UIMainView::GetNextPlot() {
  isTurnRunning_ = true;
  MasterDeadTag = false;
  Ui().isHavePlot = false;
  Sect().ResetMonthBroadCast();
  const Next next = co_await RunTurn();
  isTurnRunning_ = false;
  if (next == Next::EndRun) co_return;
  RefreshTopBar();
  isCanClick = true;
}

Task<UIMainView::Next> UIMainView::RunTurn() {
  // An ended run stays ended: no month follows the last one, and its end is told again.
  if (IsPastTimeLimit()) {
    CheckIsTimeOver();
    co_return Next::EndRun;
  }
  if (CurrPlotDefine && CurrPlotDefine->isHaveEvent) {
    if (const Next next = co_await ResolvePendingEvent(); next != Next::GoOn) co_return next;
  } else {
    if (Sect().Year < kFoundingYears) {
      PassFoundingYear();
    } else if (co_await DeliverAchievementPlot()) {
      co_return Next::EndTurn;
    } else {
      PassMonth();
    }
    RefreshIcons();
    DrawStoryPlot();
  }
  if (const Next next = co_await TellCurrentPlot(); next != Next::GoOn) co_return next;
  co_return co_await RunScheduledPlots();
}

Task<UIMainView::Next> UIMainView::ResolvePendingEvent() {
  switch (CurrPlotDefine->typeEvent) {
    case TypeEvent::Battle:
      co_return co_await FightPlotBattle();
    case TypeEvent::Dead:
      co_return BuryMaster(PlotText(*CurrPlotDefine));
    case TypeEvent::Union: {
      const std::vector<int>& links = CurrPlotDefine->listEvent;
      const PlotDefine* link = links.empty() ? nullptr : Tables().GetPlotByID(links.front());
      CurrPlotDefine = link ? std::optional(*link) : std::nullopt;
      co_return Next::GoOn;
    }
    case TypeEvent::Succ:
      ShowFinish("恭喜通关");
      co_return Next::EndRun;
    case TypeEvent::MasterBreak:
      co_return co_await ResolveMasterBreak();
    default:
      co_return Next::GoOn;
  }
}

Task<UIMainView::Next> UIMainView::FightPlotBattle() {
  const int xinMenID = std::exchange(CurrPlotDefine, std::nullopt)->idBattle;
  const std::vector<MenPaiPtr>& rivals = UserDataManager::Instance().listMeiPaiMap;
  const auto enemy = std::ranges::find(rivals, xinMenID, &MenPai::idMenPai);
  const XianMenDefine* row = StaticHelper::GetXianMenByID(xinMenID);
  if (enemy == rivals.end() || !row) {
    ShowGameToast(Format("xinMenID:{0}仙门数据异常", xinMenID));
    co_return Next::EndTurn;
  }
  std::vector<Vec2> loot;
  const StaticHelper::BattleInfo outcome = DefendSect(**enemy, *row, loot);

  const Completion<> animation;
  UIBattleProcessView::Play([animation] { animation.Complete(); });
  co_await animation.Wait();
  UIManager::ShowView<UIBattleResultView>({._arrayList = {outcome, loot, "攻打", xinMenID, true}});
  co_await WaitUntil([this] { return MasterDeadTag; });
  RefreshTopBar();
  co_return Next::GoOn;
}

Task<bool> UIMainView::DeliverAchievementPlot() {
  AchievementManager& achievements = AchievementManager::Instance();
  const auto reward = achievements.GetAchievePlot();
  if (!reward) co_return false;
  Ui().isHavePlot = true;
  achievements.updateGetAchieve(reward->ID);
  co_await ShowPlot(reward->plot);
  co_return true;
}

void UIMainView::PassFoundingYear() {
  MenPai& sect = Sect();
  if (sect.Year == 0) UserDataManager::Instance().UpdateMenPaiData(false, true);
  ++sect.Year;
  sect.AddPeopleCount();
  CountTowardsSave();
  if (sect.Year == 1 || sect.Year == kYearsPerReport) PostYear(sect.Year);
}

void UIMainView::PassMonth() {
  MenPai& sect = Sect();
  sect.Year = StaticHelper::AddByMonthYear;
  Ui().goRootGrayHandle->SetActive(false);
  if (const FriarPtr master = sect.GetMaster())
    master->headIcon = StaticHelper::GetMasterFriarHeadName(master->idPeriod);
  if (sect.Month == 0) PostYear(kFoundingYears);
  ++sect.Month;
  sect.UpdateFriarHurtStatus();
  const bool isYearsEnd = sect.Month % kMonthsPerYear == 0;
  if (isYearsEnd) {
    CheckIsTimeOver();
    sect.AddPeopleCount();
    if (sect.GetCurrYearAfter20() % kYearsPerReport == 0) PostYear(sect.GetCurrYearAfter20());
  }
  sect.AddXWByMonth(this);
  ShowMasterSpine();
  sect.CalcMonthStoneIncome();
  sect.MakePill();
  // The year's save point keeps its last month whole: the next launch goes on with the month after it.
  if (isYearsEnd) CountTowardsSave();
}

void UIMainView::CheckIsTimeOver() {
  const MenPai& sect = Sect();
  const VerticalDefine& tuning = Tuning();
  const int year = sect.GetCurrYearAfter20();
  if (year < tuning.maxTime) return;
  std::string ending = "万象更新，天地重开。";
  std::string verdict = Format(tuning.timeOverContentFail, sect.NameGuild);
  if (StaticHelper::CheckIsPass()) {
    const FriarPtr master = sect.GetMaster();
    const std::string masterName = master ? master->name : "";
    ending = Format(tuning.contentSuccAttackAll, year, sect.NameGuild, masterName);
    verdict = Format(tuning.timeOverContentSuc, sect.NameGuild, masterName);
  }
  UIFinishView::KeepEnd(ending);
  ShowPop(tuning.timeOverTitle, tuning.timeOverContent + verdict, [ending] { ShowFinish(ending); });
}

void UIMainView::RefreshIcons() {
  MenPai& sect = Sect();
  SetChestObj(sect.CheckIsHaveChest());
  SetHeavenChestObj(sect.CheckIsHaveHeavenChest());
  SetAuctionObj(AuctionTreasureHelper::CheckIsHaveAuction(), false);
  SetMonsterObj(sect.CheckIsMonster());
  isGuaJiADShow = sect.CheckIsHaveHeavenGuaJiAD();
  RefreshTopBar();
}

void UIMainView::DrawStoryPlot() {
  const PlotDefine* drawn = DrawPlot(Ui().listNotPidDefine);
  CurrPlotDefine = drawn ? std::optional(*drawn) : std::nullopt;
  if (drawn && drawn->Revenge.X != 0) Sect().AddRevengePlot(drawn->ID);
}

Task<UIMainView::Next> UIMainView::TellCurrentPlot() {
  if (CurrPlotDefine) {
    Ui().isHavePlot = true;
    co_await ShowPlot(*CurrPlotDefine);
  }
  co_await WaitUntil([this] { return isSelectEventFinish; });
  if (!CurrPlotDefine || !CurrPlotDefine->isHaveEvent) co_return Next::GoOn;
  // The event is resolved at the next tap, and this month's scheduled plots follow it then.
  if (CurrPlotDefine->typeEvent == TypeEvent::GuaJiAD) CurrPlotDefine->isHaveEvent = false;
  co_return Next::EndTurn;
}

UIMainView::Next UIMainView::BuryMaster(const std::string& reason) {
  const FriarPtr master = Sect().GetMaster();
  if (master) Sect().RemoveFriar(master);
  return SucceedMaster(master ? master->name : "", reason);
}

UIMainView::Next UIMainView::SucceedMaster(const std::string& oldMasterName, const std::string& reason) {
  if (StaticHelper::HandleExtentsMaster(oldMasterName, reason)) return Next::EndRun;
  CurrPlotDefine.reset();
  return Next::GoOn;
}

}  // namespace yx
