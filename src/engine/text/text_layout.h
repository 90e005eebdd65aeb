#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace yx {

class Painter;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are canvas units.
struct TextStyle {
  float size = 36;
  bool bold = false;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  /// A line is `TextLayout::kLineHeight` times its size high; this scales the step from one line to the next.
  float lineSpacing = 1;
  float letterSpacing = 0;
  bool wrap = true;
  bool markup = true;
  /// When above 0, the text shrinks, down to this size, until it fits its box.
  float minSize = 0;
  /// For what a player types: the characters that the font lacks are no fault, here or wherever they appear later.
  bool typedByPlayer = false;

  bool operator==(const TextStyle&) const = default;
};

struct TextOutline {
  float width = 0;
  Color color;
};

/// A text broken into lines and placed in a box. It is measured in canvas units, whatever the window's size.
class TextLayout {
 public:
  static constexpr float kLineHeight = 1.25f;
  /// As a box's width or height: no limit.
  static constexpr float kUnbounded = 1e6f;

  struct Character {
    char32_t character = 0;
    Rect quad;  ///< As wide as its advance and as high as its line, in the box's space.
    float baseline = 0;
    float size = 0;
    bool bold = false;
    int line = 0;
    std::optional<Color> color;  ///< From the markup.
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);
  /// The size that the text takes, unshrunk, when it may be that wide.
  static Vector2 Measure(std::string_view text, const TextStyle& style, float width = kUnbounded);

  /// Of the lines themselves, which may overflow the box.
  Vector2 Size() const { return size_; }
  /// After shrinking.
  float FontSize() const { return fontSize_; }
  int LineCount() const { return lineCount_; }
  /// One for each character that is not markup, line ends included.
  const std::vector<Character>& Characters() const { return characters_; }
  void MoveCharacter(size_t index, Vector2 by);
  /// The place before character `index`, or after the last: a rectangle without width, as high as its line.
  Rect CaretAt(size_t index) const;
  /// The caret place nearest to a point.
  size_t IndexAt(Vector2 point) const;

  /// Draws the first `count` characters in the painter's tint. Markup colours and the outline take only its alpha.
  void Draw(Painter& painter, const TextOutline& outline = {}, size_t count = SIZE_MAX) const;

 private:
  std::vector<Character> characters_;
  Rect endCaret_;
  Vector2 size_;
  float fontSize_ = 0;
  int lineCount_ = 0;
};

}  // namespace yx
