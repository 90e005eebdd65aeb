#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/virtual_platform.h"
#include "engine/tasks/task.h"

namespace yx {

/// A test with a running engine, in virtual time and on an empty data folder. It fails on any fault that it does not
/// take itself with `Log::TakeFaults`. Set YUNXIU_LOG in the environment to see the whole log.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// A file or folder of tests/fixtures.
  static std::filesystem::path Fixture(std::string_view path);
  const std::filesystem::path& DataFolder() const { return folder_.Path(); }

  void RunFrames(int count = 1);
  void Wait(double seconds);
  /// False when the condition did not come to hold in that time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 60);

  /// Runs frames until the task ends, and gives its result or throws its error.
  template <class T>
  T Await(Task<T> task, double seconds = 120) {
    if (!RunUntil([&task] { return task.IsDone(); }, seconds)) throw std::runtime_error("the task did not end");
    return task.Result();
  }

  /// Ends the launch, as closing the window does.
  void Quit() { engine.reset(); }
  /// Ends the launch, if one is running, and begins another on the same platform and data folder.
  void Relaunch() { engine.emplace(platform); }

 private:
  TemporaryFolder folder_;

 protected:
  VirtualPlatform platform{folder_.Path()};
  std::optional<Engine> engine;
};

}  // namespace yx
