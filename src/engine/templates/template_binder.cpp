/*
 * Answers a component's questions about its element: attributes turned into values, and widgets
 * found by name or mark. Every Read goes through Attribute, which sets the flag that TreeBuilder
 * checks after binding, and bad values end in Fail. Names are looked up in rings: a component that
 * binds widgets makes its node a scope, and names inside it stay hidden from outer searches while
 * a nearer one exists. This relies on binding from the inside out, so that inner scopes and taken
 * marks are already recorded when an outer component looks.
 */
#include "engine/templates/template_binder.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/format.h"
#include "engine/core/number_parsing.h"
#include "engine/layout/layout.h"
#include "engine/templates/template_element.h"

namespace yx {
namespace {

/// Finds the nodes of a name that lie inside the fewest other components' scopes.
class NameSearch {
 public:
  // Searches one depth of scopes at a time and stops at the first with a match, taking all matches
  // of that depth. With one title directly below from and another inside a nested scope, only the
  // first is found. The node from itself counts as part of the outermost ring.
  NameSearch(Node& from, std::string_view name) : name_(name) {
    if (IsNamed(from)) found.push_back(&from);
    std::vector<Node*> scopes{&from};
    while (!scopes.empty()) {
      std::vector<Node*> inner;
      for (Node* scope : scopes) Search(*scope, inner);
      if (!found.empty()) return;
      scopes = std::move(inner);
    }
  }

  std::vector<Node*> found;

 private:
  bool IsNamed(const Node& node) const {
    if (node.Name() == name_) return true;
    const TemplateOrigin* origin = TemplateOrigin::Of(&node);
    const auto* names = origin ? origin->element->Find("name") : nullptr;
    // The substring test is cheap and spares needless splitting; the words decide, since page is
    // found in pageTasks but isn't one of its words.
    return names && names->value.find(name_) != std::string::npos &&
           std::ranges::count(SplitWords(names->value), name_);
  }

  void Search(const Node& parent, std::vector<Node*>& innerScopes) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
      Node* child = parent.Child(i);
      if (IsNamed(*child)) found.push_back(child);
      // The scope's own node belongs to the ring outside it, so its name was tested above; what
      // lies below it waits for the next ring.
      if (const TemplateOrigin* origin = TemplateOrigin::Of(child); origin && origin->isScope) {
        innerScopes.push_back(child);
      } else {
        Search(*child, innerScopes);
      }
    }
  }

  std::string_view name_;
};

void TakeMarked(const Node& parent, std::string_view attribute, std::string_view value, std::vector<Node*>& found) {
  for (Node* child : parent.Children()) {
    TemplateOrigin* origin = TemplateOrigin::Of(child);
    const auto* mark = origin ? origin->element->Find(attribute) : nullptr;
    // The taken marks belong to this node, while the element is shared between builds, so each
    // build can take them afresh. A second call with the same value finds nothing.
    if (mark && mark->value == value && std::ranges::count(origin->takenMarks, mark) == 0) {
      mark->read = true;
      origin->takenMarks.push_back(mark);
      found.push_back(child);
    }
    TakeMarked(*child, attribute, value, found);
  }
}

}  // namespace

const std::string& TemplateBinder::OwnText() const { return element_.text; }

void TemplateBinder::Fail(std::string_view why) const { element_.Fail(why); }

void TemplateBinder::FailValue(std::string_view name, std::string_view expected) const {
  Fail(Format("{}=\"{}\" is not {}", name, Attribute(name).value_or(""), expected));
}

void TemplateBinder::FailType(std::string_view name, const std::type_info& type) const {
  // The demangled name is allocated with malloc, hence std::free; it is null on failure, and then
  // the raw name is shown.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  Fail(Format("the widget \"{}\" is not a {}", name, readable ? readable.get() : type.name()));
}

TemplateBinder TemplateBinder::Inherited(std::string_view name) const {
  // Starts at this node, and passes over nodes that have no TemplateOrigin.
  for (Node* node = &node_; node; node = node->Parent()) {
    const TemplateOrigin* origin = TemplateOrigin::Of(node);
    if (origin && origin->element->Find(name)) return {*origin->element, *node};
  }
  return *this;
}

std::optional<std::string_view> TemplateBinder::Attribute(std::string_view name) const {
  const auto* attribute = element_.Find(name);
  if (!attribute) return std::nullopt;
  attribute->read = true;
  return attribute->value;
}

std::vector<float> TemplateBinder::Numbers(std::string_view name, size_t most) const {
  std::vector<float> numbers;
  const auto text = Attribute(name);
  // "auto" takes back what a style said.
  if (!text || *text == "auto") return numbers;
  for (std::string_view word : SplitWords(*text)) {
    const std::optional<float> number = ParseExactly<float>(word);
    if (!number) FailValue(name, "a number");
    numbers.push_back(*number);
  }
  // An attribute that is there but blank ends up here too, so an empty result means absent or
  // auto, and the callers keep their value.
  if (numbers.empty() || numbers.size() > most)
    FailValue(name, most == 1 ? "a number" : Format("1 to {} numbers", most));
  return numbers;
}

bool TemplateBinder::Read(std::string_view name, std::string& value) const {
  const auto text = Attribute(name);
  if (text) value = *text;
  return text.has_value();
}

bool TemplateBinder::Read(std::string_view name, bool& value) const {
  return ReadChoice(name, value, {{"true", true}, {"false", false}});
}

bool TemplateBinder::Read(std::string_view name, int& value) const {
  const auto text = Attribute(name);
  if (!text) return false;
  const std::optional<int> number = ParseExactly<int>(*text);
  if (!number) FailValue(name, "a whole number");
  value = *number;
  return true;
}

bool TemplateBinder::Read(std::string_view name, float& value) const {
  const std::vector<float> numbers = Numbers(name, 1);
  if (!numbers.empty()) value = numbers.front();
  return !numbers.empty();
}

bool TemplateBinder::Read(std::string_view name, std::optional<float>& value) const {
  float number = 0;
  if (!Read(name, number)) return false;
  value = number;
  return true;
}

bool TemplateBinder::Read(std::string_view name, Vector2& value) const {
  const std::vector<float> numbers = Numbers(name, 2);
  if (!numbers.empty()) value = {numbers.front(), numbers.back()};
  return !numbers.empty();
}

bool TemplateBinder::Read(std::string_view name, Padding& value) const {
  const std::vector<float> numbers = Numbers(name, 4);
  if (numbers.empty()) return false;
  value.top = numbers[0];
  // A missing right copies the top, and a missing bottom or left copies the side opposite: "5 10"
  // gives top and bottom 5, right and left 10.
  value.right = numbers.size() > 1 ? numbers[1] : value.top;
  value.bottom = numbers.size() > 2 ? numbers[2] : value.top;
  value.left = numbers.size() > 3 ? numbers[3] : value.right;
  return true;
}

bool TemplateBinder::Read(std::string_view name, Align& value) const {
  using enum Align;
  return ReadChoice(name, value,
                    {{"left", Start},
                     {"top", Start},
                     {"center", Center},
                     {"middle", Center},
                     {"right", End},
                     {"bottom", End},
                     {"stretch", Stretch},
                     {"spread", Spread},
                     {"evenly", Evenly}});
}

bool TemplateBinder::Read(std::string_view name, Color& value) const {
  const auto text = Attribute(name);
  if (!text) return false;
  const std::optional<Color> color = Color::Parse(*text);
  if (!color) FailValue(name, "a colour");
  value = *color;
  return true;
}

std::shared_ptr<Sprite> TemplateBinder::LoadSprite(std::string_view key) const {
  std::shared_ptr<Sprite> sprite = Assets::TryLoad<Sprite>(key);
  if (!sprite) Fail(Format("there is no sprite \"{}\"", key));
  return sprite;
}

bool TemplateBinder::Read(std::string_view name, std::shared_ptr<Sprite>& value) const {
  const auto key = Attribute(name);
  // The word none sets null and still returns true, so it can take back a default.
  if (key) value = *key == "none" ? nullptr : LoadSprite(*key);
  return key.has_value();
}

bool TemplateBinder::Read(std::string_view name, std::vector<std::shared_ptr<Sprite>>& value) const {
  std::vector<std::string> keys;
  if (!Read(name, keys)) return false;
  // Emptied only once the attribute is known to be there, so a default list survives its absence.
  value.clear();
  for (const std::string& key : keys) value.push_back(LoadSprite(key));
  return true;
}

bool TemplateBinder::Read(std::string_view name, std::vector<std::string>& value) const {
  const auto text = Attribute(name);
  if (!text) return false;
  const std::vector<std::string_view> words = SplitWords(*text);
  value = {words.begin(), words.end()};
  return true;
}

// The names are the macro's arguments as text. From "icon_, title_" it returns icon and leaves "
// title_", whose space and underscore the next call trims. Once the last name is taken, the rest
// is empty.
std::string_view TemplateBinder::PopName(std::string_view& names) {
  const size_t comma = std::min(names.find(','), names.size());
  std::string_view name = names.substr(0, comma);
  names.remove_prefix(std::min(comma + 1, names.size()));
  name.remove_prefix(name.find_first_not_of(' '));
  return name.substr(0, name.find_last_not_of(" _") + 1);
}

bool TemplateBinder::HasWidget(std::string_view name) const { return !NameSearch(node_, name).found.empty(); }

std::vector<Node*> TemplateBinder::FindWidgets(std::string_view name, size_t count) {
  // Marks the node for searches from further out; its own search is unaffected, as it starts
  // inside. HasWidget leaves no such mark.
  TemplateOrigin::Of(&node_)->isScope = true;
  const std::vector<Node*> found = NameSearch(node_, name).found;
  if (found.empty()) Fail(Format("there is no widget named \"{}\"", name));
  if (count != kAnyCount && found.size() != count) {
    Fail(Format("{} widgets are named \"{}\", where {} should be", found.size(), name, count));
  }
  return found;
}

Node* TemplateBinder::FindNearest(std::string_view name) const {
  // Each step up searches the larger tree around it, so a match under a close ancestor wins over
  // one farther away; among several, the first found is taken.
  for (Node* around = &node_; around; around = around->Parent()) {
    if (const NameSearch search(*around, name); !search.found.empty()) return search.found.front();
  }
  Fail(Format("there is no widget named \"{}\"", name));
}

std::vector<Node*> TemplateBinder::Marked(std::string_view attribute, std::string_view value) const {
  std::vector<Node*> found;
  TakeMarked(node_, attribute, value, found);
  return found;
}

}  // namespace yx
