#pragma once

#include "engine/widgets/scroll_view.h"

namespace yx {

/// A scroll view that glides up and down by itself, resting at each end, while the pointer is on it and while the
/// player is away.
class AutoScrollRect : public ScrollView {
 public:
  void OnEnter() { SetAutoMove(false); }
  void OnLeave() { SetAutoMove(true); }
  /// Either way, the pause before moving begins again.
  void SetAutoMove(bool autoMove);

  void OnBeginDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;

 private:
  void LateUpdate() override;
  void FollowPointer();

  bool _autoMove = true;
  int _curValue = -1;  ///< -1 down the list, 1 up.
  float _delay = 1;
  float _curRunTime = 0;
  bool hovered_ = false;
};

}  // namespace yx
