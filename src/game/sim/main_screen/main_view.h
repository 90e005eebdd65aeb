#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/view/ui_view.h"
#include "game/config/plot_row.h"
#include "game/model/main_screen.h"
#include "game/sim/main_screen/main_component.h"

namespace yx {

/// The screen on which a run is played: it passes time, tells the plots and leads to every other screen. All of its
/// flows belong to the present showing, so none of them outlives the run.
class UIMainView : public UIViewOf<UIMainComponent>, public IMainScreen {
 public:
  bool isCanClick = false;     ///< No turn is running, and the run is not over.
  bool MasterDeadTag = false;  ///< Set it to release a turn that waits for a battle's result to be dismissed.
  bool isGuaJiADShow = false;  ///< The idle-ad offer is due.
  // Each is false while the turn waits for that answer.
  bool isSelectEventFinish = true;
  bool isGuaJiAdFinish = true;
  bool isMasterBreakSelectPlotFinish = true;
  bool isMemberMeetingFinish = true;
  bool isAssignTaskFinish = true;
  /// The plot shown last. An event that it still carries is what the next turn resolves.
  std::optional<PlotDefine> CurrPlotDefine;
  std::vector<int> listTips;

  // The screen (main_view.cpp).
  void EnqueueFloatFone(FloatFont floatFont) override;
  void AddTips(int idTips) override;
  void RemoveTips(int idTips) override;
  void RefreshTopBar();
  void ShowMasterSpine();
  /// "第7年" in the founding years, "第86年3月" after them.
  static std::string DateText();
  static std::string DateText(int year, int month);
  /// The months from the last kept save point to this one: "第31年1月至第32年2月", or one month alone.
  static std::string UnkeptMonthsText();
  static std::string GetAnimName(int idPeriod);
  void UpdateZhuJueSkin();

  // Icons and buttons (main_view_buttons.cpp).
  void SetChestObj(bool isActive);
  void SetHeavenChestObj(bool isActive);
  void SetMonsterObj(bool isActive);
  void SetAuctionObj(bool isActive, bool isFirstUse);
  void StarSetAuctionObj(bool isActive);
  void SetBabelShow();
  void CloseMasterBreakBtn();

  // The turn (main_view_turn.cpp).
  /// Starts a turn unless one is running.
  void DoBGMaskClick();
  /// The run is over: no further turn starts.
  void SetClick() { isCanClick = false; }
  bool IsAwaitingAnswer() const;
  /// No turn runs, waits or has left an outcome for the next tap, and the run is not over: what a save point would
  /// write now is a whole month.
  bool IsRunSettled() const;

  // The plot log (main_view_log.cpp).
  void ContinueSelectPlot(int idPlot);
  /// Adds a row of plain text at once and leaves a pending event alone. Any owner may await the pause that follows.
  Task<> ContinueRewardPlot(std::string plot);

  // The answers to scheduled plots (main_view_breakthrough.cpp, main_view_schedule.cpp).
  void ContinueGuaJiAdPlot(int whichOne);
  void ContinueMasterBreakSelectPlot(int whichOne, ItemMainPlot* itemMainPlot);
  void ContinueMettingsPlot(int whichOne);
  /// 1 picks the candidates by the automation's switches; anything else opens the candidate screen.
  void ContinueMasterSelectPlot(int whichOne, ItemMainPlot* itemMainPlot);
  /// Ends the meeting: counts the recruits for the achievements and tells the outcome.
  void SetMemberMeetingFinish(int friarCount);
  /// 1 assigns the idle disciples by the automation's switches; anything else opens the assignment screen.
  void NewContinueAssignTaskPlot(int whichOne, ItemMainPlot* itemMainPlot);
  /// Ends the assignment. The four task lists are emptied on a later frame, once the outcome has been told.
  void SetAssignTaskFinish();

 protected:
  void OnShow() override;
  void OnClose() override;

 private:
  /// What the turn does after one of its parts.
  enum class Next { GoOn, EndTurn, EndRun };
  /// The values of `MenPai::iMasterBreakSelect`.
  enum BreakState { kBreakNone = 0, kBreakNow = 1, kBreakPutOff = 2, kBreakByButton = 3 };

  // main_view.cpp
  void PastAwake();
  void OpenUI();
  void PastStart();
  void ForgetLastRun();
  void ChooseContinuedPlot();
  void ShowNextTip();
  Task<> FloatNumCorutinue();
  Task<> KeepTapHint();

  // main_view_buttons.cpp
  void WireButtons();
  void OnButtonTipsClick();
  void OnButtonMonsterTipsClick();
  void OnBtnBabelClick();

  // main_view_turn.cpp
  void OnButtonBGMaskClick();
  Task<> GetNextPlot();
  Task<Next> RunTurn();
  Task<Next> ResolvePendingEvent();
  Task<Next> FightPlotBattle();
  Task<bool> DeliverAchievementPlot();
  void PassFoundingYear();
  void PassMonth();
  void CheckIsTimeOver();
  void RefreshIcons();
  void DrawStoryPlot();
  Task<Next> TellCurrentPlot();
  Next BuryMaster(const std::string& reason);
  Next SucceedMaster(const std::string& oldMasterName, const std::string& reason);
  void OnQuitRequested();
  Task<> KeepRunBeforeQuit(std::shared_ptr<void> hold);

  // main_view_log.cpp
  Task<> ShowPlot(PlotDefine plot);
  /// Shows a question, and clears `isAnswered` unless it cannot be answered.
  Task<> ShowOffer(PlotDefine plot, bool& isAnswered);
  void RefreshPlotUI();
  void AddRow(const PlotDefine& plot);
  Task<> RefreshPlotList();
  void TrimLog(int rowsKept);
  void ShowDate();
  void AddAttrFromCurrDefine();
  void TellRosterOverCap();

  // main_view_breakthrough.cpp
  Task<Next> OfferMasterBreak();
  Task<> MasterBeginBreakPlot();
  Task<Next> ResolveMasterBreak();
  std::string GetMasterBreakResPlot(bool& isDead);
  void OnButtonBreakClick();

  // main_view_schedule.cpp
  Task<Next> RunScheduledPlots();
  Task<> OfferIdleAd();
  Task<> OfferMemberMeeting();
  Task<> OfferTaskAssignment();
  Task<Next> RunExpedition();
  std::string GetExploreResPlot(bool& isMasterDead, std::string& oldMasterName);
  Task<Next> BuryTheAged();
  Task<> ShowMonthReport();
  /// Tells an outcome, then releases the turn that waits on `isFinished`.
  Task<> ShowOutcome(std::string text, bool UIMainView::* isFinished);

  std::deque<FloatFont> queueFloatFont;
  std::string animMaster;
  int idMasterPeriodPre = 0;
  double preTimeShowFriaring = 0;
  bool isChestStart = false, isHeavenChestStart = false, isAuctionStart = false;
  bool isTurnRunning_ = false;
  Ref<ItemMainPlot> newestQuestion_;
};

/// Registers the main screen with its parts, its dialogs and the chest screens.
void RegisterMainScreenTypes();

}  // namespace yx
