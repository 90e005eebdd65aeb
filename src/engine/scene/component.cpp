/*
 * Turns changes of a component's flags into wake, enable and disable hooks, by comparing in
 * `Refresh` what should run with what does.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace yx {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) Refresh();
}

void Component::SetActive(bool active) { node_->SetActive(active); }

bool Component::IsActive() const { return node_->IsActive(); }

void Component::Remove() { World::Get().RemoveLater(this); }

void Component::Refresh() {
  if (!awake_ && !destroyed_ && node_->IsActiveInHierarchy()) {
    awake_ = true;
    Guarded(node_->Name(), [this] { Awake(); });
  }
  const bool shouldRun = enabled_ && !destroyed_ && node_->IsActiveInHierarchy();
  if (shouldRun == running_) return;
  // Set before the hook, so that a hook which leads back to `Refresh` finds the new state and is
  // not called again.
  running_ = shouldRun;
  if (running_) World::Get().List(this);
  Guarded(node_->Name(), [this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
  if (std::exchange(destroyed_, true)) return;
  // With `destroyed_` set this can only stop a running component, so `OnDisable` comes before
  // `OnDestroy`.
  Refresh();
  if (awake_) Guarded(node_->Name(), [this] { OnDestroy(); });
}

}  // namespace yx
