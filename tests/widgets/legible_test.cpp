#include <algorithm>
#include <cmath>

#include "engine/render/software_renderer.h"
#include "widget_test.h"

namespace yx {
namespace {

/// As a contrast ratio counts it.
double Luminance(Color32 color) {
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double Contrast(Color32 a, Color32 b) {
  const double one = Luminance(a), other = Luminance(b);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

class Legible : public WidgetTest {};

// The ranks' colours, and the red of losses, in a light text on the lightest dark ground there is: a toast's panel,
// black and a fifth clear, over the paper. Each reaches 4.5 to 1 where its strokes are solid.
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
    const Rect box = Screen::BoundsOf(Named(fmt::format("t{}", i)));
    const Color32 ground = picture.At(static_cast<int>(box.x) - 12, 2160 - static_cast<int>(box.Center().y));
    double best = 0;
    for (int y = static_cast<int>(box.y); y < box.y + box.height; ++y) {
      for (int x = static_cast<int>(box.x); x < box.x + box.width; ++x) {
        best = std::max(best, Contrast(picture.At(x, 2159 - y), ground));
      }
    }
    EXPECT_GE(best, 4.5) << kColours[i];
    EXPECT_LT(best, 8) << kColours[i] << " is washed out further than it needs";
  }
}

}  // namespace
}  // namespace yx
