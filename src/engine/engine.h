#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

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
  /// The one way by which the player or the desktop ends the game: the window's close button, a signal, a quit button.
  /// It raises `onQuitRequested`, and the loop ends after the first frame in which nothing holds the quit any more, but
  /// no later than `kQuitGraceSeconds` of real time after the request.
  void RequestQuit();
  bool IsQuitRequested() const { return quitRequestedAt_.has_value(); }
  /// Keeps a requested quit waiting for as long as the handle lives, so that what is under way can end and be kept.
  std::shared_ptr<void> HoldQuit();
  /// The loop ends after this frame, and nothing is kept that the quit request would keep: for a quit after which the
  /// stored data must stay as they are.
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }
  /// The picture as it stands.
  void BuildDrawList(DrawList& list);

  static constexpr double kQuitGraceSeconds = 3;

  int targetFrameRate = 60;
  Event<> onFrameBegin, onLayout, onQuit, onQuitRequested;

 private:
  friend class Platform;
  void Handle(const InputEvent& event);
  void RunFixedSteps();
  void Draw();
  bool IsQuitReleased();

  Platform& platform_;
  bool quitting_ = false;
  std::optional<double> quitRequestedAt_;  ///< Real time.
  std::vector<std::weak_ptr<void>> quitHolds_;
  double unsimulated_ = 0;
  DrawList shown_, next_;
};

}  // namespace yx
