/*
 * Plays values over time from one global playlist: Play makes a shared state and lists it, and
 * UpdateAll adds the frame's delta to its elapsed time and seeks there. Seek works out the loop
 * and the eased progress, calls apply, then passes the time on to the steps, so a sequence is a
 * tween without apply whose steps run on its time. Killing, completion and the target's death only
 * make IsPlaying false; UpdateAll then drops the callbacks and erases the state.
 */
#include "engine/tween/tween.h"

#include <limits>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/presence.h"

namespace yx {

struct Tween::State {
  struct Step {
    float start;
    std::shared_ptr<State> tween;
  };

  // Play fills this aggregate by position, so target, seconds and apply must stay the first three
  // fields, in this order.
  Lifetime target;
  float seconds = 0;
  std::function<void(float)> apply;
  std::vector<Step> steps;
  float lastAppendedAt = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Clock clock = Clock::Game;
  std::function<void()> onUpdate, onComplete;

  double elapsed = 0;
  int64_t loop = 0;
  bool completed = false, killed = false, inSequence = false;

  bool IsPlaying() const { return !completed && !killed && target.IsAlive(); }
  float Length() const { return loops < 0 ? std::numeric_limits<float>::infinity() : seconds * loops; }

  void Seek(double time) {
    if (!IsPlaying() || time < 0) return;
    const bool ends = time >= Length();
    const double played = seconds > 0 ? time / seconds : 0;
    // With 2 seconds and 3 loops, time 2.5 gives played 1.25, so loop 1 at t 0.25, which Yoyo
    // turns into 0.75. At the end the last loop is named outright, since time may be infinite
    // there.
    const int64_t reached = ends ? loops - 1 : static_cast<int64_t>(played);
    if (reached != loop) {
      // Steps get to their ends, and callbacks run, before the next loop begins.
      SeekSteps(std::numeric_limits<double>::infinity());
      // Completed steps ignore Seek, so they have to be reset before the new loop.
      for (const Step& step : steps) step.tween->Rewind();
      loop = reached;
    }
    float t = ends ? 1 : static_cast<float>(played - static_cast<double>(reached));
    if (apply && loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    if (apply) apply(ApplyEase(ease, t));
    SeekSteps(ends ? std::numeric_limits<double>::infinity() : t * seconds);
    if (onUpdate && IsPlaying()) onUpdate();
    if (!ends || !IsPlaying()) return;
    completed = true;
    if (onComplete) onComplete();
  }

  void SeekSteps(double time) {
    // A callback may add steps or kill the sequence: the index outlives a regrown vector, and
    // IsPlaying is asked again before each step.
    for (size_t i = 0; i < steps.size() && IsPlaying(); ++i) steps[i].tween->Seek(time - steps[i].start);
  }

  void Rewind() {
    completed = false;
    loop = 0;
    for (const Step& step : steps) step.tween->Rewind();
  }

  /// A callback may hold the tween's own handle.
  void DropCallbacks() {
    apply = nullptr;
    onUpdate = onComplete = nullptr;
    for (const Step& step : std::exchange(steps, {})) step.tween->DropCallbacks();
  }
};

struct Tween::Playlist {
  std::vector<std::shared_ptr<State>> tweens;

  ~Playlist() {
    for (const auto& tween : tweens) tween->DropCallbacks();
  }
};

Tween Tween::Play(const Object* target, float seconds, std::function<void(float)> apply) {
  Tween tween;
  tween.state_ = std::make_shared<State>(LifeOf(target), std::max(seconds, 0.f), std::move(apply));
  Global<Playlist>().tweens.push_back(tween.state_);
  return tween;
}

template <class Get, class Set, class Value>
Tween Tween::FromPresent(const Object* target, Get get, Set set, Value to, float seconds) {
  // The getters and setters hold the bare pointer; once the target dies, IsPlaying stops Seek
  // before it calls them.
  if (!target) ThrowEmptyRef();
  return Play(target, seconds, [get, set, to, from = std::optional<Value>()](float t) mutable {
    // Read at the first apply and kept for later loops. After a Rotate to 90, an appended Rotate
    // to 180 starts from 90, as the earlier step has reached its end by then.
    if (!from) from = get();
    set(Lerp(*from, to, t));
  });
}

Tween Tween::To(const Object* target, float from, float to, float seconds, std::function<void(float)> set) {
  return Play(target, seconds, [from, to, set = std::move(set)](float t) { set(Lerp(from, to, t)); });
}

Tween Tween::Scale(Node* node, Vector2 to, float seconds) {
  return FromPresent(node, [=] { return node->LocalScale(); }, [=](Vector2 v) { node->SetLocalScale(v); }, to, seconds);
}

Tween Tween::MoveAnchored(Node* node, Vector2 to, float seconds) {
  return FromPresent(
      node, [=] { return node->AnchoredPosition(); }, [=](Vector2 v) { node->SetAnchoredPosition(v); }, to, seconds);
}

Tween Tween::MoveLocal(Node* node, Vector2 to, float seconds) {
  return FromPresent(
      node, [=] { return node->LocalPosition(); }, [=](Vector2 v) { node->SetLocalPosition(v); }, to, seconds);
}

Tween Tween::Rotate(Node* node, float toDegrees, float seconds) {
  return FromPresent(
      node, [=] { return node->LocalRotation(); }, [=](float v) { node->SetLocalRotation(v); }, toDegrees, seconds);
}

Tween Tween::Tint(Graphic* graphic, Color to, float seconds) {
  return FromPresent(graphic, [=] { return graphic->color; }, [=](Color v) { graphic->color = v; }, to, seconds);
}

Tween Tween::Fade(Graphic* graphic, float toAlpha, float seconds) {
  return FromPresent(
      graphic, [=] { return graphic->color.a; }, [=](float v) { graphic->color.a = v; }, toAlpha, seconds);
}

Tween Tween::Fade(CanvasGroup* group, float toAlpha, float seconds) {
  return FromPresent(group, [=] { return group->alpha; }, [=](float v) { group->alpha = v; }, toAlpha, seconds);
}

Tween Tween::Sequence(const Object* target) { return Play(target, 0, nullptr); }

void Tween::KillAll(const Object* target) {
  if (!target) return;
  const Lifetime life = target->Life();
  for (const auto& tween : Global<Playlist>().tweens) tween->killed |= tween->target == life;
}

Tween& Tween::SetEase(Ease ease) {
  state_->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  state_->loops = loops == 0 ? 1 : loops;
  state_->loopType = type;
  return *this;
}

Tween& Tween::SetClock(Clock clock) {
  state_->clock = clock;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
  state_->onUpdate = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  state_->onComplete = std::move(action);
  return *this;
}

// A step of 2 seconds joined by one of 3 makes the sequence 3 long, so the next Append, and a Join
// after it, starts at 3.
Tween& Tween::Append(const Tween& step) {
  state_->lastAppendedAt = state_->seconds;
  return Join(step);
}

Tween& Tween::Join(const Tween& step) { return Insert(state_->lastAppendedAt, step); }

Tween& Tween::Insert(float atSeconds, const Tween& step) {
  // From here on the sequence's time drives the step, whose own clock and elapsed time go unused.
  step.state_->inSequence = true;
  // A sequence has an end, so an endless step plays once.
  step.state_->loops = std::max(step.state_->loops, 1);
  state_->steps.push_back({atSeconds, step.state_});
  // The length is read once, so the step's loops and its own steps must be set before it is
  // inserted.
  state_->seconds = std::max(state_->seconds, atSeconds + step.state_->Length());
  return *this;
}

Tween& Tween::AppendInterval(float seconds) { return Append(Play(kApplication, seconds, nullptr)); }

Tween& Tween::AppendCallback(std::function<void()> action) {
  return Append(Play(kApplication, 0, nullptr).OnComplete(std::move(action)));
}

bool Tween::IsPlaying() const { return state_ && state_->IsPlaying(); }

tasks::Wait Tween::Finished() const {
  return WaitUntil([tween = *this] { return !tween.IsPlaying(); });
}

void Tween::UpdateAll() {
  auto& tweens = Global<Playlist>().tweens;
  // Callbacks may add tweens: those wait for the next update, and the reference below is to the
  // state itself, so a regrown list does not move it.
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    State& tween = *tweens[i];
    if (tween.inSequence) continue;
    // An endless tween is idle animation, and rests as looping figures do while nobody is at the game.
    if (tween.loops >= 0 || !Presence::IsPlayerAway()) {
      tween.elapsed += Time::Delta(tween.clock);
      Guarded("a tween failed", [&tween] { tween.Seek(tween.elapsed); });
    }
    // Not from within Seek, where a callback that kills its own tween would be destroyed while it
    // runs.
    if (!tween.IsPlaying()) tween.DropCallbacks();
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->inSequence || !tween->IsPlaying(); });
}

}  // namespace yx
