#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/node.h"
#include "engine/ui/input.h"

namespace yx {

class ScrollView;

/// Lets a panel follow the finger, tells by which side it was dragged out of its area, and puts it back afterwards.
/// Sideways drags can go to a scroll view around it instead.
class UIPanelDrag : public Component, public PressHandler, public DragHandler {
 public:
  using PointerAction = Action<const PointerData&>;

  void Bind(TemplateBinder& binder) override;
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;

  bool isHaveScrollHorizen = false;
  Vector2 localPos;       ///< The anchored position at rest.
  Ref<Node> m_DragPlane;  ///< The area that bounds the drag.
  PointerAction actionFromUpDrag, actionFromBottomDrag, actionFromLeftDrag, actionFromRightDrag;
  PointerAction actionOnClick, actionOnPointerDown, actionOnPointerUp;

 private:
  /// Null while the travel is too short to tell.
  const PointerAction* ActionForTravel() const;

  Vector2 totalChange_;  ///< The pointer's travel since the press, in pixels.
  Vector2 grabOffset_;   ///< From the panel to the pointer, in the world.
  bool isDragSelf_ = false, isDragOut_ = false;
  double timePress_ = 0;
  Ref<ScrollView> scrollRect_;
};

/// Hands the drags and the wheel that reach its node to the handlers on another.
class UIPassScrollEvent : public Component, public DragHandler, public ScrollHandler {
 public:
  void Bind(TemplateBinder& binder) override;
  void OnBeginDrag(const PointerData& pointer) override { Pass(&DragHandler::OnBeginDrag, pointer); }
  void OnDrag(const PointerData& pointer) override { Pass(&DragHandler::OnDrag, pointer); }
  void OnEndDrag(const PointerData& pointer) override { Pass(&DragHandler::OnEndDrag, pointer); }
  void OnScroll(const PointerData& pointer) override { Pass(&ScrollHandler::OnScroll, pointer); }

  Ref<Node> objToPass;

 private:
  template <class Handler>
  void Pass(void (Handler::*hook)(const PointerData&), const PointerData& pointer) const {
    for (size_t i = 0; objToPass && i < objToPass->Components().size(); ++i) {
      Component* component = objToPass->Components()[i].get();
      auto* handler = dynamic_cast<Handler*>(component);
      if (handler && component->IsRunning() && component != this) (handler->*hook)(pointer);
    }
  }
};

}  // namespace yx
