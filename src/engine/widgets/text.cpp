/*
 * Keeps a laid-out copy of the text and renews it on demand. Changes to the text or style drop
 * that copy, and those that may alter the preferred size also mark the node for layout. Drawing
 * and character queries go through CurrentLayout, which lays out again if the copy was dropped or
 * the node's box differs, then lets the modifiers shift characters.
 */
#include "engine/widgets/text.h"

#include "engine/templates/template_binder.h"
#include "engine/text/markup.h"

namespace yx {
namespace {

constexpr float kOutlineWidth = 3;
/// How small a text that shrinks to fit may get, as a share of its size.
constexpr float kSmallestShare = 0.5f;

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

std::string Text::PlainText() const { return style_.markup ? StripMarkup(text_) : text_; }

void Text::SetStyle(const TextStyle& style) {
  if (std::exchange(style_, style) != style) Invalidate();
}

void Text::SetFontSize(float size) {
  if (std::exchange(style_.size, size) != size) Invalidate();
}

void Text::SetBold(bool bold) {
  if (std::exchange(style_.bold, bold) != bold) Invalidate();
}

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  style_.horizontal = horizontal;
  style_.vertical = vertical;
  // Alignment is treated as leaving the preferred sizes alone, so the node is not marked for
  // layout.
  SetVerticesDirty();
}

void Text::Invalidate() {
  SetVerticesDirty();
  Layout::MarkDirty(GetNode());
}

// Sizes are rounded up, so that a text given just the room it asked for neither wraps nor shrinks.
float Text::PreferredWidth() { return std::ceil(TextLayout::Measure(text_, style_).x + 0.5f) + padding_.Total().x; }

float Text::PreferredHeight(float width) {
  const float height = TextLayout::Measure(text_, style_, width - padding_.Total().x).y;
  // An empty text still gets the height of one line.
  return std::ceil(std::max(height, style_.size * TextLayout::kLineHeight)) + padding_.Total().y;
}

float Text::PreferredHeight() {
  // The width read next may be stale until pending layout has run.
  Layout::RebuildNow(GetNode());
  return PreferredHeight(GetNode()->Size().x);
}

const TextLayout& Text::CurrentLayout() {
  const Rect box = padding_.Inside(GetNode()->GetRect());
  if (laidOutIn_ != box) {
    layout_ = TextLayout(text_, style_, box);
    // Must be set before the modifiers run: they call CharacterQuads, which comes back here and
    // would otherwise lay out again without end.
    laidOutIn_ = box;
    ApplyModifiers();
  }
  return layout_;
}

std::vector<Rect> Text::CharacterQuads() {
  std::vector<Rect> quads;
  for (const TextLayout::Character& character : CurrentLayout().Characters()) quads.push_back(character.quad);
  return quads;
}

void Text::ApplyModifiers() {
  for (const auto& component : GetNode()->Components()) {
    auto* modifier = dynamic_cast<MeshModifier*>(component.get());
    if (!modifier || !component->IsEnabled()) continue;
    // Fetched afresh for each modifier, so that each one builds on the moves of those before it.
    std::vector<Rect> quads = CharacterQuads();
    modifier->ModifyMesh(quads);
    for (size_t i = 0; i < std::min(quads.size(), layout_.Characters().size()); ++i) {
      // Only the shift of the corner counts: a quad taken from (10, 5) to (10, 8) moves its
      // character by (0, 3).
      layout_.MoveCharacter(i, quads[i].Min() - layout_.Characters()[i].quad.Min());
    }
  }
}

void Text::Bind(TemplateBinder& binder) {
  text_ = binder.OwnText();
  color = *Color::Parse("ink");
  binder.Inherited("textColor").Read("textColor", color);
  binder.Inherited("textSize").Read("textSize", style_.size);
  bool outlined = binder.Inherited("textOutline").Read("textOutline", outline.color);
  // Unlike ||, this reads the text's own outline even when an inherited one was found, so the own
  // colour can replace it.
  outlined |= binder.Read("outline", outline.color);
  if (outlined && outline.color.a > 0) outline.width = kOutlineWidth;

  BIND_FIELDS(binder, color, padding_);
  binder.Read("outlineWidth", outline.width);
  binder.Read("size", style_.size);
  binder.Read("bold", style_.bold);
  binder.Read("wrap", style_.wrap);
  binder.Read("markup", style_.markup);
  binder.Read("lineSpacing", style_.lineSpacing);
  binder.Read("letterSpacing", style_.letterSpacing);
  // Depends on the size read above: 40 gives a minimum of 20.
  if (bool shrink = false; binder.Read("shrink", shrink) && shrink) style_.minSize = style_.size * kSmallestShare;
  using H = HorizontalAlign;
  using V = VerticalAlign;
  binder.ReadChoice("align", style_.horizontal, {{"left", H::Left}, {"center", H::Center}, {"right", H::Right}});
  binder.ReadChoice("valign", style_.vertical,
                    {{"top", V::Top}, {"middle", V::Middle}, {"center", V::Middle}, {"bottom", V::Bottom}});
}

void Text::Draw(Painter& painter) {
  if (!text_.empty()) CurrentLayout().Draw(painter, outline);
}

}  // namespace yx
