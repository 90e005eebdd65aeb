#pragma once

#include "autoplay/idle_player.h"

namespace yx {

struct XianMenDefine;

/// Plays sensibly: keeps the stones positive, uses pills and equipment, buys, attacks when clearly stronger, spends its
/// spirit points between runs, and visits the tower after a win.
class SteadyPlayer : public IdlePlayer {
 public:
  using IdlePlayer::IdlePlayer;

  void Act() override;
  bool HasBusinessLeft() const override;

 protected:
  size_t Choose(const PlotDefine& question) override;
  void OnTitle() override;
  bool RunErrand() override;

 private:
  /// What it remembers of the present run: the month of each errand's last try.
  struct Diary {
    int orders = -1, store = 0, march = 0, auction = 0, talisman = 0, chest = 0, masterPills = 0;
    bool hasSeenTower = false;
  };

  // The sect (steady_player.cpp).
  bool KeepOrders();
  bool OpenChests();
  bool HandOutStore();
  void ReadyMaster();
  /// Opens the stack's pop-up in the store house; false when its cell is out of sight.
  bool OpenStack(int itemId);
  /// Closes a pop-up that refused and so stayed open; false when there is none.
  bool CloseStack();
  bool Shop();
  bool RaiseTalisman();
  bool March();
  void SelectPlace(const XianMenDefine& place);

  // The tower (steady_tower.cpp).
  bool VisitTower();
  void SpinWheel();
  void Soar();

  Diary diary_;
};

}  // namespace yx
