/*
 * Keeps the registered view classes in two shared maps: the name map owns the records and the type
 * map points into it. `Add` fills both and also lets templates build the view's controller by its
 * class name. The two `Find`s and `All` only read, and hand out pointers to the stored records.
 */
#include "framework/ui/view/view_registry.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/global.h"
#include "engine/templates/template_registry.h"
#include "framework/core/type_registry.h"

namespace yx {
namespace {

struct RegisteredViews {
  std::map<std::string, UIViewInfoAttribute, std::less<>> byName;
  std::unordered_map<std::type_index, const UIViewInfoAttribute*> byType;
};

}  // namespace

void ViewRegistry::Add(UIViewInfoAttribute info) {
  // The same class may register again and replaces its own record; another class under a taken
  // name throws before anything has changed.
  if (const UIViewInfoAttribute* known = Find(info.Name); known && *known->viewType != *info.viewType) {
    throw std::logic_error("two views are registered as " + info.Name);
  }
  TemplateRegistry::Instance().components[SimpleTypeName(*info.controllerType)] =
      [create = info.createController](Node& node) { node.Attach(create()); };
  RegisteredViews& views = Global<RegisteredViews>();
  UIViewInfoAttribute& entry = views.byName[info.Name];
  entry = std::move(info);
  // A `std::map` does not move its nodes, so this pointer survives later registrations.
  views.byType[*entry.viewType] = &entry;
}

const UIViewInfoAttribute* ViewRegistry::Find(std::string_view name) {
  const auto& byName = Global<RegisteredViews>().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : &found->second;
}

const UIViewInfoAttribute* ViewRegistry::Find(const std::type_info& viewType) {
  const auto& byType = Global<RegisteredViews>().byType;
  const auto found = byType.find(viewType);
  return found == byType.end() ? nullptr : found->second;
}

std::vector<const UIViewInfoAttribute*> ViewRegistry::All() {
  std::vector<const UIViewInfoAttribute*> all;
  for (const auto& [name, info] : Global<RegisteredViews>().byName) all.push_back(&info);
  return all;
}

}  // namespace yx
