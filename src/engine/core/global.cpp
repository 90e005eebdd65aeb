#include "engine/core/global.h"

#include <vector>

namespace yx {
namespace {

std::vector<std::function<void()>>& ShutdownActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}

std::vector<std::function<void()>>& StaticResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

void RunShutdownActions() {
  // An action may bring another global into being; it is simply ended in its turn.
  for (auto& actions = ShutdownActions(); !actions.empty();) {
    const auto action = std::move(actions.back());
    actions.pop_back();
    action();
  }
}

}  // namespace

void AtShutdown(std::function<void()> action) { ShutdownActions().push_back(std::move(action)); }

void ResetGlobals() {
  RunShutdownActions();
  for (const auto& reset : StaticResets()) reset();
  RunShutdownActions();
}

void ResetAtShutdown::Add(std::function<void()> reset) { StaticResets().push_back(std::move(reset)); }

}  // namespace yx
