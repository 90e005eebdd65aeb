/*
 * Carries the master's attempt at the next realm from the offer to its result, with
 * Sect().iMasterBreakSelect as the state between the steps. OfferMasterBreak asks once the master
 * is ready, and the answer starts the attempt or puts it off; the button can take it up later.
 * MasterBeginBreakPlot shows a plot that carries the MasterBreak event. ResolveMasterBreak then
 * clears the state and rolls for success, failure or death.
 */
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/widgets/button.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/game_toast.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/plots/item_main_plot.h"
#include "game/sim/plots/plot_forms.h"

namespace yx {
namespace {

bool IsFull(const Friar& master) { return master.xw >= master.GetLimitUpXW(); }

bool HasRealmAhead(const Friar& master) {
  return master.idPeriod < Sect().GetLimitPeriod() && master.GetNextPeriodDefine();
}

bool IsMasterReady() {
  const FriarPtr master = Sect().GetMaster();
  return master && HasRealmAhead(*master) && IsFull(*master);
}

/// Only the sect's veins hold the master back.
bool IsMasterHeldBack() {
  // The limit is compared the opposite way from HasRealmAhead, so no master is both ready and held
  // back: with a limit of 5, id 4 can be ready and id 5 held back.
  const FriarPtr master = Sect().GetMaster();
  return master && master->idPeriod >= Sect().GetLimitPeriod() && master->GetNextPeriodDefine() && IsFull(*master);
}

/// Both ends count, so a chance of 0 still comes up once in 101 rolls.
bool Rolls(int chance) { return Random::Shared().Between(0, 100) <= chance; }

}  // namespace

Task<UIMainView::Next> UIMainView::OfferMasterBreak() {
  const int state = Sect().iMasterBreakSelect;
  if (state == kBreakNow || state == kBreakByButton) {
    co_await MasterBeginBreakPlot();
    co_return Next::EndTurn;
  }
  if (state == kBreakNone && IsMasterReady()) {
    std::string text = Format(Tuning().plotMasterBreak, Sect().GetMaster()->name);
    co_await ShowOffer(EventPlot(std::move(text), TypeEvent::MasterBreakSelect, Tuning().optionsMasterBreak),
                       isMasterBreakSelectPlotFinish);
  }
  if (IsMasterHeldBack()) {
    AddTips(kTipPeriodLimit);
  } else {
    Sect().CheckIsRemovePeriodLimitTips();
  }
  co_await WaitUntil([this] { return isMasterBreakSelectPlotFinish; });
  // After kBreakNow the answer has already started the breakthrough plot, so the turn ends and
  // leaves the event to the next one. A put-off attempt lets the turn go on.
  co_return Sect().iMasterBreakSelect == kBreakNow ? Next::EndTurn : Next::GoOn;
}

void UIMainView::ContinueMasterBreakSelectPlot(int whichOne, ItemMainPlot* itemMainPlot) {
  if (itemMainPlot) itemMainPlot->DisableSelectInterable();
  CurrPlotDefine.reset();
  // Released before the check below, so that the waiting turn continues even if the answer no
  // longer counts.
  isMasterBreakSelectPlotFinish = true;
  // The master who was asked may have fallen on the map since, and his successor has not earned the attempt.
  if (!IsMasterReady()) return;
  const bool isNow = whichOne == 1;
  Sect().iMasterBreakSelect = isNow ? kBreakNow : kBreakPutOff;
  Ui().buttonMasterBreak->SetActive(!isNow);
  if (isNow) Spawn(Showing(), MasterBeginBreakPlot());
}

void UIMainView::OnButtonBreakClick() {
  CloseMasterBreakBtn();
  MenPai& sect = Sect();
  const FriarPtr master = sect.GetMaster();
  if (!master || sect.iMasterBreakSelect != kBreakPutOff || !HasRealmAhead(*master)) return;
  // This only leaves a request, which OfferMasterBreak acts on when it next runs. A master short
  // of xw goes back to kBreakNone, so the offer returns once he is full.
  sect.iMasterBreakSelect = IsFull(*master) ? kBreakByButton : kBreakNone;
  if (!IsFull(*master)) ShowGameToast("掌门修为不够");
}

Task<> UIMainView::MasterBeginBreakPlot() {
  const FriarPtr master = Sect().GetMaster();
  const PeriodDefine* realm = master ? master->GetPeriodDefine() : nullptr;
  return ShowPlot(EventPlot(realm ? realm->masterPlot : "", TypeEvent::MasterBreak));
}

Task<UIMainView::Next> UIMainView::ResolveMasterBreak() {
  CurrPlotDefine.reset();
  const FriarPtr master = Sect().GetMaster();
  // Read and cleared in one step, so one request pays for one attempt, whatever its result.
  const bool isWanted = std::exchange(Sect().iMasterBreakSelect, kBreakNone) != kBreakNone;
  if (!isWanted || !master || !master->GetNextPeriodDefine()) co_return Next::GoOn;
  bool isDead = false;
  std::string result = GetMasterBreakResPlot(isDead);
  if (isDead) co_return BuryMaster(result);
  CurrPlotDefine = PlainPlot(std::move(result));
  co_return Next::GoOn;
}

std::string UIMainView::GetMasterBreakResPlot(bool& isDead) {
  Friar& master = *Sect().GetMaster();
  // Taken before AdvancePeriod: the texts and the chance of death come from the realm he tries to
  // leave, while the success text names the new one.
  const PeriodDefine& realm = *master.GetPeriodDefine();
  isDead = false;
  // Death is rolled only after a failure. With a chance of 60 and a masterChanceDead of 10, 61 of
  // 101 rolls succeed, and 11 of 101 failures kill, about 4% of all attempts.
  if (Rolls(master.GetChanceBreak())) {
    master.AdvancePeriod();
    master.headIcon = StaticHelper::GetMasterFriarHeadName(master.idPeriod);
    AchievementManager::Instance().UpdateMasterPeriod(master.idPeriod);
    ShowMasterSpine();
    RefreshTopBar();
    return Format(realm.succPlot, "掌门", master.GetPeriodDefine()->Name);
  }
  isDead = Rolls(realm.masterChanceDead);
  if (isDead) return Format(realm.deadPlot, "掌门", realm.Name);
  master.SufferFailedBreak();
  return Format(realm.failPlot, "掌门", realm.Name, Format("-{0}", realm.minusXW));
}

}  // namespace yx
