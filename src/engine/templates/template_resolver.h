#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/templates/template_element.h"

namespace yx {

/// Turns the elements of one file into plain widgets, by expanding its macros and includes and applying its styles.
class TemplateResolver {
 public:
  static TemplateElement Resolve(TemplateElement root);

 private:
  /// The styles and macros of one file, or of the whole theme.
  struct Definitions {
    std::map<std::string, TemplateElement, std::less<>> styles, tagStyles, macros;

    /// Moves them out of a file's root.
    void TakeFrom(TemplateElement& root, bool isTheme);
  };
  struct Theme;
  using Table = decltype(Definitions::styles) Definitions::*;

  const TemplateElement* Find(Table table, std::string_view name) const;
  void ResolveElement(TemplateElement& element);
  void ExpandMacro(TemplateElement& use, const TemplateElement& macro);
  void ExpandInclude(TemplateElement& use);
  void ApplyStyles(TemplateElement& element, const std::vector<std::string>& tags) const;
  void AddStyle(TemplateElement& element, const TemplateElement& style, int depth) const;
  void AddNamedStyles(TemplateElement& element, std::string_view names, int depth) const;
  void AddLabel(TemplateElement& element);

  Definitions own_;
  /// The macros being expanded. Inside its own body, a macro's tag means the built-in widget.
  std::vector<std::string> expanding_;
};

}  // namespace yx
