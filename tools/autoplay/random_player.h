#pragma once

#include "autoplay/idle_player.h"

namespace yx {

/// Taps, holds, drags and types anywhere, and now and then closes the window. Between such bursts it plays idly for
/// some months, which shows that there still is a way forward.
class RandomPlayer : public IdlePlayer {
 public:
  using IdlePlayer::IdlePlayer;

  void Act() override;

 protected:
  size_t Choose(const PlotDefine& question) override;

 private:
  void Fidget();

  int burstLeft_ = 0;
  int burstTurn_ = -1, calmTurns_ = 0;
};

}  // namespace yx
