/*
 * Tells plots in the main view's log and applies what they give. A plot becomes the current one,
 * gets a row at the top, has its gains and losses applied to the sect, and then the log scrolls
 * back to its start and sheds old rows. The answer to a choice comes back through
 * ContinueSelectPlot, which tells the follow-up and raises the flag the turn waits on. Rows added
 * through AddRow alone leave the current plot as it is and give nothing.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "framework/core/object_pool_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/plots/item_main_plot.h"
#include "game/sim/plots/plot_forms.h"

namespace yx {
namespace {

constexpr int kRowsKept = 11;
constexpr float kRowSeconds = 0.3f;
constexpr double kRewardPauseSeconds = 0.5;

}  // namespace

// Not a coroutine itself: the row and the rewards are done during the call, and the returned task
// only covers scrolling and trimming.
Task<> UIMainView::ShowPlot(PlotDefine plot) {
  CurrPlotDefine = std::move(plot);
  RefreshPlotUI();
  return RefreshPlotList();
}

Task<> UIMainView::ShowOffer(PlotDefine plot, bool& isAnswered) {
  // Read before the move empties the plot. A dead end counts as answered at once, or the caller
  // would wait for an answer nobody can give.
  isAnswered = IsDeadEnd(plot);
  return ShowPlot(std::move(plot));
}

void UIMainView::RefreshPlotUI() {
  PlotDefine& plot = *CurrPlotDefine;
  if (IsDeadEnd(plot)) {
    Log::Warning(Format("Plot {0} lacks an option or a follow-up, and is told without them", plot.ID));
    // Without this the turn would stop here and the next tap would try to resolve the event.
    plot.isHaveEvent = false;
  }
  if (HasEvent(plot, TypeEvent::SelectAB)) isSelectEventFinish = false;
  // Must precede AddRow, which redraws the date from this year.
  if (plot.year == kOpeningPlotYear) Sect().Year = 0;
  AddRow(plot);
  AddAttrFromCurrDefine();
}

void UIMainView::AddRow(const PlotDefine& plot) {
  Node* node = ObjectPoolManager::Instance().Spawn(Ui().itemPlotPrefab.Get(), Ui().transContentPlot);
  node->SetLocalScale(1);
  // Newest first: TrimLog relies on the oldest rows having the highest indexes.
  node->SetAsFirstSibling();
  auto* row = node->GetComponent<ItemMainPlot>();
  row->ShowUI(plot, *this);
  if (IsQuestion(plot)) newestQuestion_ = row;
  ShowDate();
}

std::string UIMainView::DateText() { return DateText(Sect().Year, Sect().Month); }

std::string UIMainView::DateText(int year, int month) {
  constexpr int kMonthsPerYear = 12;
  if (year < StaticHelper::AddByMonthYear) return Format("第{0}年", year);
  const int inYear = month % kMonthsPerYear;
  // A multiple of 12 still belongs to the year it closes: month 12 gives 12 / 12 - 1 = 0 years
  // past AddByMonthYear and month 12, month 13 gives 1 year and month 1.
  return Format("第{0}年{1}月", month / kMonthsPerYear - (inYear == 0 ? 1 : 0) + StaticHelper::AddByMonthYear,
                inYear == 0 ? kMonthsPerYear : inYear);
}

std::string UIMainView::UnkeptMonthsText() {
  const auto [year, month] = UserDataManager::Instance().keptDate;
  // The turn after a kept one: a founding year, or a month once they are over.
  const bool isFounding = year + 1 < StaticHelper::AddByMonthYear;
  // With month 14 kept, the unkept span starts at month 15.
  const std::string first =
      isFounding ? DateText(year + 1, 0) : DateText(StaticHelper::AddByMonthYear, std::max(month, 0) + 1);
  const std::string last = DateText();
  return first == last ? last : first + "至" + last;
}

void UIMainView::ShowDate() { Ui().textYearAndMonth->SetText(DateText()); }

void UIMainView::AddAttrFromCurrDefine() {
  MenPai& sect = Sect();
  const PlotDefine& plot = *CurrPlotDefine;
  // Zero means no change; negative amounts pass through as losses, here and for prestige and
  // stones.
  if (const FriarPtr master = sect.GetMaster(); master && plot.addXW != 0) master->AddXW(plot.addXW, true, false);
  if (plot.addPretige != 0) sect.AddPrestige(plot.addPretige);
  if (plot.addStone != 0) sect.AddStone(plot.addStone, true);
  if (plot.addTreasure.X != 0 && plot.addTreasure.Y > 0) sect.AddTreasure(std::vector{plot.addTreasure});
  if (plot.countRemoveFrair > 0) {
    sect.RemoveMenpaiFriars(plot.countRemoveFrair);
    EnqueueFloatFone({"弟子", -plot.countRemoveFrair});
  }
  if (!plot.AddFrair.empty()) {
    sect.AddMenpaiFriars(plot.AddFrair, sect.GetGameYear());
    int64_t joined = 0;
    for (const Vec2 group : plot.AddFrair) joined += group.Y;
    EnqueueFloatFone({"弟子", joined});
    TellRosterOverCap();
  }
  RefreshTopBar();
}

// Only the yearly meeting keeps to the veins' cap: a gift of disciples may take the roster past it, and the player
// is told why the count reads over the cap and what follows from it.
void UIMainView::TellRosterOverCap() {
  MenPai& sect = Sect();
  sect.CalcFriarLimit();
  const auto count = std::ssize(sect.listFriar);
  if (count <= sect.limitFriar) return;
  // AddRow rather than ShowPlot, because the caller still works on the current plot.
  AddRow(PlainPlot(
      Format("门中弟子已有{0}人，多过灵脉所能供养的{1}人。来了的不必遣散，只是人数回落之前，升仙大会不再收徒。",
             StaticHelper::ChineseNumeral(count), StaticHelper::ChineseNumeral(sect.limitFriar))));
}

Task<> UIMainView::RefreshPlotList() {
  co_await NextFrame();
  ScrollView* scroll = Ui().scrollPlot;
  if (const float offset = scroll->Offset().y; offset != 0) {
    // An earlier scroll still running would fight the new one over the offset.
    Tween::KillAll(scroll);
    Tween::To(scroll, offset, 0, kRowSeconds, [scroll](float y) { scroll->SetOffset({0, y}); });
  }
  co_await NextFrame();
  TrimLog(kRowsKept);
  co_await Delay(kRowSeconds);
}

void UIMainView::TrimLog(int rowsKept) {
  // Rewards may pile up on a question, and the turn would wait for ever if its answers went.
  const Node* awaited = newestQuestion_ && IsAwaitingAnswer() ? newestQuestion_->GetNode() : nullptr;
  Node* log = Ui().transContentPlot;
  // Walks from the oldest row down, so recycling does not shift the indexes still to visit: of 14
  // rows, 13, 12 and 11 go.
  for (int i = log->ChildCount() - 1; i >= rowsKept; --i) {
    if (log->Child(i) != awaited) ObjectPoolManager::Instance().Recycle(log->Child(i));
  }
}

void UIMainView::ContinueSelectPlot(int idPlot) {
  const PlotDefine* followUp = Tables().GetPlotByID(idPlot);
  Spawn(Showing(), [this, followUp]() -> Task<> {
    if (followUp) {
      co_await ShowPlot(*followUp);
    } else {
      CurrPlotDefine.reset();
    }
    // A follow-up that is itself a choice keeps the flag down, and the turn goes on waiting.
    isSelectEventFinish = !(CurrPlotDefine && HasEvent(*CurrPlotDefine, TypeEvent::SelectAB));
  });
}

Task<> UIMainView::ContinueRewardPlot(std::string plot) {
  AddRow(PlainPlot(std::move(plot)));
  RefreshTopBar();
  // Runs beside the pause below, which lasts 0.3 + 0.5 = 0.8 seconds.
  Spawn(Showing(), RefreshPlotList());
  co_await Delay(kRowSeconds + kRewardPauseSeconds);
}

}  // namespace yx
