/*
 * Runs the plots that follow a month's own story: idle ad, master's breakthrough, yearly
 * recruiting, task assignment, expedition, burials and the month's report. RunScheduledPlots
 * awaits them in that order, and a step that returns something other than GoOn ends the sequence.
 * A question lowers its finish flag through ShowOffer and waits; the Continue and Set methods
 * apply the answer and raise the flag again. With automation on, the same methods are called
 * directly with the automatic answer and no row. The isHavePlot mark set along the way is handed
 * to the report at the end.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "framework/ui/ui_manager.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/activities/automation/standing_orders.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/plots/item_main_plot.h"
#include "game/sim/plots/plot_forms.h"
#include "monetisation/ads/sdk_helper.h"

namespace yx {
namespace {

constexpr int kAssignmentsAsked = 2;  ///< In a run; later ones are automatic or left to the player.
constexpr int kAutomatic = 1;         ///< The answer that leaves a meeting or an assignment to the automation.

bool IsMonth(int monthOfYear) {
  // False in the founding years, whatever the month counter says.
  return Sect().Year >= StaticHelper::AddByMonthYear && Sect().GetCurrMonth() == monthOfYear;
}

void CloseAnswers(Ref<ItemMainPlot>& row) {
  // The reference is cleared as the row is closed, so a second call does nothing. It is null when
  // the automation answered, as no row asked.
  if (row) std::exchange(row, nullptr)->DisableSelectInterable();
}

std::string MeetingOutcome(int recruits) {
  const MenPai& sect = Sect();
  const std::string& texts = recruits > 0 ? Tuning().plotMemberMeetingPickRes : Tuning().plotMemberMeetingRefuseRes;
  return Format(StaticHelper::ThisMonthsVariant(texts), StaticHelper::ChineseNumeral(sect.GetCurrYearAfter20()),
                sect.NameGuild, StaticHelper::ChineseCount(recruits));
}

bool IsRootWanted(const Friar& candidate) {
  const CleverRootDefine* root = Tables().GetCleverRootByID(candidate.idCleverRoot);
  // An unknown root is unwanted, and kinds past Five are turned down before their switch is looked
  // up.
  return root && root->TypeClever <= TypeCleverRoot::Five && MeetingSwitch(root->TypeClever);
}

/// Returns how many joined.
int RecruitWantedCandidates() {
  // Empties the shared candidate list in the same step, so those filtered out are gone too and
  // nobody can be recruited twice.
  FriarList recruits = std::exchange(StaticHelper::listNewFriar, {});
  std::erase_if(recruits, [](const FriarPtr& candidate) { return !IsRootWanted(*candidate); });
  MenPai& sect = Sect();
  sect.listFriar.insert(sect.listFriar.end(), recruits.begin(), recruits.end());
  sect.UpdateRecordMaxMenPaiXW();
  StaticHelper::DebugGreen(Format("自动筛选了{0}个弟子", recruits.size()));
  return static_cast<int>(recruits.size());
}

void DealTasksToIdle() {
  using enum TypeTask;
  std::vector kinds{TaskBusiness, TaskPractice, TaskExplore, TaskMakePill};
  std::erase_if(kinds, [](TypeTask kind) { return !TaskSwitch(kind); });
  // Also keeps the modulo below from dividing by zero.
  if (kinds.empty()) return;
  size_t dealt = 0;
  for (const FriarPtr& friar : Sect().listFriar) {
    // Deals in turn, and only idle disciples advance the counter: with business and exploring
    // switched on, three idle ones get business, exploring, business. Those who already have a
    // task keep it.
    if (friar->taskType == Idle) friar->taskType = kinds[dealt++ % kinds.size()];
  }
}

/// Where this year's expedition goes; null when there is no destination or nobody to send.
const ExploreDefine* ExpeditionSite() {
  return Sect().GetTaskFriars(TypeTask::TaskExplore).empty() ? nullptr : Tables().GetExploreByID(Sect().idExplore);
}

std::string Obituary(const std::string& who, const Friar& friar) {
  const PeriodDefine* realm = friar.GetPeriodDefine();
  return Format(StaticHelper::ThisMonthsVariant(Tuning().AgeLimitDeadPlot), who, realm ? realm->Name : "");
}

/// Returns their obituaries.
std::string RemoveAgedDisciples() {
  MenPai& sect = Sect();
  const int year = sect.GetCurrYearAfter20();
  FriarList aged;
  std::string obituaries;
  for (const FriarPtr& friar : sect.listFriar) {
    // Reaching the limit is enough: with a limit of 100, age 99 stays and age 100 goes. The master
    // is left to BuryTheAged, because his death needs a successor.
    if (friar->isMaster || friar->FastGetRealAge(year) < friar->GetAgeLimit()) continue;
    obituaries += (aged.empty() ? "" : ",") + Obituary("弟子" + friar->name, *friar);
    aged.push_back(friar);
  }
  // Removed only after the loop, so the roster does not change while it is being walked.
  if (!aged.empty()) sect.RemoveFriars(aged);
  return obituaries;
}

}  // namespace

Task<UIMainView::Next> UIMainView::RunScheduledPlots() {
  co_await OfferIdleAd();
  if (const Next next = co_await OfferMasterBreak(); next != Next::GoOn) co_return next;
  co_await OfferMemberMeeting();
  co_await OfferTaskAssignment();
  if (const Next next = co_await RunExpedition(); next != Next::GoOn) co_return next;
  // Burials come before breakthroughs: a disciple cannot buy years in the month he runs out of them.
  if (const Next next = co_await BuryTheAged(); next != Next::GoOn) co_return next;
  Sect().ListAllFriarNotMasterBreak();
  // Last, because it is told whether any earlier step of the turn set isHavePlot.
  co_await ShowMonthReport();
  co_return Next::EndTurn;
}

Task<> UIMainView::OfferIdleAd() {
  // Taking the mark down here makes one RefreshIcons lead to at most one offer.
  if (!std::exchange(isGuaJiADShow, false)) co_return;
  co_await ShowOffer(EventPlot(Tuning().plotGuaJiAD, TypeEvent::GuaJiAD, Tuning().optionsGuaJiAD), isGuaJiAdFinish);
  co_await WaitUntil([this] { return isGuaJiAdFinish; });
}

void UIMainView::ContinueGuaJiAdPlot(int whichOne) {
  const auto reportFailure = [](bool isWatched) {
    if (!isWatched) StaticHelper::ShowAdFailMsg();
  };
  if (whichOne != 0) SDKHelper::WatchAd(reportFailure, SDKHelper::eAdTriggerType::RefreshCleverRoot);
  // Raised for either answer and without waiting for the ad's callback, so the turn moves on even
  // if the ad fails.
  isGuaJiAdFinish = true;
}

Task<> UIMainView::OfferMemberMeeting() {
  if (!IsMonth(Tuning().monthMemberMeeting)) co_return;
  co_await StaticHelper::GetThisYearFriar();
  // Counted only after the await above, which has to finish before the list holds this year's
  // candidates.
  const size_t candidates = StaticHelper::listNewFriar.size();
  if (candidates == 0) co_return;
  // Nothing is asked, so the finish flag is not lowered and the turn does not wait; a spawned task
  // tells the outcome.
  if (Sect().isAutoMemberMeetingSelected) co_return ContinueMasterSelectPlot(kAutomatic, nullptr);
  Ui().isHavePlot = true;
  std::string text = Format(StaticHelper::ThisMonthsVariant(Tuning().plotMemberMeeting),
                            StaticHelper::ChineseCount(static_cast<int64_t>(candidates)));
  co_await ShowOffer(EventPlot(std::move(text), TypeEvent::MemberMeeting, Tuning().optionsMemberMeeting),
                     isMemberMeetingFinish);
  co_await WaitUntil([this] { return isMemberMeetingFinish; });
}

// Answer 1 turns everyone away and closes the meeting with zero recruits. Any other answer leads
// to a second question, how to choose, under the same flag, so the turn waits through both.
void UIMainView::ContinueMettingsPlot(int whichOne) {
  if (whichOne == 1) {
    StaticHelper::listNewFriar.clear();
    return SetMemberMeetingFinish(0);
  }
  Spawn(Showing(), ShowOffer(EventPlot(Tuning().plotSelectWhich, TypeEvent::MasterSelect, Tuning().optionsSelectWhich),
                             isMemberMeetingFinish));
}

void UIMainView::ContinueMasterSelectPlot(int whichOne, ItemMainPlot* itemMainPlot) {
  // Kept before the branch, since the row's answers are closed only in SetMemberMeetingFinish,
  // which for a manual choice comes later than this call.
  Ui().itemMainPlotMasterSelect = itemMainPlot;
  if (whichOne != kAutomatic) return UIManager::ShowView("UIMemberMeetingView");
  Ui().listTempNewFriar.clear();
  SetMemberMeetingFinish(RecruitWantedCandidates());
  UIManager::CloseView("UIMemberMeetingView");
}

// Both a refusal and a choice end here. The flag goes up only once the outcome has been told, and
// zero recruits pick the refusal text.
void UIMainView::SetMemberMeetingFinish(int friarCount) {
  CloseAnswers(Ui().itemMainPlotMasterSelect);
  if (friarCount > 0) AchievementManager::Instance().AddRecruitDisciplesNum(friarCount);
  Spawn(Showing(), ShowOutcome(MeetingOutcome(friarCount), &UIMainView::isMemberMeetingFinish));
}

Task<> UIMainView::OfferTaskAssignment() {
  RefreshTopBar();
  if (!IsMonth(Tuning().monthAssignTask)) co_return;
  // The count goes up when the question is put, so counts 0 and 1 ask. From 2 on, the automation
  // deals the tasks if it was chosen, and otherwise the month passes without a question.
  if (Sect().countAssignTask >= kAssignmentsAsked) {
    if (Sect().isAutoAssignTaskSelected) NewContinueAssignTaskPlot(kAutomatic, nullptr);
    co_return;
  }
  ++Sect().countAssignTask;
  Ui().isHavePlot = true;
  co_await ShowOffer(EventPlot(Tuning().plotAssignTask, TypeEvent::AssignTask, Tuning().optionsAssignTask),
                     isAssignTaskFinish);
  co_await WaitUntil([this] { return isAssignTaskFinish; });
}

void UIMainView::NewContinueAssignTaskPlot(int whichOne, ItemMainPlot* itemMainPlot) {
  Ui().itemMainPlotAssignTask = itemMainPlot;
  if (whichOne != kAutomatic) return UIManager::ShowView("UIAssignTaskView");
  DealTasksToIdle();
  StaticHelper::MatterSelectExploreDest();
  SetAssignTaskFinish();
  UIManager::CloseView("UIAssignTaskView");
}

void UIMainView::SetAssignTaskFinish() {
  CloseAnswers(Ui().itemMainPlotAssignTask);
  Spawn(Showing(), [this]() -> Task<> {
    co_await ShowOutcome(Tuning().plotAssignTaskManualRes, &UIMainView::isAssignTaskFinish);
    // Cleared only after the outcome has been told.
    Ui().ClearTaskLists();
  });
}

// Takes the text by value, since the coroutine outlives the caller's string. The member pointer
// lets the meeting and the assignment share it, each with its own flag.
Task<> UIMainView::ShowOutcome(std::string text, bool UIMainView::* isFinished) {
  co_await ShowPlot(PlainPlot(std::move(text)));
  this->*isFinished = true;
}

Task<UIMainView::Next> UIMainView::RunExpedition() {
  if (const ExploreDefine* site = IsMonth(Tuning().monthExpeditionOut) ? ExpeditionSite() : nullptr) {
    Ui().isHavePlot = true;
    co_await ShowPlot(PlainPlot(Format(StaticHelper::ThisMonthsVariant(Tuning().plotExploreStart), site->Name)));
  }
  // The site is looked up again, because the explorers seen off in the earlier month may be gone
  // or reassigned by now.
  if (!IsMonth(Tuning().monthSettlement) || !ExpeditionSite()) co_return Next::GoOn;
  Ui().isHavePlot = true;
  bool isMasterDead = false;
  std::string oldMasterName;
  co_await ShowPlot(PlainPlot(GetExploreResPlot(isMasterDead, oldMasterName)));
  if (!isMasterDead) co_return Next::GoOn;
  // The succession decides whether the turn goes on under a new master or the run ends.
  co_return SucceedMaster(oldMasterName, "探险过程中掌门死亡！");
}

// Fights the battle as well as wording it, so call it once per expedition. ExpeditionSite must not
// be null, as RunExpedition checks beforehand.
std::string UIMainView::GetExploreResPlot(bool& isMasterDead, std::string& oldMasterName) {
  using enum StaticHelper::BattleResult;
  const ExploreDefine& site = *ExpeditionSite();
  const std::vector<MenPaiPtr>& guardians = UserDataManager::Instance().listMeiPaiExplore;
  const auto enemy = std::ranges::find(guardians, site.ID, &MenPai::idMenPai);
  // Without a guardian for the site there is no battle, and the caller's isMasterDead stays false.
  if (enemy == guardians.end()) return "";
  FriarList squad = Sect().GetTaskFriars(TypeTask::TaskExplore);
  std::vector<Vec2> loot;
  const StaticHelper::BattleInfo outcome =
      StaticHelper::HandleBattle(StaticHelper::eTypeBattle::Explore, **enemy, 1, site.RobGet, squad, loot);
  // Both results are set before the switch, so every text below returns with them filled in.
  isMasterDead = outcome.result == MasterDead;
  oldMasterName = outcome.nameMaster;
  switch (outcome.result) {
    case NoHurtWin:
      return Format(StaticHelper::ThisMonthsVariant(Tuning().plotExploreResNoHurt), site.Name,
                    StaticHelper::GetDropTreasureDesc(loot));
    case NormalWin: {
      // The words fit the figures: a hard win in which nobody fell is not told as a bloodbath, nor one without a
      // scratch as a hard win.
      const bool isHurt = outcome.countHurtLight > 0 || outcome.countHurtWeight > 0;
      if (outcome.countDead == 0 && !isHurt) {
        return Format(StaticHelper::ThisMonthsVariant(Tuning().plotExploreResNoHurt), site.Name,
                      StaticHelper::GetDropTreasureDesc(loot));
      }
      // No dead and two lightly hurt gives the injured text; a single death gives the hurt text.
      const std::string& text = outcome.countDead > 0 ? Tuning().plotExploreResHurt : Tuning().plotExploreResInjured;
      return Format(StaticHelper::ThisMonthsVariant(text), site.Name, StaticHelper::ChineseCount(outcome.countDead),
                    StaticHelper::ChineseCount(outcome.countHurtLight),
                    StaticHelper::ChineseCount(outcome.countHurtWeight), StaticHelper::GetDropTreasureDesc(loot));
    }
    case Fail:
      return Format(StaticHelper::ThisMonthsVariant(Tuning().plotExploreAllDead), site.Name);
    case MasterDead:
      return StaticHelper::ThisMonthsVariant(Tuning().plotExploreMasterDead);
    default:
      return "";
  }
}

Task<UIMainView::Next> UIMainView::BuryTheAged() {
  if (const FriarPtr master = Sect().GetMaster(); master && master->GetRealAge() >= master->GetAgeLimit()) {
    Ui().isHavePlot = true;
    co_await ShowPlot(PlainPlot(Obituary("掌门", *master)));
    // The obituary is told before the master is removed. If nobody succeeds him the run is over,
    // and the disciples' burials are skipped.
    if (BuryMaster("掌门寿终正寝！") == Next::EndRun) co_return Next::EndRun;
  }
  if (std::string obituaries = RemoveAgedDisciples(); !obituaries.empty()) {
    Ui().isHavePlot = true;
    co_await ShowPlot(PlainPlot(std::move(obituaries)));
  }
  co_return Next::GoOn;
}

Task<> UIMainView::ShowMonthReport() {
  // The founding years have no months to report on.
  if (!Sect().GetMaster() || Sect().Year < StaticHelper::AddByMonthYear) co_return;
  if (std::string report = Sect().GetMonthBroadCast(Ui().isHavePlot); !report.empty()) {
    co_await ShowPlot(PlainPlot(std::move(report)));
  }
}

}  // namespace yx
