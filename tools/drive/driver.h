#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "drive/screen_reader.h"
#include "framework/core/json.h"

namespace yx {

class VirtualPlatform;

/// A command that could not be carried out.
class DriveError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Plays the running engine as a player would, through real pointer and keyboard events. A failure is a `DriveError`.
///
/// A `target` is a widget's name or label. Of several that can be reached the first in reading order is taken, and
/// "btnBuy#2" is the second. Points and offsets are a screenshot's pixels: from the top left, y down.
class Driver {
 public:
  /// How long `Until` waits, in seconds.
  static constexpr double kPatience = 60;

  explicit Driver(VirtualPlatform& platform) : platform_(platform) {}

  void Wait(double seconds);
  /// Runs until the view of that class, or that widget, takes taps.
  void Until(std::string_view target, double seconds = kPatience);
  bool TakesTaps(std::string_view target) const;

  /// The classes of the open views, top first.
  std::vector<std::string> Views() const;
  std::vector<std::string> Texts() const { return ScreenReader().Texts(); }
  std::vector<Reachable> Buttons() const { return ScreenReader().Buttons(); }
  /// Whether one of `Texts` contains this.
  bool Shows(std::string_view text) const;

  /// Where a tap on it would land.
  Vector2 Where(std::string_view target) const;
  void Tap(std::string_view target) { Hold(target, 0); }
  void Tap(const Reachable& widget) { Press(widget.point, 0); }
  void TapAt(float x, float y);
  void Hold(std::string_view target, double seconds);
  /// Comes to rest before it lets go, so that a list moves by the offset and no further.
  void Drag(std::string_view target, float dx, float dy);
  /// Taps a text field and types over what it holds. The edit ends with the next tap elsewhere.
  void Type(std::string_view target, std::string_view text);

  void Shot(const std::filesystem::path& file) const;
  /// A save record as it is in memory, by the name that it is stored under.
  Json Record(std::string_view name) const;
  /// Opens a view that needs no parameter, and runs until it is shown.
  void Open(std::string_view view);
  void SetNetwork(bool reachable);
  /// Closes the window, and runs until the game has quit. The engine is then to be destroyed.
  void CloseWindow();

 private:
  Vector2 PointOf(std::string_view target, ScreenReader::Gesture gesture) const;
  void Press(Vector2 point, double seconds);
  bool RunWhile(const std::function<bool()>& condition, double seconds);

  VirtualPlatform& platform_;
};

}  // namespace yx
