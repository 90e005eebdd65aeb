#pragma once

#include "engine/scene/node.h"
#include "engine/templates/template_binder.h"

namespace yx {

/// Flies its node by mouse and keyboard: one button looks about, another drags, the wheel zooms, WASD, Q and E move.
class FreeCamera : public Component {
 public:
  WIDGETS(Component, _lookSpeedH, _lookSpeedV, _zoomSpeed, _dragSpeed, _normalMoveSpeed, _fastMoveFactor,
          _lookAroundMouseButtonIndex, _dragCameraMouseButtonIndex)

 private:
  void Update() override;
  void HandleKeyboard();

  float _lookSpeedH = 2, _lookSpeedV = 2, _zoomSpeed = 2, _dragSpeed = 6, _normalMoveSpeed = 1, _fastMoveFactor = 5;
  int _lookAroundMouseButtonIndex = 1, _dragCameraMouseButtonIndex = 2;
  float _yaw = 0, _pitch = 0;
};

/// Eases its node towards a place beside a target, and faces the target.
class SmoothThirdPersonCamera : public Component {
 public:
  Ref<Node> Target;
  float CameraSpeed = 0.125f;  ///< The share of the remaining way that each fixed step covers.
  Vector3 CameraOffset;

  void Bind(TemplateBinder& binder) override;

 private:
  void FixedUpdate() override;
};

/// Widens the view on a screen narrower than the reference, so that the reference's width stays visible.
class CameraAdjustment : public Component {
 public:
  Vector2 referenceResolution{1080, 2160};
  bool checkEveryFrame = false;

  void Adjust();
  WIDGETS(Component, referenceResolution, checkEveryFrame)

 protected:
  void Start() override;

 private:
  void Update() override;

  float _referenceScale = 0, _referenceOrthographicSize = 0;
};

}  // namespace yx
