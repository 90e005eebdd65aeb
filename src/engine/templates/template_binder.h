#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"

/// In a component's class: fills its fields from its template. A `Ref`, or a vector or array of them, takes the
/// descendants of the field's name, which must exist; any other field takes the attribute of its name, if there is one.
#define WIDGETS(Base, ...)                           \
  void Bind(::yx::TemplateBinder& binder) override { \
    Base::Bind(binder);                              \
    BIND_FIELDS(binder, __VA_ARGS__);                \
  }

/// The same, inside a `Bind` that does more.
#define BIND_FIELDS(binder, ...) (binder).Fields(#__VA_ARGS__, __VA_ARGS__)

namespace yx {

class Sprite;
struct Padding;
struct TemplateElement;
enum class Align;

/// What a component sees of its element while it is bound. The whole tree exists by then, those below are already
/// bound, and nothing has woken. A bad value or a missing widget throws `TemplateError`.
class TemplateBinder {
 public:
  TemplateBinder(const TemplateElement& element, Node& node) : element_(element), node_(node) {}

  Node* GetNode() const { return &node_; }
  /// The text between the element's tags.
  const std::string& OwnText() const;
  [[noreturn]] void Fail(std::string_view why) const;

  /// The binder of the nearest element, from this one upwards, that has the attribute; this one if none has.
  TemplateBinder Inherited(std::string_view name) const;
  /// An attribute that nobody asks for fails the load.
  std::optional<std::string_view> Attribute(std::string_view name) const;
  // Each leaves `value` alone and gives false when the attribute is absent. Lists are separated by spaces.
  bool Read(std::string_view name, std::string& value) const;
  bool Read(std::string_view name, bool& value) const;
  bool Read(std::string_view name, int& value) const;
  bool Read(std::string_view name, float& value) const;
  bool Read(std::string_view name, std::optional<float>& value) const;
  /// "x y", or one number for both.
  bool Read(std::string_view name, Vector2& value) const;
  /// "all", "vertical horizontal", "top horizontal bottom" or "top right bottom left".
  bool Read(std::string_view name, Padding& value) const;
  bool Read(std::string_view name, Align& value) const;
  bool Read(std::string_view name, Color& value) const;
  bool Read(std::string_view name, std::shared_ptr<Sprite>& value) const;
  bool Read(std::string_view name, std::vector<std::shared_ptr<Sprite>>& value) const;
  bool Read(std::string_view name, std::vector<std::string>& value) const;

  template <class T>
  bool ReadChoice(std::string_view name, T& value,
                  std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) const {
    const auto text = Attribute(name);
    if (!text) return false;
    for (const auto& [word, choice] : choices) {
      if (word != *text) continue;
      value = choice;
      return true;
    }
    FailValue(name, "one of its choices");
  }

  /// For an attribute that names a widget anywhere in the tree (`page="pageTasks"`); the nearest is taken.
  template <class T>
  bool ReadReference(std::string_view name, Ref<T>& value) const {
    const auto target = Attribute(name);
    if (target) value = As<T>(FindNearest(*target), *target);
    return target.has_value();
  }

  /// The widget of that name: this node or one below it. Names inside a nested component that binds widgets of its own
  /// count only when there is no other.
  template <class T>
  void Field(std::string_view name, Ref<T>& field) {
    field = As<T>(FindWidgets(name, 1).front(), name);
  }
  /// Every widget of that name, in the template's order.
  template <class T>
  void Field(std::string_view name, std::vector<Ref<T>>& field) {
    field.clear();
    for (Node* node : FindWidgets(name, kAnyCount)) field.push_back(As<T>(node, name));
  }
  template <class T, size_t N>
  void Field(std::string_view name, std::array<Ref<T>, N>& field) {
    const std::vector<Node*> nodes = FindWidgets(name, N);
    for (size_t i = 0; i < N; ++i) field[i] = As<T>(nodes[i], name);
  }
  template <class T>
  void Field(std::string_view name, T& setting) {
    Read(name, setting);
  }
  template <class... T>
  void Fields(std::string_view names, T&... fields) {
    (Field(PopName(names), fields), ...);
  }
  /// For a widget that only some of a component's templates have.
  template <class T>
  void OptionalField(std::string_view name, Ref<T>& field) {
    if (HasWidget(name)) Field(name, field);
  }

  /// The nodes below this one that carry that attribute and value (`when="on"`), less those that a nearer widget took.
  std::vector<Node*> Marked(std::string_view attribute, std::string_view value) const;
  /// The widget marked `part="..."`, or null.
  template <class T>
  T* Part(std::string_view part) const {
    const std::vector<Node*> nodes = Marked("part", part);
    return nodes.empty() ? nullptr : As<T>(nodes.front(), part);
  }

 private:
  static constexpr size_t kAnyCount = 0;

  template <class T>
  T* As(Node* node, std::string_view name) const {
    if constexpr (std::same_as<T, Node>) {
      return node;
    } else {
      // From the last, so that an image with a background gives the image.
      for (size_t i = node->Components().size(); i-- > 0;) {
        if (auto* found = dynamic_cast<T*>(node->Components()[i].get())) return found;
      }
      FailType(name, typeid(T));
    }
  }

  /// Takes the first name off a list of fields, without a private member's trailing underscore.
  static std::string_view PopName(std::string_view& names);
  bool HasWidget(std::string_view name) const;
  std::vector<Node*> FindWidgets(std::string_view name, size_t count);
  Node* FindNearest(std::string_view name) const;
  std::vector<float> Numbers(std::string_view name, size_t most) const;
  std::shared_ptr<Sprite> LoadSprite(std::string_view key) const;
  [[noreturn]] void FailValue(std::string_view name, std::string_view expected) const;
  [[noreturn]] void FailType(std::string_view name, const std::type_info& type) const;

  const TemplateElement& element_;
  Node& node_;
};

}  // namespace yx
