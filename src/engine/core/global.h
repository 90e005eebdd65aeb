#pragma once

#include <functional>
#include <utility>

namespace yx {

/// Runs `action` when this launch ends, after the scenes are gone. The last one given runs first.
void AtShutdown(std::function<void()> action);
/// Runs those actions now. The engine calls it as it starts and as it ends.
void ResetGlobals();

/// The launch's one `T`, made on first use. Tests launch many times in one process, so state lives here, not in
/// statics.
template <class T>
T& Global() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    AtShutdown([] { delete std::exchange(instance, nullptr); });
  }
  return *instance;
}

/// Gives static variables their present values back at the end of every launch. Use it once, at namespace scope:
/// `const ResetAtShutdown kReset(Foo::flag, Foo::count);`
class ResetAtShutdown {
 public:
  template <class... T>
  explicit ResetAtShutdown(T&... variables) {
    (Add([&variables, initial = variables] { variables = initial; }), ...);
  }

 private:
  static void Add(std::function<void()> reset);
};

}  // namespace yx
