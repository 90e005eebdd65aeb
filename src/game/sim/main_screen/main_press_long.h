#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input.h"

namespace yx {

class UIMainView;

/// Asks for a turn in every frame while automatic play is on or a press is held. It sits on the log's scroll view, so
/// that it can tell a held press from a drag through the log.
class UIMainPressLong : public Component, public DragHandler {
 public:
  /// The tag of the nodes on which a held press may begin.
  static constexpr const char* kPressAreaTag = "ColliderLongPress";

  void Bind(TemplateBinder& binder) override;
  void OnBeginDrag(const PointerData& pointer) override { isPress = false; }

  Ref<UIMainView> uiMainView;
  bool disable = true;  ///< Presses are ignored.

 private:
  void Update() override;
  /// Follows the pointer, and tells whether its press has been held for long enough.
  bool TrackPress();
  bool IsMainUILastChild() const;

  double timeBegin = 0;
  bool isPress = false;
};

}  // namespace yx
