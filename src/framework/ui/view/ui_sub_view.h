#pragma once

#include "engine/scene/component.h"

namespace yx {

/// The component of a part of a screen that has a driver of its own.
class UISubController : public Component {};

/// Drives a part of a screen, outside the view manager.
class UISubView : public Object {
 public:
  /// Constructs a `T` and runs its `Init`, which a constructor could not reach.
  template <std::derived_from<UISubView> T>
  static std::unique_ptr<T> Create(UISubController* controller) {
    auto view = std::make_unique<T>();
    UISubView& base = *view;
    base.Controller = controller;
    base.Init();
    return view;
  }

  virtual void Init() {}
  virtual void Dispose() {}

  Ref<UISubController> Controller;
};

}  // namespace yx
