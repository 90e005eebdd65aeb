#include "engine/text/text_layout.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/markup.h"
#include "engine/ui/graphic.h"

namespace yx {
namespace {

using Character = TextLayout::Character;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉」』】〕］｝”’…—～·％℃,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《〈「『【〔［｛“‘￥([{";
/// How far above the baseline the middle of a Chinese character lies, for a size of 1.
constexpr float kMiddleHeight = 0.35f;
/// A box that was sized from a measure must hold the text in spite of rounding.
constexpr float kSlack = 0.25f;

struct TypedCharacters {
  std::set<char32_t> missing;
};

struct Line {
  size_t first = 0, end = 0;
  float width = 0, largestSize = 0;

  float Height() const { return largestSize * TextLayout::kLineHeight; }
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }
bool IsInvisible(char32_t c) { return (c < U' ' && c != U'\t') || c == U'\u200b' || c == U'\ufeff' || c == U'\ufe0f'; }
bool IsInWord(char32_t c) { return c > U' ' && c < 0x250; }
/// 万 and 亿 are part of the figure that they follow: "3.31万" is one word.
bool IsLargeUnit(char32_t c) { return c == U'万' || c == U'亿'; }

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (IsLargeUnit(after) && before >= U'0' && before <= U'9') return false;
  return kNeverLast.find(before) == kNeverLast.npos && !(IsInWord(before) && IsInWord(after));
}

void CheckGlyph(char32_t character, bool typedByPlayer) {
  if (IsInvisible(character) || IsSpace(character) || Font::Has(character)) return;
  std::set<char32_t>& typed = Global<TypedCharacters>().missing;
  if (typedByPlayer) typed.insert(character);
  if (!typed.contains(character)) Log::Fault(fmt::format("missing glyph U+{:04X}", static_cast<uint32_t>(character)));
}

std::vector<StyledCharacter> Read(std::string_view text, const TextStyle& style) {
  std::vector<StyledCharacter> styled;
  if (style.markup) styled = ParseMarkup(text);
  while (!style.markup && !text.empty()) styled.push_back({utf8::Pop(text)});
  for (const StyledCharacter& each : styled) CheckGlyph(each.character, style.typedByPlayer);
  return styled;
}

/// Gives each character its size and width, with the whole text scaled by `scale`.
std::vector<Character> Shape(const std::vector<StyledCharacter>& styled, const TextStyle& style, float scale) {
  std::vector<Character> characters;
  characters.reserve(styled.size());
  for (const auto& [code, bold, size, color] : styled) {
    Character& made = characters.emplace_back(Character{
        .character = code, .size = (size > 0 ? size : style.size) * scale, .bold = bold || style.bold, .color = color});
    if (IsInvisible(code)) continue;
    made.quad.width = (code == U'\t' ? 2 : Font::Advance(code, made.bold)) * made.size + style.letterSpacing * scale;
  }
  return characters;
}

/// Where the line that begins at `first` ends. Spaces may hang over the edge.
size_t FindLineEnd(const std::vector<Character>& text, size_t first, float width) {
  size_t lastBreak = 0;
  float used = 0;
  for (size_t i = first; i < text.size(); ++i) {
    const char32_t code = text[i].character;
    if (code == U'\n') return i + 1;
    if (i > first && CanBreakBetween(text[i - 1].character, code)) lastBreak = i;
    used += text[i].quad.width;
    if (used > width + kSlack && i > first && text[i].quad.width > 0 && !IsSpace(code))
      return lastBreak ? lastBreak : i;
  }
  return text.size();
}

std::vector<Line> BreakLines(const std::vector<Character>& text, float width, float emptyLineSize) {
  std::vector<Line> lines;
  for (size_t first = 0; first < text.size(); first = lines.back().end) {
    Line line{first, FindLineEnd(text, first, width)};
    float used = 0;
    for (size_t i = first; i < line.end; ++i) {
      used += text[i].quad.width;
      if (used <= width + kSlack || !(IsSpace(text[i].character) || IsInvisible(text[i].character))) line.width = used;
      line.largestSize = std::max(line.largestSize, text[i].size);
    }
    lines.push_back(line);
  }
  if (text.empty() || text.back().character == U'\n') lines.push_back({text.size(), text.size(), 0, emptyLineSize});
  return lines;
}

Vector2 SizeOf(const std::vector<Line>& lines, float lineSpacing) {
  Vector2 size;
  for (const Line& line : lines) {
    size = {std::max(size.x, line.width), size.y + line.Height() * (&line == &lines.back() ? 1 : lineSpacing)};
  }
  return size;
}

/// The share of the spare room that goes before the text: none, half or all.
template <class Align>
float Lead(Align align) {
  return static_cast<float>(align) / 2;
}

/// Draws glyphs at their size on the screen. Upright text starts on whole pixels, so that nothing blurs it.
class GlyphPen {
 public:
  explicit GlyphPen(const Transform2D& toScreen) : toScreen_(toScreen), toLocal_(toScreen.Inverse()) {
    pixelsPerUnit_ = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
    upright_ = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
  }

  void Draw(Painter& painter, const Character& character, float outline, Color color) const {
    if (IsInvisible(character.character) || IsSpace(character.character)) return;
    const Vector2 reach{outline + character.size, outline + character.size};
    if (!painter.IsVisible(Rect::Between(character.quad.Min() - reach, character.quad.Max() + reach))) return;
    const GlyphCache::Glyph& glyph = Global<GlyphCache>().Get(
        character.character, character.bold, character.size * pixelsPerUnit_, outline * pixelsPerUnit_);
    if (!glyph.page) return;
    const Vector2 pen = Snapped({character.quad.x, character.baseline});
    const Rect box = Rect::Between(pen + glyph.box.Min() / pixelsPerUnit_, pen + glyph.box.Max() / pixelsPerUnit_);
    painter.DrawRect(glyph.page, box, glyph.uv, color);
  }

 private:
  Vector2 Snapped(Vector2 local) const {
    if (!upright_) return local;
    const Vector2 pixel = toScreen_.Apply(local);
    return toLocal_.Apply({std::round(pixel.x), std::round(pixel.y)});
  }

  Transform2D toScreen_, toLocal_;
  float pixelsPerUnit_;
  bool upright_;
};

float Luma(const Color& color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

/// As a contrast ratio counts it: 0 for black, 1 for white.
float Luminance(const Color& color) {
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// The least share of `towards` in a blend with `from` whose luminance passes `enough`, found by halving.
Color BlendUntil(const Color& from, const Color& towards, const std::function<bool(float)>& enough) {
  float passes = 1, short_ = 0;
  for (int step = 0; step < 12; ++step) {
    const float share = (passes + short_) / 2;
    (enough(Luminance(Lerp(from, towards, share))) ? passes : short_) = share;
  }
  return Lerp(from, towards, passes).WithAlpha(from.a);
}

/// Texts carry their colours to whatever panel shows them. A dark text stands on a light ground and a pale one on a
/// dark ground, so a markup colour keeps its hue and moves just far enough towards the text's own side to be read:
/// a contrast of 4.5 to 1 with the ground of that side that is nearest to it. On the light side that is the inset
/// panel (#ebe1c6, a luminance of 0.756); on the dark side a toast, whose panel is a fifth clear, over the paper (a
/// luminance of 0.055). The aim is a little above 4.5, so that rounding to bytes keeps it there.
Color Legible(const Color& markup, const Color& text) {
  constexpr float kContrast = 4.6f, kDarkestLight = 0.756f, kLightestDark = 0.055f;
  constexpr float kPalestOnLight = (kDarkestLight + 0.05f) / kContrast - 0.05f;
  constexpr float kDarkestOnDark = kContrast * (kLightestDark + 0.05f) - 0.05f;
  if (Luma(text) < 0.5f) {
    if (Luminance(markup) <= kPalestOnLight) return markup;
    return BlendUntil(markup, Color(0, 0, 0, 1), [](float luminance) { return luminance <= kPalestOnLight; });
  }
  if (Luminance(markup) >= kDarkestOnDark) return markup;
  return BlendUntil(markup, Color(), [](float luminance) { return luminance >= kDarkestOnDark; });
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
  const std::vector<StyledCharacter> styled = Read(text, style);
  std::vector<Line> lines;
  for (fontSize_ = style.size;; fontSize_ = std::max(fontSize_ - 1, style.minSize)) {
    characters_ = Shape(styled, style, style.size > 0 ? fontSize_ / style.size : 1);
    lines = BreakLines(characters_, style.wrap ? box.width : kUnbounded, fontSize_);
    size_ = SizeOf(lines, style.lineSpacing);
    const bool fits = size_.x <= box.width + kSlack && size_.y <= box.height + kSlack;
    if (fits || style.minSize <= 0 || fontSize_ <= style.minSize) break;
  }

  float top = box.Max().y - (box.height - size_.y) * Lead(style.vertical);
  for (const Line& line : lines) {
    endCaret_ = {box.x + (box.width - line.width) * Lead(style.horizontal), top - line.Height(), 0, line.Height()};
    for (Character& character : std::span(characters_).subspan(line.first, line.end - line.first)) {
      character.quad = {endCaret_.x, endCaret_.y, character.quad.width, endCaret_.height};
      character.baseline = endCaret_.Center().y - kMiddleHeight * line.largestSize;
      character.line = lineCount_;
      endCaret_.x += character.quad.width;
    }
    top -= line.Height() * style.lineSpacing;
    ++lineCount_;
  }
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
  const std::vector<Character> characters = Shape(Read(text, style), style, 1);
  return SizeOf(BreakLines(characters, style.wrap ? width : kUnbounded, style.size), style.lineSpacing);
}

Rect TextLayout::CaretAt(size_t index) const {
  if (index >= characters_.size()) return endCaret_;
  const Rect& quad = characters_[index].quad;
  return {quad.x, quad.y, 0, quad.height};
}

size_t TextLayout::IndexAt(Vector2 point) const {
  // The nearest line first, then the nearest place in it.
  const auto distance = [&](size_t index) {
    const Vector2 offset = CaretAt(index).Center() - point;
    return std::pair(std::abs(offset.y), std::abs(offset.x));
  };
  size_t nearest = 0;
  for (size_t index = 1; index <= characters_.size(); ++index) {
    if (distance(index) < distance(nearest)) nearest = index;
  }
  return nearest;
}

void TextLayout::MoveCharacter(size_t index, Vector2 by) {
  Character& character = characters_.at(index);
  character.quad.x += by.x;
  character.quad.y += by.y;
  character.baseline += by.y;
}

void TextLayout::Draw(Painter& painter, const TextOutline& outline, size_t count) const {
  if (!std::isnormal(painter.ToScreen().Determinant())) return;
  const auto shown = std::span(characters_).first(std::min(count, characters_.size()));
  const GlyphPen pen(painter.ToScreen());
  Painter untinted = painter.Untinted();
  if (outline.width > 0) {
    for (const Character& character : shown) {
      const float alpha = outline.color.a * character.color.value_or(Color()).a;
      pen.Draw(untinted, character, outline.width, outline.color.WithAlpha(alpha));
    }
  }
  // An outlined text stands on its outline, whatever lies behind it: a light outline is read as a dark text's ground.
  const Color side = outline.width <= 0 ? painter.Tint() : Luma(outline.color) >= 0.5f ? Color{0, 0, 0, 1} : Color();
  for (const Character& character : shown) {
    if (!character.color) {
      pen.Draw(painter, character, 0, Color());
    } else {
      pen.Draw(untinted, character, 0, Legible(*character.color, side));
    }
  }
}

}  // namespace yx
