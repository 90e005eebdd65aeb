/*
 * Measures the whole line first, then places the letters from left to right, because centre and
 * right alignment need the full width.
 */
#include "framework/ui/components/text_spacing_one_line.h"

namespace yx {

void TextSpacingOneLine::ModifyMesh(std::vector<Rect>& quads) {
  const Text* text = GetNode()->GetComponent<Text>();
  if (!text) return;
  // Starting one gap below zero offsets the gap after the last letter: three letters of 10 with
  // spacing 2 make 34.
  float lineWidth = -textSpacing;
  for (const Rect& letter : quads) lineWidth += letter.width + textSpacing;

  const Rect box = GetNode()->GetRect();
  float x = box.x;
  if (text->Style().horizontal == HorizontalAlign::Center) x += (box.width - lineWidth) / 2;
  if (text->Style().horizontal == HorizontalAlign::Right) x += box.width - lineWidth;
  for (Rect& letter : quads) {
    letter.x = x;
    x += letter.width + textSpacing;
  }
}

}  // namespace yx
