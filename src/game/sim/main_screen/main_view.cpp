/*
 * Opens and closes the main screen for one run, and keeps its tips, floating numbers, tap hint and
 * master's figure up to date. OnShow forgets the last run, resets the turn's flags, fills the
 * widgets from the sect and starts the timer and loops last, when what they read is ready. These
 * are bound to Showing(), so they end with the showing. AddTips and EnqueueFloatFone only store
 * what they are given; ShowNextTip and FloatNumCorutinue show it later, at their own pace.
 */
#include "game/sim/main_screen/main_view.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/figure/figure.h"
#include "engine/widgets/widgets.h"
#include "framework/ui/components/time_count_down_component.h"
#include "framework/ui/ui_manager.h"
#include "game/activities/auction/auction_treasure_helper.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/model/treasure/talisman_manager.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/main_screen/item_auto.h"
#include "game/sim/main_screen/main_press_long.h"
#include "game/sim/main_screen/men_pai_top_info.h"
#include "game/sim/plots/item_main_plot.h"
#include "game/sim/plots/plot_forms.h"
#include "game/sim/plots/plot_selection.h"

namespace yx {
namespace {

constexpr float kTipSeconds = 2;
constexpr double kFloatSpacingSeconds = 0.2;  ///< What keeps two floating numbers a plate apart.
constexpr size_t kMostFloatsQueued = 64;
constexpr const char* kMortalAnimation = "1dizi";
constexpr std::array kRealmAnimations = {"2lianqi", "3zhuji", "4jindan", "5yuanying", "6huashen"};

}  // namespace

void UIMainView::OnShow() {
  ForgetLastRun();
  Attach();
  // The event belongs to the engine and outlives this showing, so OnClose removes the listener.
  // The check keeps it from being added twice.
  Event<>& onQuitRequested = Engine::Current().onQuitRequested;
  if (!onQuitRequested.Contains({this, &UIMainView::OnQuitRequested}))
    onQuitRequested.AddListener({this, &UIMainView::OnQuitRequested});
  Ui().pressbtn->uiMainView = this;
  PastAwake();
  OpenUI();
  PastStart();
}

void UIMainView::OnClose() {
  UIView::OnClose();
  Detach();
  Engine::Current().onQuitRequested.RemoveListener({this, &UIMainView::OnQuitRequested});
  isCanClick = false;
  ForgetLastRun();
}

void UIMainView::ForgetLastRun() {
  // There is no timer before the first PastStart. The field is emptied as the timer is disposed
  // of, so a second call finds nothing to do.
  if (Ui().tipsTimeCountDownComponent) std::exchange(Ui().tipsTimeCountDownComponent, nullptr)->Dispose();
  Ui().itemMainPlotMasterSelect = Ui().itemMainPlotAssignTask = newestQuestion_ = nullptr;
  Ui().ClearWorkingLists();
  Ui().buttonTips->SetActive(false);
  TrimLog(0);
  listTips.clear();
  queueFloatFont.clear();
  CurrPlotDefine.reset();
  isTurnRunning_ = false;
  animMaster = kMortalAnimation;
  isGuaJiADShow = isChestStart = isHeavenChestStart = isAuctionStart = false;
  // The turn may have been cancelled in the middle of rolling the year's candidates.
  StaticHelper::IsGenerateFriaring = false;
  StaticHelper::listNewFriar.clear();
}

void UIMainView::PastAwake() {
  // A flag left false by a turn that was cancelled at a question would make the next turn wait for
  // an answer that can no longer come.
  isGuaJiAdFinish = isSelectEventFinish = isMemberMeetingFinish = true;
  isMasterBreakSelectPlotFinish = isAssignTaskFinish = isCanClick = true;
  WireButtons();
  Ui().goRootGrayHandle->SetActive(Sect().Year < StaticHelper::AddByMonthYear);
  ChooseContinuedPlot();
  ShowDate();
}

void UIMainView::ChooseContinuedPlot() {
  // Year 0 has no plot year of its own and borrows the opening one. The first row of the year is
  // taken; without such a row CurrPlotDefine stays empty.
  const int year = Sect().Year == 0 ? kOpeningPlotYear : Sect().Year;
  const auto row = std::ranges::find(Tables().Plot, year, &PlotDefine::year);
  if (row != Tables().Plot.end()) CurrPlotDefine = *row;
}

void UIMainView::OpenUI() {
  MenPai& sect = Sect();
  Ui().listNotPidDefine = FilterNotPidOrNotYearAndMonthDefine();
  sect.IsMasterDead = false;
  Ui().buttonMasterBreak->SetActive(sect.iMasterBreakSelect == kBreakPutOff);
  SetChestObj(sect.CheckIsHaveChest());
  SetHeavenChestObj(sect.CheckIsHaveHeavenChest());
  StarSetAuctionObj(AuctionTreasureHelper::CheckIsHaveAuction());
  SetMonsterObj(sect.CheckIsMonster());
  RefreshTopBar();
  const FriarPtr master = sect.GetMaster();
  // Noted before ShowMasterSpine, which takes a differing id for a change of realm and plays the
  // level-up effect.
  idMasterPeriodPre = master ? master->idPeriod : 0;
  ShowMasterSpine();
  UpdateZhuJueSkin();
  Ui().itemAuto->ShowUI();
  SetBabelShow();
}

void UIMainView::PastStart() {
  Ui().tipsTimeCountDownComponent =
      StaticHelper::CreateTimer(kTipSeconds, false, {Showing(), [this](Node*) { ShowNextTip(); }}, {}, "TipsTimer");
  Spawn(Showing(), FloatNumCorutinue());
  Spawn(Showing(), KeepTapHint());
}

void UIMainView::RefreshTopBar() { Ui().uiMenPaiTopInfoComponent->RefreshUIInfo(); }

void UIMainView::AddTips(int idTips) {
  // Ids must stay unique, because ShowNextTip finds its place by value: in [4, 4, 7] it would go
  // from the first 4 to the second for ever and never reach 7.
  if (std::ranges::count(listTips, idTips) == 0) listTips.push_back(idTips);
}

void UIMainView::RemoveTips(int idTips) { std::erase(listTips, idTips); }

void UIMainView::ShowNextTip() {
  // Restarted before the list is checked, so that the rotation also goes on while there are no
  // tips.
  Ui().tipsTimeCountDownComponent->ResetTimeCount(kTipSeconds);
  Ui().buttonTips->SetActive(!listTips.empty());
  if (listTips.empty()) return;
  // With [4, 7], tip 4 is followed by 7, and 7 by 4 again. If the current tip has been removed,
  // find gives the end, the bounded step stays there, and the rotation starts over at the front.
  auto next = std::ranges::next(std::ranges::find(listTips, Ui().currTipsId), 1, listTips.end());
  if (next == listTips.end()) next = listTips.begin();
  Ui().currTipsId = *next;
  if (*next == kTipStoneShortage) Ui().textTips->SetText(Tuning().TipsTitleStoneNotEnoughCost);
  if (*next == kTipPeriodLimit) Ui().textTips->SetText(Tuning().TipsTitlePeriodLimit);
}

Task<> UIMainView::KeepTapHint() {
  while (true) {
    // The hint tells what the next tap will pass, hence the + 1: if AddByMonthYear were 10, year 8
    // would still promise a year, and year 9 a month.
    const char* hint =
        Sect().Year + 1 < StaticHelper::AddByMonthYear ? "轻点度过一年，长按光阴飞逝" : "轻点度过一月，长按光阴飞逝";
    // The later check wins: an open question hides the hint of automatic play, which hides the one
    // about tapping.
    if (UserDataManager::Instance().isAutoClick) hint = "光阴自行流转中";
    if (IsAwaitingAnswer()) hint = "有事待决，请先作出选择";
    Ui().textTapHint->SetText(hint);
    co_await NextFrame();
  }
}

void UIMainView::EnqueueFloatFone(FloatFont floatFont) {
  // Automatic play in a large sect queues numbers faster than they can be shown, and would fall behind without end.
  if (queueFloatFont.size() == kMostFloatsQueued) queueFloatFont.pop_front();
  queueFloatFont.push_back(std::move(floatFont));
}

Task<> UIMainView::FloatNumCorutinue() {
  while (true) {
    // A number floats above the main screen and every toast before it, so over a dialog it would cover the dialog's
    // text: it waits until the main screen is on top again.
    if (!queueFloatFont.empty() && UIManager::GetTopView() == this) {
      UIHelper::ShowFlutter({queueFloatFont.front().name, queueFloatFont.front().value}, SortingOrder + 1);
      queueFloatFont.pop_front();
    }
    // At most five numbers appear in a second, so a full queue of 64 takes about 13 seconds to
    // empty.
    co_await Delay(kFloatSpacingSeconds);
  }
}

std::string UIMainView::GetAnimName(int idPeriod) {
  const PeriodDefine* realm = Tables().GetPeriodByID(idPeriod);
  if (!realm || Sect().Year < StaticHelper::AddByMonthYear) return kMortalAnimation;
  // The realm's type is the index into the animations, so their order matters. A type beyond the
  // list falls back to the mortal figure.
  const auto index = static_cast<size_t>(realm->typePeriod);
  return index < kRealmAnimations.size() ? kRealmAnimations[index] : kMortalAnimation;
}

void UIMainView::ShowMasterSpine() {
  const FriarPtr master = Sect().GetMaster();
  const std::string name = master ? GetAnimName(master->idPeriod) : kMortalAnimation;
  if (name != Ui().figureMaster->AnimationName()) Ui().figureMaster->Play(name, true);
  if (!master) return;
  // The effect plays when the realm's id has changed, or when the same master leaves the mortal
  // animation, as at the end of the founding years. Otherwise a repeated call changes nothing.
  if (master->idPeriod == idMasterPeriodPre && (animMaster != kMortalAnimation || name == animMaster)) return;
  animMaster = name;
  idMasterPeriodPre = master->idPeriod;
  Ui().figureLevelUp->Play("fx_levelup1");
}

void UIMainView::UpdateZhuJueSkin() {
  const TalismanDefine* talisman = TalismanManager::Instance().curTalismanDefine();
  Ui().figureMaster->SetSkin(talisman ? talisman->SpineName : "");
}

}  // namespace yx
