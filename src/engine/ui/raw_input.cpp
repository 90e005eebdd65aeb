/*
 * Keeps a picture of the devices, frame by frame, for code that polls. Reports and questions go
 * through `Current`, which first drops what belonged to an earlier frame, while held buttons and
 * keys stay. Only questions about button 0 are answered by `Input` instead.
 */
#include "engine/ui/raw_input.h"

#include <set>

#include "engine/core/global.h"
#include "engine/time/time.h"
#include "engine/ui/input.h"

namespace yx {
namespace {

struct Devices {
  int64_t frame = -1;
  std::set<int> held, pressed, released;
  std::set<char> keys;
  Vector2 movement;
  float wheel = 0;
  std::vector<Touch> touches;
};

/// What belonged to an earlier frame is dropped when someone next looks, so that an idle frame costs nothing.
Devices& Current() {
  Devices& devices = Global<Devices>();
  // The new frame number is stored as the old one is compared, so only the first call in a frame
  // clears.
  if (std::exchange(devices.frame, Time::FrameCount()) == Time::FrameCount()) return devices;
  devices.pressed.clear();
  devices.released.clear();
  devices.movement = {};
  devices.wheel = 0;
  // Relies on the order of the phases, where `Ended` and `Canceled` come last. A finished touch
  // shows in the frame that reported it and is then gone.
  std::erase_if(devices.touches, [](const Touch& touch) { return touch.phase >= Touch::Phase::Ended; });
  for (Touch& touch : devices.touches) touch.phase = Touch::Phase::Stationary;
  return devices;
}

}  // namespace

bool RawInput::WasButtonPressed(int button) {
  return button == 0 ? Input::WasPressed() : Current().pressed.contains(button);
}

bool RawInput::IsButtonHeld(int button) {
  return button == 0 ? Input::IsPointerDown() : Current().held.contains(button);
}

bool RawInput::WasButtonReleased(int button) {
  return button == 0 ? Input::WasReleased() : Current().released.contains(button);
}

Vector2 RawInput::MouseMovement() { return Current().movement; }

float RawInput::Wheel() { return Current().wheel; }

bool RawInput::IsKeyHeld(char key) { return Current().keys.contains(key); }

std::vector<Touch> RawInput::Touches() { return Current().touches; }

void RawInput::ReportButton(int button, bool down) {
  Devices& devices = Current();
  // A repeated report adds nothing, as only a real change of `held` counts. A press and release
  // within one frame show in both sets.
  if (down && devices.held.insert(button).second) devices.pressed.insert(button);
  if (!down && devices.held.erase(button) > 0) devices.released.insert(button);
}

void RawInput::ReportMovement(Vector2 pixels) { Current().movement += pixels; }

void RawInput::ReportWheel(float notches) { Current().wheel += notches; }

void RawInput::ReportKey(char key, bool down) {
  Current().keys.erase(key);
  if (down) Current().keys.insert(key);
}

void RawInput::ReportTouch(const Touch& touch) {
  std::vector<Touch>& touches = Current().touches;
  const auto known = std::ranges::find(touches, touch.finger, &Touch::finger);
  if (known == touches.end()) return touches.push_back(touch);
  known->position = touch.position;
  // A touch that began and moved in one frame stays `Began`, or a poller would miss its start.
  if (known->phase != Touch::Phase::Began || touch.phase != Touch::Phase::Moved) known->phase = touch.phase;
}

}  // namespace yx
