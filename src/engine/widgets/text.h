#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/layout/layout.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace yx {

/// A component that moves the characters of the `Text` on its node, each time that text is laid out.
class MeshModifier {
 public:
  /// One quad for each character, in the node's space. They may be moved, but not resized, added or removed.
  virtual void ModifyMesh(std::vector<Rect>& quads) = 0;

 protected:
  ~MeshModifier() = default;
};

/// A text, with `<color>`, `<size>` and `<b>` tags, wrapped to the width of its node.
class Text : public Graphic, public LayoutContent {
 public:
  TextOutline outline;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  /// What a player reads: the text without its tags.
  std::string PlainText() const;

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);
  void SetBold(bool bold);
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);

  /// On lines that are not wrapped.
  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  /// At the node's present width.
  float PreferredHeight();
  /// The characters as they are drawn, in the node's space.
  const TextLayout& CurrentLayout();
  std::vector<Rect> CharacterQuads();
  /// Lays the characters out again, for a modifier whose settings changed.
  void SetVerticesDirty() { laidOutIn_.reset(); }

  void Bind(TemplateBinder& binder) override;
  void Draw(Painter& painter) override;

 private:
  void Invalidate();
  void ApplyModifiers();

  std::string text_;
  TextStyle style_{.vertical = VerticalAlign::Middle};
  Padding padding_;
  TextLayout layout_;
  std::optional<Rect> laidOutIn_;
};

}  // namespace yx
