/*
 * Runs one launch from construction to destruction, with a fixed order of work in each frame. The
 * constructor clears old globals before it starts the scheduler and seeds the shared generator;
 * the destructor tears down in stages while `Current` still answers. Each frame takes input,
 * advances the world, tasks and tweens, frees what was destroyed, then draws. A quit request is
 * only noted, and the frame's end decides whether holds or the grace time still delay it.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/presence.h"
#include "engine/ui/screen.h"

namespace yx {
namespace {

Engine* current = nullptr;

// The guard surrounds the whole dispatch, so a listener that throws ends this event's round but
// not the frame.
void Raise(std::string_view name, const Event<>& event) {
  Guarded(name, [&event] { event.Invoke(); });
}

}  // namespace

Engine::Engine(Platform& platform) : platform_(platform) {
  if (current) throw std::logic_error("an engine is already running");
  ResetGlobals();
  current = this;
  // Made first, so that it ends last: a global may drop a task as it ends.
  tasks::StartScheduler();
  Random::Shared() = Random(platform.RandomSeed());
  Screen::Refresh();
}

Engine::~Engine() {
  // Set first, so that hooks see the quit and a request made from them does nothing.
  quitting_ = true;
  World& world = World::Get();
  world.NotifyQuit();
  Raise("quitting", onQuit);
  tasks::CancelAll();
  world.DestroyEverything();
  // Catches tasks started during the destruction, before the memory of their owners goes.
  tasks::CancelAll();
  world.EmptyGraveyard();
  shown_ = next_ = {};
  // `current` is still set here, so a global can reach the engine as it ends.
  ResetGlobals();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

Platform& Platform::Current() { return Engine::Current().platform_; }

std::string_view Engine::ApplicationVersion() { return YUNXIU_VERSION; }

void Engine::Run() {
  while (!quitting_) RunFrame();
}

void Engine::RunFrame() {
  Time::BeginFrame(platform_.WaitForFrame(targetFrameRate, tasks::SecondsUntilDue()));
  const std::vector<InputEvent> events = platform_.PollEvents();
  Screen::Refresh();
  // Each event has its own guard, so one that throws does not lose those after it.
  for (const InputEvent& event : events) Guarded("input", [&] { Handle(event); });
  Raise("the frame's start", onFrameBegin);

  World& world = World::Get();
  world.RunStart();
  RunFixedSteps();
  world.RunUpdate();
  tasks::ResumeDue();
  tasks::ResumeLaterThisFrame();
  Tween::UpdateAll();
  world.RunLateUpdate();
  tasks::ResumeAtEndOfFrame();
  tasks::ResumeLaterThisFrame();

  world.RunDestruction();
  // Cancelled tasks go while the memory of their owners is still there.
  tasks::Sweep();
  world.EmptyGraveyard();

  Raise("layout", onLayout);
  if (platform_.IsVisible()) Draw();
  if (IsQuitReleased()) quitting_ = true;
}

void Engine::RequestQuit() {
  // A repeated request keeps the first time, so it cannot stretch the grace period.
  if (quitting_ || quitRequestedAt_) return;
  quitRequestedAt_ = Time::Now(Clock::Real);
  Raise("the quit request", onQuitRequested);
}

std::shared_ptr<void> Engine::HoldQuit() {
  auto hold = std::make_shared<int>();
  // Only a weak reference is kept, so dropping the caller's last copy releases the hold.
  quitHolds_.push_back(hold);
  return hold;
}

bool Engine::IsQuitReleased() {
  if (!quitRequestedAt_) return false;
  std::erase_if(quitHolds_, [](const std::weak_ptr<void>& hold) { return hold.expired(); });
  // With a request at 10 s and a hold still alive, this turns true at 13 s.
  return quitHolds_.empty() || Time::Now(Clock::Real) - *quitRequestedAt_ >= kQuitGraceSeconds;
}

void Engine::Handle(const InputEvent& event) {
  using enum InputEvent::Kind;
  Presence::NoteInput();
  Input::Dispatch(event);
  if (event.kind == FocusGained || event.kind == FocusLost) World::Get().NotifyFocus(event.kind == FocusGained);
  if (event.kind == Paused || event.kind == Resumed) World::Get().NotifyPause(event.kind == Paused);
  if (event.kind == InputEvent::Kind::Quit) RequestQuit();
}

void Engine::RunFixedSteps() {
  // The remainder carries over: with a step of 0.02 and 0.05 pending, two steps run and 0.01
  // waits.
  for (unsimulated_ += Time::Delta(); unsimulated_ >= Time::kFixedDelta; unsimulated_ -= Time::kFixedDelta) {
    World::Get().RunFixedUpdate();
  }
}

void Engine::BuildDrawList(DrawList& list) {
  list.Clear();
  CanvasElement::DrawAll(list);
}

void Engine::Draw() {
  BuildDrawList(next_);
  // Compared before the swap, while `shown_` still holds the picture presented last.
  const bool changed = next_ != shown_;
  std::swap(shown_, next_);
  platform_.Present(shown_, changed);
}

}  // namespace yx
