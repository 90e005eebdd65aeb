/*
 * Plays the game on its own, one step per call of `Act`: it reads the class of the top view, picks
 * the handler for it, and pauses until the screen has settled. Views without a handler are
 * confirmed or closed by well-known button names, and a random button is the last resort. The
 * counters kept between calls notice when a view does not go away.
 */
#include "autoplay/idle_player.h"

#include <algorithm>

#include "engine/core/format.h"
#include "framework/ui/ui_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {
namespace {

constexpr double kGlanceSeconds = 0.2;
constexpr double kReadingSeconds = 2;
constexpr int kActsBeforeGuessing = 20;
constexpr int kTriesBeforeScrolling = 6;

/// The views that lead onwards by being confirmed. Any other is closed.
constexpr std::string_view kConfirmed[] = {"UICreateMenPaiView",  "UIEnterSoarView",     "UITowerMenPaiDetailsView",
                                           "UITowerMakeNameView", "UIMemberMeetingView", "UIAssignTaskView"};

}  // namespace

void IdlePlayer::Act() {
  const std::string view = Hands::Top();
  // 0 on the first act on a view, one more for each further act in a row. Guessing thus begins
  // with the 22nd act, and then only about every other time. The main screen is exempt, as it is
  // tested first.
  actsOnView_ = std::exchange(lastView_, view) == view ? actsOnView_ + 1 : 0;
  if (view == "UIMainView") {
    OnMainScreen(*UIManager::GetSingletonView<UIMainView>());
  } else if (actsOnView_ > kActsBeforeGuessing && random_.Index(2) == 0) {
    Guess();
  } else if (view == "UIStarView") {
    OnTitle();
  } else if (view == "UISelectDifficultyView") {
    hands_.Try(difficulty_ == StaticHelper::kHardDifficulty ? "btnDiff" : "btnEasy");
  } else if (view == "UISelectTalentView") {
    PickTalents();
  } else {
    GetPast(view);
  }
  hands_.Pause(kGlanceSeconds);
  hands_.Settle();
}

void IdlePlayer::OnMainScreen(UIMainView& main) {
  if (main.IsAwaitingAnswer()) {
    const size_t option = main.CurrPlotDefine ? Choose(*main.CurrPlotDefine) : 0;
    hands_.Pause(kReadingSeconds);
    // Options count from 0 and the buttons from 1. The first button is the fallback if the chosen
    // one cannot be reached.
    hands_.TryAny({Format("buttonSelector{0}", option + 1), "buttonSelector1"});
    // The question may be scrolled out of sight, or all but a sliver that a tap slips off.
    if (++triesToAnswer_ > kTriesBeforeScrolling) hands_.Drag("scrollPlot", 0, random_.Real(-300, 600));
    return;
  }
  triesToAnswer_ = 0;
  if (!RunErrand() && !UserDataManager::Instance().isAutoClick) {
    hands_.TryAny({"itemAuto", "buttonBGMask"});
  }
}

bool IdlePlayer::RunErrand() {
  const MenPai& sect = Sect();
  // Nothing to do in month 0 or once both automatic settings are on. Otherwise the master's view
  // has to be opened first, and a button that does not come ends in a `DriveError`.
  if (sect.Month == 0 || (sect.isAutoMemberMeetingSelected && sect.isAutoAssignTaskSelected)) return false;
  hands_.Press({"buttonMaster"});
  if (!sect.isAutoMemberMeetingSelected) hands_.Press({"buttonMemberMeetingAuto"});
  if (!sect.isAutoAssignTaskSelected) hands_.Press({"buttonTaskAuto"});
  return true;
}

void IdlePlayer::PickTalents() {
  const std::vector<Reachable> talents = ScreenReader().Find("buttonSelect");
  if (!talents.empty()) hands_.Press(talents[random_.Index(std::ssize(talents))]);
  hands_.Try("buttonConfirm");
}

void IdlePlayer::GetPast(const std::string& view) {
  // A confirming view whose buttons are out of reach falls through to the general list below,
  // where closing is tried before confirming.
  if (std::ranges::count(kConfirmed, view) > 0) {
    if (view == "UITowerMakeNameView") hands_.Try("buttonRandomTower");
    if (hands_.TryAny({"buttonSure", "buttonConfirm"})) return;
  }
  if (!hands_.TryAny({"_btnPrivacyOk", "_btnLoginVisitor", "btnAgree", "buttonOK", "buttonOnce", "buttonContinue",
                      "btnReplace", "btnClose", "buttonClose", "closeBtn", "BtnClose", "btnReturn", "ButtonReturn",
                      "btnSure", "buttonSure", "buttonConfirm"})) {
    Guess();
  }
}

void IdlePlayer::Guess() {
  const std::vector<Reachable> buttons = hands_.Buttons();
  // With no button in reach nothing is tapped, and the next act looks again.
  if (!buttons.empty()) hands_.Press(buttons[random_.Index(std::ssize(buttons))]);
}

}  // namespace yx
