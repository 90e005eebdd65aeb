#include "framework/services/components/cameras.h"

#include "engine/space/spatial.h"
#include "engine/time/time.h"
#include "engine/ui/raw_input.h"
#include "engine/ui/screen.h"

namespace yx {
namespace {

/// What a pixel of mouse movement, or a notch of the wheel, counts for.
constexpr float kAxisPerStep = 0.1f;

float KeyAxis(char less, char more) { return RawInput::IsKeyHeld(more) - RawInput::IsKeyHeld(less); }

}  // namespace

void FreeCamera::Update() {
  Spatial& spatial = Spatial::Of(GetNode());
  const Vector2 mouse = RawInput::MouseMovement() * kAxisPerStep;
  if (RawInput::IsButtonHeld(_lookAroundMouseButtonIndex)) {
    _yaw += _lookSpeedH * mouse.x;
    _pitch -= _lookSpeedV * mouse.y;
    spatial.SetEulerAngles({_pitch, _yaw, 0});
  }
  if (RawInput::IsButtonHeld(_dragCameraMouseButtonIndex)) {
    spatial.Translate(Vector3{-mouse.x, -mouse.y, 0} * (Time::Delta() * _dragSpeed));
  }
  spatial.Translate({0, 0, RawInput::Wheel() * kAxisPerStep * _zoomSpeed});
  HandleKeyboard();
}

void FreeCamera::HandleKeyboard() {
  const Vector3 heading{KeyAxis('a', 'd'), KeyAxis('q', 'e'), KeyAxis('s', 'w')};
  Spatial::Of(GetNode()).Translate(heading * (_normalMoveSpeed * _fastMoveFactor * Time::Delta()));
}

void SmoothThirdPersonCamera::Bind(TemplateBinder& binder) {
  binder.ReadReference("Target", Target);
  BIND_FIELDS(binder, CameraSpeed);
  binder.Read("CameraOffsetX", CameraOffset.x);
  binder.Read("CameraOffsetY", CameraOffset.y);
  binder.Read("CameraOffsetZ", CameraOffset.z);
}

void SmoothThirdPersonCamera::FixedUpdate() {
  if (!Target) return;
  Spatial& spatial = Spatial::Of(GetNode());
  const Vector3 target = Spatial::Of(Target).Position();
  spatial.SetPosition(Lerp(spatial.Position(), target + CameraOffset, std::clamp(CameraSpeed, 0.f, 1.f)));
  spatial.Face(target - spatial.Position());
}

void CameraAdjustment::Start() {
  _referenceScale = referenceResolution.x / referenceResolution.y;
  _referenceOrthographicSize = Screen::OrthographicSize();
  Adjust();
}

void CameraAdjustment::Update() {
  if (checkEveryFrame) Adjust();
}

void CameraAdjustment::Adjust() {
  if (_referenceOrthographicSize == 0) return;
  const float screenScale = Screen::Size().x / Screen::Size().y;
  const float widening = _referenceScale > screenScale ? _referenceScale / screenScale : 1;
  Screen::SetOrthographicSize(_referenceOrthographicSize * widening);
}

}  // namespace yx
