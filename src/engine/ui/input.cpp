/*
 * Routes platform events to handler components, with one global `InputState` for the pointer, the
 * press, the drag and the focus. `Dispatch` picks the step: `Press` finds the press and drag
 * targets by hit tests, `Move` turns enough movement into a drag, and `Release` ends both. The
 * targets are chosen at the press and not again as the pointer moves.
 */
#include "engine/ui/input.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

namespace yx {
namespace {

/// How far the pointer moves before a press becomes a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.01f;

struct InputState {
  PointerData pointer;
  Vector2 lastDragPosition;
  bool down = false, dragging = false, inside = false;
  int64_t pressFrame = -1, releaseFrame = -1;
  Ref<Node> pressed, dragged;
  Ref<Component> focus;
};

InputState& State() { return Global<InputState>(); }

// The cast goes across from component to handler class, as the handler classes are not components
// themselves. A null node gives an empty list, which `Send` and `PressTargetAt` rely on.
template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node, bool runningOnly = true) {
  std::vector<Handler*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && (component->IsRunning() || !runningOnly)) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

template <class Handler>
void Send(Node* node, void (Handler::*hook)(const PointerData&), bool runningOnly = true) {
  // A copy, so that every handler is given the same pointer even if one of them changes the state.
  const PointerData pointer = State().pointer;
  for (Handler* handler : HandlersOn<Handler>(node, runningOnly))
    Guarded(node->Name(), [&] { (handler->*hook)(pointer); });
}

Node* InteractableAt(Vector2 pixel) {
  const auto [graphic, placement] = CanvasElement::HitTest(pixel);
  return graphic && placement.interactable ? graphic->GetNode() : nullptr;
}

/// Even a handler that was hidden meanwhile hears that its press is over.
void ReleasePressed() { Send(std::exchange(State().pressed, nullptr), &PressHandler::OnPointerUp, false); }

// Clearing `down` first makes a second release do nothing. Whether it clicks is settled before
// `OnPointerUp`, which could change what lies under the pointer.
void Release(bool mayClick) {
  InputState& state = State();
  if (!std::exchange(state.down, false)) return;
  state.releaseFrame = Time::FrameCount();
  const Ref<Node> pressed = state.pressed;
  const bool clicks = mayClick && pressed && Input::PressTargetAt(state.pointer.position) == pressed;
  ReleasePressed();
  if (clicks) Send(pressed, &PressHandler::OnPointerClick);
  if (std::exchange(state.dragging, false)) Send(state.dragged, &DragHandler::OnEndDrag, false);
}

void Press(Vector2 position) {
  // A press that never got its release ends here, without a click.
  Release(false);
  InputState& state = State();
  const Node* hit = InteractableAt(position);
  if (state.focus && !(hit && hit->IsWithin(state.focus->GetNode()))) Input::SetFocus(nullptr);

  state.pointer = {.position = position, .pressPosition = position};
  state.lastDragPosition = position;
  state.down = state.inside = true;
  state.pressFrame = Time::FrameCount();
  state.pressed = Input::PressTargetAt(position);
  // Hit again rather than taken from `hit`, because ending the focus runs a handler that may
  // change the scene.
  state.dragged = NearestWith<DragHandler>(InteractableAt(position));
  Send(state.pressed, &PressHandler::OnPointerDown);
}

void Move(Vector2 position) {
  InputState& state = State();
  state.pointer.position = position;
  if (!state.down || position == state.lastDragPosition) return;
  if (state.pressed) {
    const bool inside = Input::PressTargetAt(position) == state.pressed;
    if (std::exchange(state.inside, inside) && !inside) Send(state.pressed, &PressHandler::OnPointerExit);
  }
  if (!state.dragged) return;

  // Until the drag begins, `lastDragPosition` stays at the press, so the distance counts from
  // there however slow the movement: 21.6 pixels on a screen 2160 high. The first `OnDrag` carries
  // that whole distance.
  state.pointer.delta = position - state.lastDragPosition;
  if (!state.dragging) {
    if (state.pointer.delta.Length() < kDragThreshold * Screen::Size().y) return;
    state.dragging = true;
    // The drag takes the press from another node, which then gets no click. A node that is both
    // keeps its press and may still be clicked.
    if (state.pressed.Get() != state.dragged.Get()) ReleasePressed();
    Send(state.dragged, &DragHandler::OnBeginDrag);
  }
  state.lastDragPosition = position;
  Send(state.dragged, &DragHandler::OnDrag);
}

void Scroll(const InputEvent& event) {
  State().pointer.position = event.position;
  State().pointer.scroll = event.wheel;
  Send(NearestWith<ScrollHandler>(InteractableAt(event.position)), &ScrollHandler::OnScroll);
  // Cleared at once, so that no later event carries old notches.
  State().pointer.scroll = {};
}

void Type(const InputEvent& event) {
  auto* handler = dynamic_cast<KeyboardHandler*>(Input::Focus());
  if (!handler) return;
  if (event.kind == InputEvent::Kind::Key) handler->OnKey(event.key);
  if (event.kind == InputEvent::Kind::Text) handler->OnText(event.text);
  if (event.kind == InputEvent::Kind::Composition) handler->OnComposition(event.text, event.compositionCaret);
}

}  // namespace

Vector2 Input::PointerPosition() { return State().pointer.position; }
bool Input::IsPointerDown() { return State().down; }
// Comparing frame numbers lets the answer lapse by itself in the next frame.
bool Input::WasPressed() { return State().pressFrame == Time::FrameCount(); }
bool Input::WasReleased() { return State().releaseFrame == Time::FrameCount(); }
Component* Input::Focus() { return State().focus; }

Node* Input::PressTargetAt(Vector2 pixel) {
  Node* node = NearestWith<PressHandler>(InteractableAt(pixel));
  return std::ranges::all_of(HandlersOn<PressHandler>(node), &PressHandler::AcceptsPress) ? node : nullptr;
}

void Input::SetFocus(Component* component) {
  // The new focus is in place before `OnFocusLost` runs, so a handler that asks sees it. Setting
  // the same component again tells nobody.
  Component* previous = std::exchange(State().focus, component);
  auto* handler = previous == component ? nullptr : dynamic_cast<KeyboardHandler*>(previous);
  if (handler) Guarded(previous->GetNode()->Name(), [handler] { handler->OnFocusLost(); });
}

void Input::Dispatch(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case PointerDown:
      return Press(event.position);
    case PointerMove:
      return Move(event.position);
    case PointerUp:
      // The final position counts first, so it can still begin a drag or leave the node before the
      // click is decided.
      Move(event.position);
      return Release(true);
    case Wheel:
      return Scroll(event);
    case FocusLost:
      return Release(false);
    default:
      return Type(event);
  }
}

}  // namespace yx
