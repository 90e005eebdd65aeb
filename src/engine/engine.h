#pragma once

#include <string_view>

#include "engine/core/delegate.h"
#include "engine/render/draw_list.h"

namespace yx {

class Platform;
struct InputEvent;

/// One launch of the application: the frame loop, and the life of every scene, task and global. One exists at a time.
///
/// A frame runs: input, `onFrameBegin`, start hooks, fixed steps, updates, due tasks and timers, tweens, late updates,
/// end-of-frame tasks, destruction, `onLayout`, drawing.
class Engine {
 public:
  explicit Engine(Platform& platform);
  /// Runs the quit hooks, then `onQuit`, and destroys everything.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static std::string_view ApplicationVersion();

  void RunFrame();
  /// Runs frames until someone asks to quit.
  void Run();
  /// The loop ends after this frame.
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }
  /// The picture as it stands.
  void BuildDrawList(DrawList& list);

  int targetFrameRate = 60;
  Event<> onFrameBegin, onLayout, onQuit;

 private:
  friend class Platform;
  void Handle(const InputEvent& event);
  void RunFixedSteps();
  void Draw();

  Platform& platform_;
  bool quitting_ = false;
  double unsimulated_ = 0;
  DrawList shown_, next_;
};

}  // namespace yx
