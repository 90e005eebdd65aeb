#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/node.h"

namespace yx {

/// The components and tags that this launch's templates may name.
class TemplateRegistry {
 public:
  /// Adds components to an element's node. They read their attributes later, in `Bind`.
  using Factory = std::function<void(Node&)>;

  struct Tag {
    Factory create;
    /// Another tag whose default style this one starts from.
    std::string styledAs;
  };

  /// Starts with the engine's own widgets.
  TemplateRegistry();
  static TemplateRegistry& Instance();

  std::map<std::string, Factory, std::less<>> components;
  std::map<std::string, Tag, std::less<>> tags;
};

/// For `controller="Name"` and `component="Name Other"`.
template <class T>
void RegisterComponent(std::string name) {
  TemplateRegistry::Instance().components[std::move(name)] = [](Node& node) { node.AddComponent<T>(); };
}

/// For `<name>`: a node with a `T`.
template <class T>
void RegisterTag(std::string name, std::string styledAs = "") {
  TemplateRegistry::Instance().tags[std::move(name)] = {[](Node& node) { node.AddComponent<T>(); },
                                                        std::move(styledAs)};
}

}  // namespace yx
