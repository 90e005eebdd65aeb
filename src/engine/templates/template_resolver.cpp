/*
 * Rewrites a parsed element tree until only registered tags remain. Resolve first moves the file's
 * own macros and styles out of the root, then ResolveElement walks the tree, children before
 * parents, and treats each element as an include, a macro use or a registered tag. Lookups try the
 * file's definitions before the theme's. Styles are laid down first and written attributes merged
 * over them, so what is written on an element wins.
 */
#include "engine/templates/template_resolver.h"

#include "engine/assets/resources.h"
#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/templates/template.h"
#include "engine/templates/template_registry.h"

namespace yx {
namespace {

constexpr std::string_view kThemeFolder = "views/theme";
// A style named on an element has depth 0, so a chain of sixteen is applied and a seventeenth link
// throws.
constexpr int kDeepestStyle = 16;

/// One use of a macro: the values of its parameters, and the children that wait for a slot.
struct MacroCall {
  const TemplateElement& use;
  std::map<std::string, std::string, std::less<>> arguments;
  std::vector<TemplateElement> children;
  // Set once "${text}" is replaced; otherwise ExpandMacro hands the use's text to the body.
  bool textUsed = false;

  // With w given as 40, "${w}px" becomes "40px". The search goes on after the inserted value, so a
  // "${" inside an argument is not expanded again.
  std::string Substitute(std::string text) {
    for (size_t at = text.find("${"); at != text.npos; at = text.find("${", at)) {
      const size_t end = text.find('}', at);
      const std::string name = text.substr(at + 2, end - at - 2);
      const auto argument = arguments.find(name);
      if (argument == arguments.end()) use.Fail(Format("the macro has no parameter \"{}\"", name));
      textUsed |= name == "text";
      text.replace(at, end + 1 - at, argument->second);
      at += argument->second.size();
    }
    return text;
  }

  /// False when the element is left out by its `if` or `unless`.
  bool Fill(TemplateElement& element) {
    // Only an `if` that is present and comes out empty drops the element, hence the Find; an
    // absent `unless` gives an empty value, which already means keep. Take also keeps both from
    // reaching the widget.
    if (element.Find("if") && Substitute(element.Take("if")).empty()) return false;
    if (!Substitute(element.Take("unless")).empty()) return false;
    // Later errors then point at the macro's use, not at its definition.
    element.where = use.where;
    element.text = Substitute(element.text);
    std::vector<TemplateElement::Attribute> filled;
    for (TemplateElement::Attribute& attribute : element.attributes) {
      // An attribute that is only an empty parameter is left out.
      const bool hadValue = !attribute.value.empty();
      attribute.value = Substitute(attribute.value);
      // An attribute written empty in the macro stays. One emptied by its parameter must go, or it
      // would override the value from a style.
      if (!hadValue || !attribute.value.empty()) filled.push_back(std::move(attribute));
    }
    element.attributes = std::move(filled);
    // The list is rebuilt in order, so a slot's children land exactly where the slot stood. They
    // come from the use and are not substituted.
    for (TemplateElement& child : std::exchange(element.children, {})) {
      if (child.tag == "slot") {
        FillSlot(element, child.Take("name"));
      } else if (Fill(child)) {
        element.children.push_back(std::move(child));
      }
    }
    return true;
  }

  // Children meant for another slot go back to wait in their old order. Each is handed out once,
  // so a second slot of the same name stays empty.
  void FillSlot(TemplateElement& parent, std::string_view slot) {
    for (TemplateElement& child : std::exchange(children, {})) {
      const auto* wanted = child.Find("slot");
      const bool belongs = (wanted ? wanted->value : "") == slot;
      if (belongs) child.Take("slot");
      (belongs ? parent.children : children).push_back(std::move(child));
    }
  }
};

}  // namespace

struct TemplateResolver::Theme : Definitions {
  Theme() {
    for (const std::string& file : Resources::List(kThemeFolder)) {
      if (!file.ends_with(".xml")) continue;
      // A file that gives no text is parsed as empty, which throws.
      TemplateElement root = TemplateElement::Parse(Resources::ReadText(file).value_or(""), file);
      TakeFrom(root, true);
    }
  }
};

// Everything else stays in the root in its order. Duplicates are checked within one Definitions
// only: a file may redefine a theme's name, but two theme files may not share one.
void TemplateResolver::Definitions::TakeFrom(TemplateElement& root, bool isTheme) {
  for (TemplateElement& child : std::exchange(root.children, {})) {
    const bool isMacro = child.tag == "macro";
    if (!isMacro && child.tag != "style") {
      if (isTheme) child.Fail("the theme holds only styles and macros");
      root.children.push_back(std::move(child));
      continue;
    }
    const bool byTag = isMacro || child.Find("tag");
    // Taking the key out leaves just a style's values or a macro's parameters with their defaults.
    const std::string name = child.Take(byTag ? "tag" : "name");
    if (name.empty()) child.Fail(isMacro ? "it needs a tag" : "it needs a name or a tag");
    if (isMacro && child.children.size() != 1) child.Fail("a macro holds exactly one element");
    // This marks the definition's own attributes; those inside a macro's body stay unmarked.
    for (TemplateElement::Attribute& attribute : child.attributes) attribute.fromTheme = isTheme;
    auto& table = isMacro ? macros : byTag ? tagStyles : styles;
    if (!table.emplace(name, child).second) child.Fail(Format("\"{}\" is defined twice", name));
  }
}

TemplateElement TemplateResolver::Resolve(TemplateElement root) {
  TemplateResolver resolver;
  // This must come first, as the walk would otherwise meet the definitions as elements.
  resolver.own_.TakeFrom(root, false);
  resolver.ResolveElement(root);
  return root;
}

const TemplateElement* TemplateResolver::Find(Table table, std::string_view name) const {
  for (const Definitions* definitions : {&own_, static_cast<const Definitions*>(&Global<Theme>())}) {
    if (const auto found = (definitions->*table).find(name); found != (definitions->*table).end())
      return &found->second;
  }
  return nullptr;
}

void TemplateResolver::ResolveElement(TemplateElement& element) {
  // A macro "button" may leave a <button> behind. If that sits in another macro's slot it is
  // visited again, and without this check it would be expanded again.
  if (element.resolved) return;
  for (TemplateElement& child : element.children) ResolveElement(child);
  if (element.tag == "include") return ExpandInclude(element);
  const TemplateElement* macro = Find(&Definitions::macros, element.tag);
  // Leaving out macros under expansion also stops two macros that use each other from expanding
  // forever.
  if (macro && std::ranges::count(expanding_, element.tag) == 0) return ExpandMacro(element, *macro);

  const auto& tags = TemplateRegistry::Instance().tags;
  const auto tag = tags.find(element.tag);
  if (tag == tags.end()) element.Fail("there is no such tag");
  // The tag's own style comes second, so it overrides the one it is styled as.
  ApplyStyles(element, {tag->second.styledAs, element.tag});
  if (element.tag != "text") AddLabel(element);
  element.resolved = true;
}

void TemplateResolver::ExpandMacro(TemplateElement& use, const TemplateElement& macro) {
  MacroCall call{use, {{"text", use.text}}, std::move(use.children)};
  for (const TemplateElement::Attribute& parameter : macro.attributes) {
    // Parameters are taken out of the use, so what remains in it is unknown to the macro and is
    // merged onto the body's root below.
    call.arguments[parameter.name] = use.Find(parameter.name) ? use.Take(parameter.name) : parameter.value;
  }
  TemplateElement body = macro.children.front();
  call.Fill(body);
  // Children that no unnamed slot took go to the end of the body's root. Any still left name a
  // slot that the macro lacks.
  call.FillSlot(body, "");
  if (!call.children.empty()) call.children.front().Fail(Format("<{}> has no such slot", use.tag));
  if (!call.textUsed && !use.text.empty()) body.text = use.text;
  for (const TemplateElement::Attribute& attribute : use.attributes) body.Merge(attribute);

  expanding_.push_back(use.tag);
  ResolveElement(body);
  expanding_.pop_back();
  // This comes last because the call refers to the use, and its tag, text and attributes are read
  // until here.
  use = std::move(body);
}

void TemplateResolver::ExpandInclude(TemplateElement& use) {
  const std::string key = use.Take("template");
  std::shared_ptr<Template> included;
  try {
    included = Template::Load(key);
  } catch (const TemplateError& error) {
    // The inner message is kept, behind the place of the include.
    use.Fail(error.what());
  }
  // A copy, so that the merges below leave the loaded template as it was.
  TemplateElement root = *included->root_;
  ApplyStyles(use, {});
  for (const TemplateElement::Attribute& attribute : use.attributes) root.Merge(attribute);
  std::ranges::move(use.children, std::back_inserter(root.children));
  use = std::move(root);
}

// Runs from weakest to strongest: tag styles, named styles, then written attributes. Widths of
// 100, 200 and 300 from these three end as 300.
void TemplateResolver::ApplyStyles(TemplateElement& element, const std::vector<std::string>& tags) const {
  const std::string names = element.Take("style");
  const std::vector<TemplateElement::Attribute> written = std::exchange(element.attributes, {});
  for (const std::string& tag : tags) {
    if (const TemplateElement* style = Find(&Definitions::tagStyles, tag)) AddStyle(element, *style, 0);
  }
  AddNamedStyles(element, names, 0);
  for (const TemplateElement::Attribute& attribute : written) element.Merge(attribute);
}

void TemplateResolver::AddNamedStyles(TemplateElement& element, std::string_view names, int depth) const {
  for (std::string_view name : SplitWords(names)) {
    const TemplateElement* style = Find(&Definitions::styles, name);
    if (!style) element.Fail(Format("there is no style \"{}\"", name));
    AddStyle(element, *style, depth);
  }
}

void TemplateResolver::AddStyle(TemplateElement& element, const TemplateElement& style, int depth) const {
  if (depth == kDeepestStyle) style.Fail("the style extends itself");
  // Bases go in first so that the style's own values override them.
  if (const auto* bases = style.Find("extends")) AddNamedStyles(element, bases->value, depth + 1);
  for (const TemplateElement::Attribute& attribute : style.attributes) {
    if (attribute.name != "extends") element.Merge(attribute);
  }
}

// A label name without text still makes an empty label; with neither, none is made. A labelStyle
// of "big" gives "label big", so a style called "label" must exist and "big" overrides it.
void TemplateResolver::AddLabel(TemplateElement& element) {
  const std::string name = element.Take("label"), style = element.Take("labelStyle");
  if (name.empty() && element.text.empty()) return;
  TemplateElement label{.tag = "text", .text = std::exchange(element.text, {}), .where = element.where};
  label.attributes = {{"name", name.empty() ? "Label" : name}, {"style", "label " + style}};
  ResolveElement(label);
  element.children.push_back(std::move(label));
}

}  // namespace yx
