#pragma once

#include <any>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace yx {

/// Reports the destruction of its node, also of one that was never shown.
class MonoTracker : public Component {
 public:
  ~MonoTracker() override;

  Event<MonoTracker&> OnDestroyed;
  std::any Key;

 protected:
  void OnDestroy() override { Report(); }

 private:
  void Report() { std::exchange(OnDestroyed, {}).Invoke(*this); }
};

}  // namespace yx
