#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace yx {

class Node;
class Sprite;
struct TemplateElement;

/// A template is at fault. The message begins with the file and the line.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A tree of widgets described in XML (docs/SCREENS.md): the asset of a file below views/, keyed by its bare name.
/// Everything here throws `TemplateError`, and then leaves nothing in the scene.
class Template : public Asset {
 public:
  static std::shared_ptr<Template> Load(std::string_view key);
  /// `file` names it in messages, and its stem names the root.
  static std::shared_ptr<Template> Parse(std::string_view xml, std::string_view file);

  /// Builds the tree inactive, binds its components, and then wakes it unless `wake` is false or its root is hidden.
  Node* Instantiate(Node* parent = nullptr, bool wake = true) const;
  /// Builds again, as its template describes it, any node that came from one. The copy is active even if the prototype
  /// is hidden, and goes beside the prototype unless a parent is given.
  static Node* Clone(const Node* prototype, Node* parent = nullptr);
  /// The pictures that its elements name outright, loaded but not yet decoded. Those chosen by data are not among them.
  std::vector<std::shared_ptr<Sprite>> Pictures() const;

 private:
  friend class TemplateResolver;
  std::shared_ptr<const TemplateElement> root_;
};

}  // namespace yx
