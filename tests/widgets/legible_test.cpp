#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/software_renderer.h"
#include "support/contrast.h"
#include "widget_test.h"

namespace yx {
namespace {

class Legible : public WidgetTest {
 protected:
  static Color32 GroundBeside(const Bitmap& picture, const Rect& box) {
    return picture.At(static_cast<int>(box.x) - 12, 2160 - static_cast<int>(box.Center().y));
  }
  /// The best contrast of the glyphs' pixels inside the text with their ground, by default the one beside the text.
  static double BestContrast(const Bitmap& picture, const Rect& box, std::optional<Color32> against = {}) {
    const Color32 ground = against.value_or(GroundBeside(picture, box));
    double best = 0;
    for (int y = static_cast<int>(box.y); y < box.y + box.height; ++y) {
      for (int x = static_cast<int>(box.x); x < box.x + box.width; ++x) {
        best = std::max(best, Contrast(picture.At(x, 2159 - y), ground));
      }
    }
    return best;
  }
};

/// Every colour that the game's texts carry inline: the ranks, the report's names and numbers, gains and losses,
/// figures, odds, links, the spirit roots' and talents' qualities.
constexpr const char* kInlineColours[] = {"#59BB78", "#469ED0", "#9C4CE7", "#E5890A", "#FF4443", "#E73939", "#44B861",
                                          "#DA2B32", "#51B871", "#3FC4FD", "#9F4CEB", "#459DD0", "#4EB86F", "#489BCE",
                                          "#87569F", "#DF8B15", "#2F7FB0", "#3A8F58", "#77726A", "#8A3FD0", "#C9780A",
                                          "#3f6b66", "#383838", "#2b6cb0", "red",     "green"};

struct Ground {
  const char* name;
  const char* under;  ///< What the panel lies on.
  const char* panel;
  const char* text;               ///< The text's own colour there.
  const char* outline = nullptr;  ///< When the text has one, it is the glyphs' ground.
};

/// The panels of the shared set that texts stand on, in the colours of their sprites, and the outlines of the texts
/// that carry their own ground.
constexpr Ground kGrounds[] = {
    {"card", "#efe6d0", "#faf5e6", "ink"},
    {"paper", "#efe6d0", "#efe6d0", "ink"},
    {"cell", "#faf5e6", "#fdfaf0", "ink"},
    {"inset (the battle result)", "#faf5e6", "#ebe1c6", "ink"},
    {"field", "#faf5e6", "#fffdf6", "ink"},
    {"paper button", "#efe6d0", "#f7f1e1", "ink"},
    {"toast over paper", "#efe6d0", "#000000c8", "white"},
    {"toast sprite", "#efe6d0", "#1b2a2df0", "white"},
    {"night panel", "#efe6d0", "#26393d", "white"},
    {"night button", "#efe6d0", "#22363a", "white"},
    // The floating gains and losses beside the master stand on their outline, whatever the text's own colour. The
    // panel takes the outline's colour, so that only the glyphs differ from it.
    {"card outline", "#3f6b66", "#faf5e6", "white", "card"},
    {"night outline", "#efe6d0", "#22363a", "ink", "night"},
};

// Each inline colour, drawn in a text of the colour that its ground carries, reaches 4.5 to 1 where its strokes are
// solid, and is moved no further than it needs.
TEST_F(Legible, EveryInlineColourReadsOnEveryGround) {
  for (const Ground& ground : kGrounds) {
    const std::string outline =
        ground.outline ? fmt::format(" outline=\"{}\" outlineWidth=\"4\"", ground.outline) : std::string();
    std::string rows;
    for (int i = 0; i < std::ssize(kInlineColours); ++i) {
      rows += fmt::format(
          "<row background=\"{}\" padding=\"4 30\"><text name=\"t{}\" size=\"34\" color=\"{}\"{}><![CDATA["
          "<color={}>太虚丹x3</color>]]></text></row>",
          ground.panel, i, ground.text, outline, kInlineColours[i]);
    }
    Node* root = Show(fmt::format("<column fill=\"true\" background=\"{}\" valign=\"middle\" spacing=\"6\">{}</column>",
                                  ground.under, rows));
    DrawList list;
    engine->BuildDrawList(list);
    const Bitmap picture = SoftwareRenderer().Render(list, 1080, 2160);
    for (int i = 0; i < std::ssize(kInlineColours); ++i) {
      const Rect box = Screen::BoundsOf(Named(fmt::format("t{}", i)));
      const Color32 beside = ground.outline ? Color::Parse(ground.outline)->ToBytes() : GroundBeside(picture, box);
      const double best = BestContrast(picture, box, beside);
      const double unmoved = Contrast(Color::Parse(kInlineColours[i])->ToBytes(), beside);
      EXPECT_GE(best, 4.5) << kInlineColours[i] << " on the " << ground.name;
      // Moved, it stops at 4.5 to 1 with the nearest ground of its side, which is a little less on this one.
      EXPECT_LT(best, std::max(unmoved + 0.2, 6.5))
          << kInlineColours[i] << " on the " << ground.name << " is moved further than it needs";
    }
    root->Destroy();
    RunFrames();
  }
}

// At the size of a toast's bold figures the lifted colours still read on its panel.
TEST_F(Legible, AnInlineColourOnALightTextReadsOnAToastOverPaper) {
  constexpr const char* kColours[] = {"#59BB78", "#469ED0", "#9C4CE7", "#E5890A", "#FF4443", "#E73939"};
  std::string rows;
  for (int i = 0; i < std::ssize(kColours); ++i) {
    rows += fmt::format(
        "<row background=\"#000000c8\" padding=\"10 30\"><text name=\"t{}\" size=\"60\" bold=\"true\" "
        "color=\"white\"><![CDATA[<color={}>太虚丹</color>]]></text></row>",
        i, kColours[i]);
  }
  Show("<column fill=\"true\" background=\"#efe6d0\" valign=\"middle\" spacing=\"20\">" + rows + "</column>");
  DrawList list;
  engine->BuildDrawList(list);
  const Bitmap picture = SoftwareRenderer().Render(list, 1080, 2160);
  for (int i = 0; i < std::ssize(kColours); ++i) {
    const double best = BestContrast(picture, Screen::BoundsOf(Named(fmt::format("t{}", i))));
    EXPECT_GE(best, 4.5) << kColours[i];
    EXPECT_LT(best, 8) << kColours[i] << " is washed out further than it needs";
  }
}

}  // namespace
}  // namespace yx
