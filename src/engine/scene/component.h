#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace yx {

class CanvasElement;
class Node;
class TemplateBinder;

/// A behaviour attached to a node, which owns it. It runs while it is enabled and its node is active in the scene.
class Component : public Object {
 public:
  Node* GetNode() const { return node_; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the scene.
  bool IsRunning() const { return running_; }
  /// Shows or hides the whole node.
  void SetActive(bool active);
  bool IsActive() const;
  /// Removes this component alone, at the end of the frame.
  void Remove();

  /// Takes the component's settings and widgets from its template, before it wakes.
  virtual void Bind(TemplateBinder& binder) {}

 protected:
  /// Once, as soon as the node is first active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken. Handles to its node and their neighbours still read.
  virtual void OnDestroy() {}

  /// The node's size changed.
  virtual void OnRectChanged() {}
  /// A child was added, removed, reordered, shown or hidden.
  virtual void OnChildrenChanged() {}

  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class CanvasElement;
  friend class Node;
  friend class World;
  enum Step : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // A component that does not override one of these is called once and then left alone.
  virtual void FixedUpdate() { steps_ &= ~kFixedUpdate; }
  virtual void Update() { steps_ &= ~kUpdate; }
  virtual void LateUpdate() { steps_ &= ~kLateUpdate; }

  /// Spares the drawing pass a dynamic cast for every component.
  virtual CanvasElement* AsCanvasElement() { return nullptr; }
  /// Runs the wake, enable or disable hooks that the present flags call for.
  void Refresh();
  void RunDestroyHooks();

  Node* node_ = nullptr;
  bool enabled_ = true, awake_ = false, running_ = false, started_ = false, listed_ = false, destroyed_ = false;
  uint8_t steps_ = kFixedUpdate | kUpdate | kLateUpdate;
};

}  // namespace yx
