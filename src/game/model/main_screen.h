#pragma once

#include <cstdint>
#include <string>

namespace yx {

/// One floating number: a word such as "灵石" and a signed amount.
struct FloatFont {
  std::string name;
  int64_t value = 0;
};

inline constexpr int kTipStoneShortage = 1001;  ///< The stones do not cover the month's cost.
inline constexpr int kTipPeriodLimit = 1002;    ///< The master has reached the realm limit.

/// What the sect's rules show on the main screen. The screen attaches itself while it is open; without one the rules
/// run just the same.
class IMainScreen {
 public:
  virtual ~IMainScreen() { Detach(); }

  virtual void EnqueueFloatFone(FloatFont floatFont) = 0;
  virtual void AddTips(int id) = 0;
  virtual void RemoveTips(int id) = 0;

  /// The open main screen, or null.
  static IMainScreen* Current() { return current_; }
  /// Queues a floating number if the main screen is open.
  static void ShowFloat(const std::string& name, int64_t value) {
    if (current_) current_->EnqueueFloatFone({name, value});
  }

 protected:
  void Attach() { current_ = this; }
  void Detach() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline IMainScreen* current_ = nullptr;
};

}  // namespace yx
