#include "framework/services/components/scene_components.h"

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/space/line_renderer.h"
#include "engine/space/rigid_body.h"
#include "engine/templates/template_binder.h"
#include "engine/templates/template_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/raw_input.h"
#include "engine/widgets/text.h"
#include "framework/core/extensions/node_extensions.h"
#include "framework/services/components/cameras.h"
#include "framework/services/components/projectile.h"
#include "framework/services/geometry/rect_transform_extension.h"

namespace yx {
namespace {

constexpr int kFullFrameRate = 60, kFramesPerReading = 3, kMouseButtons = 3;
constexpr float kSmoothing = 0.1f, kReadingFontSize = 15;

}  // namespace

void RegisterSceneComponents() {
  RegisterComponent<DontDestroy>("DontDestroy");
  RegisterComponent<FPSDisplay>("FPSDisplay");
  RegisterComponent<MouseFinger>("MouseFinger");
  RegisterComponent<FreeCamera>("FreeCamera");
  RegisterComponent<SmoothThirdPersonCamera>("SmoothThirdPersonCamera");
  RegisterComponent<CameraAdjustment>("CameraAdjustment");
  RegisterComponent<Projectile>("Projectile");
  RegisterComponent<ProjectileArcRenderer>("ProjectileArcRenderer");
  RegisterComponent<LineRenderer>("LineRenderer");
  RegisterComponent<RigidBody>("RigidBody");
}

void DontDestroy::Awake() { SceneObjectExtension::DontDestroyOnLoad(this); }

void FPSDisplay::Bind(TemplateBinder& binder) {
  BIND_FIELDS(binder, setTargetFPSTo60);
  binder.ReadReference("text", _text);
}

void FPSDisplay::Start() {
  if (setTargetFPSTo60) Engine::Current().targetFrameRate = kFullFrameRate;
  if (!_text) SpawnText();
}

void FPSDisplay::SpawnText() {
  const Canvas* canvas = World::Get().FindComponent<Canvas>();
  if (!canvas) return;
  Node* node = RectTransformExtension::MatchParentSize(Node::Create("FPSDisplay", canvas->GetNode()), false);
  _text = node->AddComponent<Text>();
  _text->SetAlignment(HorizontalAlign::Center, VerticalAlign::Top);
  _text->SetFontSize(kReadingFontSize);
  _text->color = Color();
}

void FPSDisplay::Update() {
  _deltaTime += (Time::Delta(Clock::Real) - _deltaTime) * kSmoothing;
  if (!_text || _deltaTime <= 0 || Time::FrameCount() % kFramesPerReading != 0) return;
  _text->SetText(Format("{0:.1f} ms ({1:.0f} fps)", _deltaTime * 1000, 1 / _deltaTime));
}

void MouseFinger::Update() {
  for (int button = 0; button < kMouseButtons; ++button) HandleMouse(button);
  HandleTouches();
}

void MouseFinger::HandleMouse(int button) {
  const MouseFingerEvent event{Input::PointerPosition(), button};
  if (RawInput::WasButtonPressed(button)) onInputBegin.Invoke(event);
  if (RawInput::IsButtonHeld(button)) onInputMove.Invoke(event);
  if (RawInput::WasButtonReleased(button)) onInputEnd.Invoke(event);
}

void MouseFinger::HandleTouches() {
  using enum Touch::Phase;
  int index = 0;
  for (const Touch& touch : RawInput::Touches()) {
    const MouseFingerEvent event{touch.position, index++};
    if (touch.phase == Began) onInputBegin.Invoke(event);
    if (touch.phase == Began || touch.phase == Moved) onInputMove.Invoke(event);
    if (touch.phase == Ended) onInputEnd.Invoke(event);
  }
}

}  // namespace yx
