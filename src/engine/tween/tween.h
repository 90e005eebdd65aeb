#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace yx {

class CanvasGroup;
class Graphic;
class Node;

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time. Tweens begin with the next update, advance in the order of their
/// creation and die with their target. The default is an out-quad ease in game time. One that loops forever stands
/// still while the player is away (`Presence`).
class Tween {
 public:
  static constexpr int kForever = -1;

  static Tween To(const Object* target, float from, float to, float seconds, std::function<void(float)> set);
  // These start from the value that the target has when their turn comes.
  static Tween Scale(Node* node, Vector2 to, float seconds);
  static Tween Scale(Node* node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
  static Tween MoveAnchored(Node* node, Vector2 to, float seconds);
  static Tween MoveLocal(Node* node, Vector2 to, float seconds);
  static Tween Rotate(Node* node, float toDegrees, float seconds);
  static Tween Tint(Graphic* graphic, Color to, float seconds);
  static Tween Fade(Graphic* graphic, float toAlpha, float seconds);
  static Tween Fade(CanvasGroup* group, float toAlpha, float seconds);
  /// An empty timeline, to be filled with `Append` and its kin in the same frame.
  static Tween Sequence(const Object* target);
  static void KillAll(const Object* target);

  Tween& SetEase(Ease ease);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetClock(Clock clock);
  Tween& OnUpdate(std::function<void()> action);
  Tween& OnComplete(std::function<void()> action);

  /// After all that the sequence holds so far.
  Tween& Append(const Tween& step);
  /// Together with the last step appended.
  Tween& Join(const Tween& step);
  Tween& Insert(float atSeconds, const Tween& step);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> action);

  bool IsPlaying() const;
  /// Ends when the tween has completed or been killed.
  tasks::Wait Finished() const;

 private:
  friend class Engine;
  struct State;
  struct Playlist;

  static Tween Play(const Object* target, float seconds, std::function<void(float)> apply);
  template <class Get, class Set, class Value>
  static Tween FromPresent(const Object* target, Get get, Set set, Value to, float seconds);
  static void UpdateAll();

  std::shared_ptr<State> state_;
};

}  // namespace yx
