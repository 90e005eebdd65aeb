#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/render/software_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/widgets/widgets.h"
#include "framework/ui/ui_manager.h"
#include "game/model/main_screen.h"
#include "game/sim/main_screen/item_auto.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/plots/item_main_plot.h"
#include "support/contrast.h"
#include "support/quiet_run_test.h"

namespace yx {
namespace {

/// The main screen as the player sees it, drawn by the game's own renderer.
class MainScreenLook : public QuietRunTest {
 protected:
  Bitmap Picture() {
    DrawList list;
    engine->BuildDrawList(list);
    return SoftwareRenderer().Render(list, static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
  }
  static Color32 At(const Bitmap& picture, float x, float y) {
    return picture.At(static_cast<int>(x), picture.height - 1 - static_cast<int>(y));
  }
  /// The best contrast of the pixels inside the box with the ground just left of it.
  static double BestContrast(const Bitmap& picture, const Rect& box) {
    const Color32 ground = At(picture, box.x - 12, box.Center().y);
    double best = 0;
    for (float y = box.y; y < box.y + box.height; ++y) {
      for (float x = box.x; x < box.x + box.width; ++x) best = std::max(best, Contrast(At(picture, x, y), ground));
    }
    return best;
  }
};

// An answered question marks the answer taken, and its other answers read at 4.5 to 1 or more, as any body text.
TEST_F(MainScreenLook, AnAnsweredQuestionMarksTheAnswerTakenAndLeavesTheOthersLegible) {
  SetPlots({{.ID = 1,
             .month = kFirstMonth,
             .content = {"问"},
             .isHaveEvent = true,
             .listEvent = {2, 2, 2},
             .listSelect = {"甲", "乙", "丙"}},
            {.ID = 2, .content = {"答"}, .pid = 1}});
  OpenQuietRun();
  TapTurn();
  Answer("乙");
  ItemMainPlot* row = nullptr;
  for (ItemMainPlot* shown : Main().Ui().transContentPlot->GetComponentsInChildren<ItemMainPlot>()) {
    if (shown->textSelector1->GetText() == "甲") row = shown;
  }
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(TakesTaps("甲"));
  EXPECT_FALSE(row->taken1->IsActive());
  EXPECT_TRUE(row->taken2->IsActive()) << "the answer taken is marked";
  EXPECT_FALSE(row->taken3->IsActive());
  const Bitmap picture = Picture();
  for (const Text* label : {row->textSelector1, row->textSelector2, row->textSelector3}) {
    EXPECT_GE(BestContrast(picture, Screen::BoundsOf(label->GetNode())), 4.5) << label->GetText();
  }
}

bool Overlap(const Rect& one, const Rect& other) {
  const Rect both = one.Intersection(other);
  return both.width > 1 && both.height > 1;
}

// Eight numbers at once float up one after another, each on its plate: no two overlap while they can be seen,
// none rises under 设置 or over the 自动 seal, and each reads at 4.5 to 1 or more on its plate.
TEST_F(MainScreenLook, FloatingNumbersStayApartAndLegibleHoweverManyComeAtOnce) {
  OpenQuietRun();
  for (int i = 1; i <= 8; ++i) IMainScreen::ShowFloat(i % 2 ? "灵石" : "修为", i % 3 ? 1000 * i : -7 * i);
  const Rect settings = Screen::BoundsOf(Main().Ui().buttonSettings->GetNode());
  const Rect automatic = Screen::BoundsOf(Main().Ui().itemAuto->GetNode());
  std::set<std::string> seen, read;
  for (double time = 0; time < 4; time += 0.05) {
    Wait(0.05);
    std::vector<std::pair<const Text*, Rect>> shown;
    for (const Text* text : UIManager::Instance().UIRoot->GetComponentsInChildren<Text>()) {
      const auto* group = text->GetNode()->GetComponentInParent<CanvasGroup>();
      if (text->GetNode()->Name() != "textContent" || !group || group->alpha < 0.3f) continue;
      shown.emplace_back(text, Screen::BoundsOf(text->GetNode()));
      seen.insert(text->GetText());
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      const auto& [text, box] = shown[i];
      for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(Overlap(box, shown[j].second)) << text->GetText();
      EXPECT_FALSE(Overlap(box, settings)) << text->GetText() << " under 设置";
      EXPECT_FALSE(Overlap(box, automatic)) << text->GetText() << " over 自动";
      if (text->GetNode()->GetComponentInParent<CanvasGroup>()->alpha < 1 || read.contains(text->GetText())) continue;
      EXPECT_GE(BestContrast(Picture(), Screen::BoundsOf(text->GetNode())), 4.5) << text->GetText();
      read.insert(text->GetText());
    }
  }
  EXPECT_EQ(seen.size(), 8);
  EXPECT_EQ(read.size(), 8);
}

}  // namespace
}  // namespace yx
