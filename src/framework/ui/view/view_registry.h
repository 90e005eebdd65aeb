#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/ui/view/ui_view.h"

namespace yx {

/// What the manager knows of a class of view.
struct UIViewInfoAttribute {
  std::string Name;
  std::string Path;  ///< The key of its template.
  const std::type_info* viewType = nullptr;
  std::unique_ptr<UIView> (*createView)() = nullptr;
  const std::type_info* controllerType = nullptr;
  std::unique_ptr<Component> (*createController)() = nullptr;
  bool (*acceptsController)(const Component&) = nullptr;
};

/// The classes of view that can be opened in this launch.
class ViewRegistry {
 public:
  static void Add(UIViewInfoAttribute info);
  /// Null for a class that was not registered.
  static const UIViewInfoAttribute* Find(std::string_view name);
  static const UIViewInfoAttribute* Find(const std::type_info& viewType);
  /// By name.
  static std::vector<const UIViewInfoAttribute*> All();
};

/// Makes a view known under its class name, which is also its template's key unless `path` is given, and makes its
/// controller known to templates under the controller's class name.
template <std::derived_from<UIView> T>
void RegisterView(std::string_view name, std::string_view path = {}) {
  using C = typename T::ControllerType;
  ViewRegistry::Add({std::string(name), std::string(path.empty() ? name : path), &typeid(T),
                     []() -> std::unique_ptr<UIView> { return std::make_unique<T>(); }, &typeid(C),
                     []() -> std::unique_ptr<Component> { return std::make_unique<C>(); },
                     [](const Component& found) { return dynamic_cast<const C*>(&found) != nullptr; }});
}

}  // namespace yx
