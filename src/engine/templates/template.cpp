/*
 * Parses view files into element trees and builds nodes from them. A build runs in three passes:
 * Furnish creates the nodes and their components from the outside in, Bind fills and places them
 * from the inside out, and CheckAllRead then rejects attributes that nobody read. An exception in
 * a pass destroys the new root, so callers get a whole tree or none. Nodes keep a shared pointer
 * to their element, which is what lets Clone build one again. The builds of a template share its
 * elements, and with them the read flags.
 */
#include "engine/templates/template.h"

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/layout/layout_group.h"
#include "engine/templates/element_placement.h"
#include "engine/templates/template_binder.h"
#include "engine/templates/template_registry.h"
#include "engine/templates/template_resolver.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/selectable.h"

namespace yx {
namespace {

using ElementPointer = std::shared_ptr<const TemplateElement>;

/// These are for the texts below an element, if it has any.
constexpr std::string_view kInheritedAttributes[] = {"textColor", "textSize", "textOutline"};

std::shared_ptr<Asset> LoadTemplate(const AssetEntry& entry) {
  return Template::Parse(entry.ReadBytes(), Format("{}/{}.xml", entry.kind, entry.key));
}

const AssetLoader kLoader("views", ".xml", typeid(Template), &LoadTemplate);

/// The keys that are being loaded, by which a template that includes itself is caught.
struct Loading {
  std::set<std::string, std::less<>> keys;
};

void AddBackground(const TemplateBinder& binder) {
  const auto background = binder.Attribute("background");
  if (!background || *background == "none") return;
  auto* image = binder.GetNode()->AddComponent<Image>();
  image->isBackground = true;
  // Colours are tried first, so a sprite whose key also parses as a colour can't be a background.
  // A key that is neither fails the load.
  if (const auto color = Color::Parse(*background)) {
    image->color = *color;
  } else if (std::shared_ptr<Sprite> sprite; binder.Read("background", sprite)) {
    image->SetSprite(sprite);
  }
  binder.Read("tint", image->color);
  using enum Image::Fit;
  binder.ReadChoice("backgroundFit", image->fit, {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}});
}

void AddCanvasElements(const TemplateBinder& binder) {
  Node* node = binder.GetNode();
  if (bool clip = false; binder.Read("clip", clip) && clip) node->AddComponent<RectClip>();
  float alpha = 1;
  bool passTaps = false;
  binder.Read("passTaps", passTaps);
  // An alpha of 1 that is written out still adds the group, since its presence decides;
  // passTaps="false" alone doesn't.
  if (!binder.Read("alpha", alpha) && !passTaps) return;
  auto* group = node->AddComponent<CanvasGroup>();
  group->alpha = alpha;
  group->blocksRaycasts = !passTaps;
}

void AddNamedComponents(const TemplateElement& element, const TemplateBinder& binder) {
  const auto& known = TemplateRegistry::Instance().components;
  std::vector<std::string_view> added;
  for (std::string_view attribute : {"controller", "component", "effect"}) {
    for (std::string_view name : SplitWords(binder.Attribute(attribute).value_or(""))) {
      // The list spans the three attributes, so a name in both controller and component is added
      // once.
      if (name == "none" || std::ranges::count(added, name)) continue;
      if (const auto factory = known.find(name); factory != known.end()) {
        factory->second(*binder.GetNode());
        added.push_back(name);
      } else if (!element.Find(attribute)->fromTheme) {
        // The theme names the press effect, which a layer above the engine supplies.
        element.Fail(Format("no component \"{}\" is registered", name));
      }
    }
  }
}

/// Builds the nodes of a tree first and binds them afterwards, so that any component can refer to any node.
class TreeBuilder {
 public:
  /// The root is left inactive.
  static Node* Build(const ElementPointer& element, Node* parent) {
    Node* root = Node::Create(NameOf(*element), parent, false);
    try {
      TreeBuilder builder;
      builder.Furnish(element, root);
      // Binding waits for the whole tree, and the check for all of the binding, because an outer
      // component may still read the marks of elements below it.
      for (const auto& [built, node] : builder.innermostFirst_) Bind(*built, *node);
      for (const auto& [built, node] : builder.innermostFirst_) CheckAllRead(*built);
    } catch (...) {
      root->DestroyImmediate();
      throw;
    }
    return root;
  }

  static bool IsHidden(const TemplateElement& element, Node& node) {
    bool hidden = false;
    TemplateBinder(element, node).Read("hidden", hidden);
    return hidden;
  }

 private:
  static std::string NameOf(const TemplateElement& element) {
    const auto* names = element.Find("name");
    if (!names) return element.tag;
    // Read here without a binder, so the flag has to be set by hand, or CheckAllRead would reject
    // the name.
    names->read = true;
    const std::vector<std::string_view> words = SplitWords(names->value);
    // The first word names the node; NameSearch also finds it by the others. A blank name falls
    // back to the tag.
    return words.empty() ? element.tag : std::string(words.front());
  }

  void Furnish(const ElementPointer& element, Node* node) {
    const TemplateBinder binder(*element, *node);
    node->AddComponent<TemplateOrigin>(element);
    node->AddComponent<LayoutItem>();
    if (IsHidden(*element, *node)) node->SetActive(false);
    // Comes before the tag's own components, because TemplateBinder::As takes the last match, and
    // a picture must win over its background.
    AddBackground(binder);
    TemplateRegistry::Instance().tags.at(element->tag).create(*node);
    auto* scroll = node->GetComponent<ScrollView>();
    if (!scroll && !node->GetComponent<LayoutGroup>()) LayoutGroup::AddFromTemplate(binder, node, "none");
    AddCanvasElements(binder);
    AddNamedComponents(*element, binder);

    Node* parent = scroll ? scroll->Content() : node;
    for (const TemplateElement& child : element->children) {
      // The pointer aims at the child but shares ownership of the whole tree, so a node's
      // TemplateOrigin keeps all of it alive.
      Furnish(ElementPointer(element, &child), Node::Create(NameOf(child), parent));
    }
    // Added after the children: a root holding a and b, with c in a, gives c, a, b, root.
    innermostFirst_.emplace_back(element.get(), node);
  }

  static void Bind(const TemplateElement& element, Node& node) {
    TemplateBinder binder(element, node);
    // By index: a component may add others.
    for (size_t i = 0; i < node.Components().size(); ++i) node.Components()[i]->Bind(binder);
    PlaceElement(binder);
    if (bool blocks = false; binder.Read("blocks", blocks) && blocks) EnsureTapTarget(&node);
    if (float padding = 0; binder.Read("tapPadding", padding)) EnsureTapTarget(&node)->raycastPadding = padding;
  }

  static void CheckAllRead(const TemplateElement& element) {
    for (const TemplateElement::Attribute& attribute : element.attributes) {
      // The read flag outlives the build, so a Clone of an inner node passes even if the component
      // that read one of its marks sat further out and isn't part of the copy.
      if (attribute.read || attribute.fromTheme || std::ranges::count(kInheritedAttributes, attribute.name)) continue;
      element.Fail(Format("nothing here takes {}=\"{}\"", attribute.name, attribute.value));
    }
  }

  std::vector<std::pair<const TemplateElement*, Node*>> innermostFirst_;
};

void CollectPictures(const TemplateElement& element, std::vector<std::shared_ptr<Sprite>>& pictures) {
  for (const TemplateElement::Attribute& attribute : element.attributes) {
    if (attribute.name != "sprite" && attribute.name != "background") continue;
    // A colour, or a value holding a $, names no picture outright. An unknown key is skipped
    // quietly below, unlike in LoadSprite, and a sprite used twice is listed once.
    if (attribute.value.find('$') != std::string::npos || Color::Parse(attribute.value)) continue;
    std::shared_ptr<Sprite> sprite = Assets::TryLoad<Sprite>(attribute.value);
    if (sprite && std::ranges::find(pictures, sprite) == pictures.end()) pictures.push_back(std::move(sprite));
  }
  for (const TemplateElement& child : element.children) CollectPictures(child, pictures);
}

}  // namespace

std::shared_ptr<Template> Template::Load(std::string_view key) {
  auto& loading = Global<Loading>().keys;
  const auto [entry, isNew] = loading.emplace(key);
  // The key is still in the set when a, which includes b, is asked for again by b.
  if (!isNew) throw TemplateError(Format("the template \"{}\" includes itself", key));
  std::shared_ptr<Template> loaded = Assets::Load<Template>(key);
  // Set iterators stay valid while nested loads add and remove other keys, so entry still points
  // at this one.
  loading.erase(entry);
  if (!loaded) throw TemplateError(Format("the template \"{}\" cannot be loaded", key));
  return loaded;
}

std::shared_ptr<Template> Template::Parse(std::string_view xml, std::string_view file) {
  auto parsed = std::make_shared<Template>();
  parsed->SetName(std::filesystem::path(file).stem().string());
  TemplateElement root = TemplateElement::Parse(xml, file);
  // Added before resolving, and only when absent: views/shop.xml without a name gives shop.
  if (!root.Find("name")) root.Merge({"name", parsed->Name()});
  parsed->root_ = std::make_shared<TemplateElement>(TemplateResolver::Resolve(std::move(root)));
  return parsed;
}

std::vector<std::shared_ptr<Sprite>> Template::Pictures() const {
  std::vector<std::shared_ptr<Sprite>> pictures;
  CollectPictures(*root_, pictures);
  return pictures;
}

Node* Template::Instantiate(Node* parent, bool wake) const {
  Node* root = TreeBuilder::Build(root_, parent);
  // Build leaves the root inactive even when it isn't hidden, so the attribute is asked again
  // here; hidden wins over wake.
  root->SetActive(wake && !TreeBuilder::IsHidden(*root_, *root));
  return root;
}

Node* Template::Clone(const Node* prototype, Node* parent) {
  const TemplateOrigin* origin = TemplateOrigin::Of(prototype);
  if (!origin) throw TemplateError(Format("\"{}\" did not come from a template", prototype->Name()));
  // Builds from the element, so what has changed on the prototype since its own build isn't
  // carried over.
  Node* copy = TreeBuilder::Build(origin->element, parent ? parent : prototype->Parent());
  copy->SetActive(true);
  return copy;
}

}  // namespace yx
