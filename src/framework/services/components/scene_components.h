#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/node.h"

namespace yx {

class Text;

/// Lets this launch's templates name the components of this folder. Call it before loading one that does.
void RegisterSceneComponents();

/// Keeps its top-level node across scene changes.
class DontDestroy : public Component {
 protected:
  void Awake() override;
};

/// Shows the smoothed frame time, in a text of its own unless it is given one.
class FPSDisplay : public Component {
 public:
  bool setTargetFPSTo60 = true;
  Ref<Text> _text;

  /// Along the top of the first canvas. Without a canvas there is no display.
  void SpawnText();
  void Bind(TemplateBinder& binder) override;

 protected:
  void Start() override;

 private:
  void Update() override;

  float _deltaTime = 0;
};

struct MouseFingerEvent {
  Vector2 position;  ///< Screen pixels.
  int index = 0;     ///< The mouse button, or the touch's place among the present ones.
};

/// Raises the same three events for mouse buttons and fingers.
class MouseFinger : public Component {
 public:
  Event<MouseFingerEvent> onInputBegin, onInputMove, onInputEnd;

 private:
  void Update() override;
  void HandleMouse(int button);
  void HandleTouches();
};

}  // namespace yx
