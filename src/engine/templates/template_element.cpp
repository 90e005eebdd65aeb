/*
 * Turns XML text into a tree of TemplateElement and holds the attribute edits that are later made
 * on it. Parse lets pugixml read the text, then Convert copies each element with its attributes,
 * text and children, so the tree outlives the pugixml document. Each converted element keeps its
 * file and line, which Fail puts before its message when it throws.
 */
#include "engine/templates/template_element.h"

#include <pugixml.hpp>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/templates/template.h"

namespace yx {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

/// A file's text, for telling on which line something is.
struct Source {
  std::string_view xml, file;

  std::string Where(ptrdiff_t offset) const {
    return Format("{}:{}", file, 1 + std::ranges::count(xml.substr(0, offset), '\n'));
  }
};

/// The file's own line breaks and indentation mean nothing; a written "\n" breaks the line.
std::string CleanText(std::string_view written) {
  // Blanks before a line break stay and those after it go: "a" and "b" on two lines join to "ab",
  // while "a " and "b" give "a b".
  std::string text;
  for (size_t i = written.find_first_not_of(kBlanks); i < written.size();) {
    if (written[i] == '\n') {
      i = written.find_first_not_of(kBlanks, i);
    } else if (written.substr(i).starts_with("\\n")) {
      text += '\n';
      i += 2;
    } else {
      text += written[i++];
    }
  }
  // The set leaves out the line break, so a written "\n" at the very end survives the trim.
  text.erase(text.find_last_not_of(" \t\r") + 1);
  return text;
}

TemplateElement Convert(const pugi::xml_node& node, const Source& source) {
  TemplateElement element{.tag = node.name(), .where = source.Where(node.offset_debug())};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    if (element.Find(attribute.name())) element.Fail(Format("\"{}\" is given twice", attribute.name()));
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(Convert(child, source));
    } else {
      element.text += CleanText(child.value());
    }
  }
  return element;
}

}  // namespace

TemplateElement TemplateElement::Parse(std::string_view xml, std::string_view file) {
  const Source source{xml, file};
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw TemplateError(Format("{}: {}", source.Where(result.offset), result.description()));
  TemplateElement root = Convert(document.document_element(), source);
  // By default pugixml drops comments, so one after the root does not trip this.
  if (document.document_element().next_sibling()) root.Fail("a file has one root element");
  return root;
}

// The pointer goes bad once attributes gains or loses an entry.
const TemplateElement::Attribute* TemplateElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string TemplateElement::Take(std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return {};
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

void TemplateElement::Merge(const Attribute& attribute) {
  const auto held = std::ranges::find(attributes, attribute.name, &Attribute::name);
  if (held == attributes.end()) {
    attributes.push_back(attribute);
  } else if (attribute.name == "name") {
    // The incoming name goes first: "shop" merged into "panel" gives "shop panel".
    held->value = attribute.value + " " + held->value;
  } else if (attribute.name == "style" || attribute.name == "component") {
    held->value += " " + attribute.value;
  } else {
    *held = attribute;
  }
}

void TemplateElement::Fail(std::string_view why) const { throw TemplateError(Format("{}: <{}>: {}", where, tag, why)); }

TemplateOrigin* TemplateOrigin::Of(const Node* node) {
  // Null as well when the first component is of another type.
  return node->Components().empty() ? nullptr : dynamic_cast<TemplateOrigin*>(node->Components().front().get());
}

// The words are views into the text, which must outlive them. Blank text gives none.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t first = text.find_first_not_of(kBlanks); first != text.npos;) {
    // At the last word this may be npos; substr then runs to the end of the text, and the next
    // search finds nothing.
    const size_t end = text.find_first_of(kBlanks, first);
    words.push_back(text.substr(first, end - first));
    first = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

}  // namespace yx
