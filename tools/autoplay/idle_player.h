#pragma once

#include "autoplay/hands.h"
#include "engine/core/random.h"

namespace yx {

class UIMainView;
struct PlotDefine;

/// Takes first answers and switches the automation on. It finds its way back to the run from any screen, and the other
/// players build on that.
class IdlePlayer {
 public:
  IdlePlayer(Hands& hands, uint64_t seed, int difficulty) : hands_(hands), random_(seed), difficulty_(difficulty) {}
  virtual ~IdlePlayer() = default;

  /// Does one thing about what is on the screen. After a `DriveError` the next call goes on from wherever that left it.
  virtual void Act();
  /// Whether it has something to do after a run, before the next one begins in earnest.
  virtual bool HasBusinessLeft() const { return false; }

 protected:
  /// The option to take, from 0.
  virtual size_t Choose(const PlotDefine& /*question*/) { return 0; }
  virtual void OnTitle() { hands_.Try("buttonEnter"); }
  /// On the main screen, with no question open. False when there was nothing to do.
  virtual bool RunErrand();

  bool IsOnNewView() const { return actsOnView_ == 0; }

  Hands& hands_;
  Random random_;

 private:
  void OnMainScreen(UIMainView& main);
  void PickTalents();
  void GetPast(const std::string& view);
  /// For a screen that wants something first (a tick, a valid name), or has no known way out.
  void Guess();

  int difficulty_;
  std::string lastView_;
  int actsOnView_ = 0, triesToAnswer_ = 0;
};

}  // namespace yx
