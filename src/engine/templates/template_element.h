#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace yx {

/// One element of a template: as it was written, or once its macros, includes and styles are resolved.
struct TemplateElement {
  struct Attribute {
    std::string name, value;
    /// A shared style may carry more than one widget has use for.
    bool fromTheme = false;
    mutable bool read = false;
  };

  std::string tag, text;
  std::string where;  ///< File and line.
  std::vector<Attribute> attributes;
  std::vector<TemplateElement> children;
  bool resolved = false;

  /// The file's root element. Throws `TemplateError`.
  static TemplateElement Parse(std::string_view xml, std::string_view file);

  const Attribute* Find(std::string_view name) const;
  /// Removes an attribute and gives its value, which is empty if it was absent.
  std::string Take(std::string_view name);
  /// Replaces the attribute of that name, except that names, styles and components add up.
  void Merge(const Attribute& attribute);
  [[noreturn]] void Fail(std::string_view why) const;
};

/// Ties a node to the element that it was built from. It is always the node's first component.
class TemplateOrigin final : public Component {
 public:
  explicit TemplateOrigin(std::shared_ptr<const TemplateElement> source) : element(std::move(source)) {}
  static TemplateOrigin* Of(const Node* node);

  std::shared_ptr<const TemplateElement> element;
  /// A component here has bound widgets by name, so the names below are its own.
  bool isScope = false;
  /// The marks (`when`, `part`) that a widget above has taken.
  std::vector<const TemplateElement::Attribute*> takenMarks;
};

std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace yx
