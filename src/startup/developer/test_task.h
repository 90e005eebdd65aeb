#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "engine/widgets/widgets.h"

namespace yx {

/// Goes through every kind of wait once, logging each, and then removes its node. It outlives its scene.
class TestTask : public Component {
 public:
  float flagSeconds = 5, computeSeconds = 1;  ///< How long the two worker threads take.
  WIDGETS(Component, flagSeconds, computeSeconds)

 private:
  void Start() override;
  Task<> Run();
  Task<> RunWorkers();
  Task<> RunFetches();
};

}  // namespace yx
