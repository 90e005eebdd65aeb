#pragma once

#include <any>
#include <string>

#include "engine/core/delegate.h"

namespace yx {

using EventCallback = Action<const std::any&>;

/// A bus keyed by text whose listeners take one untyped value. It walks the live list, so a listener that is added
/// during `Invoke` is called by it too.
class EventManager {
 public:
  /// An equal listener is not added again.
  static void AddListener(const std::string& type, EventCallback callback);
  static void RemoveListener(const std::string& type, const EventCallback& callback);
  static void Invoke(const std::string& type, const std::any& obj = {});
};

}  // namespace yx
