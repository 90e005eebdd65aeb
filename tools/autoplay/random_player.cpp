/*
 * Alternates between bursts of random gestures and the plain steps of IdlePlayer. Act uses up
 * burstLeft_ first, one Fidget per call, and then hands over to IdlePlayer::Act. From the screen
 * it ends on, it decides whether a new burst begins: on the main view after a calm stretch of
 * turns, elsewhere by luck on a new view.
 */
#include "autoplay/random_player.h"

#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "game/config/plot_row.h"
#include "game/model/sect/men_pai.h"

namespace yx {
namespace {

constexpr int kLongestBurst = 60;
constexpr int kLongestCalm = 40;
constexpr int kBurstsPerRestart = 25;
/// It ends the run without asking, and would keep every run short.
constexpr std::string_view kRebirthButton = "buttonReborn";
constexpr int kTriesPerRebirth = 30;
constexpr std::string_view kTexts[] = {"",
                                       "0",
                                       "-1",
                                       "99999999999999999999",
                                       " ",
                                       "{0}{9}",
                                       "<color=#f00>宗",
                                       "%s",
                                       "青云",
                                       "\"\\",
                                       "一二三四五六七八九十一二三四五六七八九十"};

}  // namespace

void RandomPlayer::Act() {
  if (burstLeft_ > 0) {
    --burstLeft_;
    return Fidget();
  }
  IdlePlayer::Act();
  if (Hands::Top() == "UIMainView") {
    const int turn = Sect().Year + Sect().Month;
    // The distance counts both ways, so a new run, whose turns start low again, does not wait for
    // the old number: after a burst at turn 100 with a calm of 20, turn 121 starts the next, and
    // so does turn 5.
    if (std::abs(turn - burstTurn_) <= calmTurns_) return;
    burstTurn_ = turn;
    calmTurns_ = random_.Between(1, kLongestCalm);
    // The turn is already noted, so the calm stretch also holds after the window was closed.
    if (random_.Index(kBurstsPerRestart) == 0) return hands_.CloseWindow();
    burstLeft_ = random_.Between(1, kLongestBurst);
  } else if (IsOnNewView() && random_.Index(4) == 0) {
    burstLeft_ = random_.Between(1, kLongestBurst / 4);
  }
}

size_t RandomPlayer::Choose(const PlotDefine& question) { return random_.Index(std::ssize(question.listSelect)); }

void RandomPlayer::Fidget() {
  // Often within a frame or two of the last gesture, as a double tap is.
  hands_.Pause(random_.Index(3) == 0 ? 0.01 : random_.Real(0.1f, 0.6f));
  const std::vector<Reachable> buttons = hands_.Buttons();
  const int gesture = random_.Index(10);
  // Of ten gestures, 0 taps a random point, 1 holds, 2 drags and the other seven tap a button.
  if (buttons.empty() || gesture == 0) {
    return hands_.TapAt(random_.Real(0, Screen::Size().x - 1), random_.Real(0, Screen::Size().y - 1));
  }
  const Reachable& widget = buttons[random_.Index(std::ssize(buttons))];
  if (widget.name == kRebirthButton && random_.Index(kTriesPerRebirth) != 0) return;
  if (gesture == 1) return hands_.Hold(widget.name, random_.Real(0.2f, 2));
  if (gesture == 2) return hands_.Drag(widget.name, random_.Real(-500, 500), random_.Real(-700, 700));
  const std::string name = widget.name;
  hands_.Tap(widget);
  // Only a tap that gave something the input focus is followed by typing.
  if (Input::Focus()) hands_.Type(name, kTexts[random_.Index(std::ssize(kTexts))]);
}

}  // namespace yx
