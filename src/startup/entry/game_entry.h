#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/templates/template_binder.h"

namespace yx {

/// The framework's side of the switch to the game scene: it fits the interface, starts the per-user archive and unloads
/// the loader. It runs beside `Init`, and neither waits for the other.
class GameEntry : public Component {
 public:
  WIDGETS(Component, uploadDataInterval, enableOldStorage)

  float uploadDataInterval = 600;  ///< Seconds between the archive's uploads.
  bool enableOldStorage = false;   ///< Leaves the archive off.

 protected:
  void Start() override { Spawn(this, Enter()); }
  /// The last step before the loader goes.
  virtual Task<> OnStart() { co_await EndOfFrame(); }

 private:
  Task<> Enter();
};

}  // namespace yx
