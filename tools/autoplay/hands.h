#pragma once

#include <functional>
#include <initializer_list>

#include "drive/driver.h"

namespace yx {

/// The driver at a person's pace: it takes a moment after every tap, and waits for what it wants to tap next.
class Hands : public Driver {
 public:
  using Driver::Driver;

  std::function<void()> afterFrame;

  void Pause(double seconds);
  /// The class of the top view; empty while there is none.
  static std::string Top();
  /// Waits for views to finish opening and closing.
  void Settle();

  /// Taps the widget if it can be reached right now.
  bool Try(std::string_view name);
  /// Taps the first of these that can be reached right now.
  bool TryAny(std::initializer_list<std::string_view> names);
  /// Taps each in turn, as soon as it can be reached. A `DriveError` when one does not come.
  void Press(std::initializer_list<std::string_view> targets);
  void Press(const Reachable& widget);
};

}  // namespace yx
