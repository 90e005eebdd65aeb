/*
 * Exercises UI components through simulated pointers, frames and waits on the engine that the
 * UITest fixture provides. Most tests put a component on a node made by Square or Build, drive it,
 * then read the node or the values its callbacks recorded. Waits and frame counts matter, because
 * animations, countdowns, fitters and sorting do their work as frames run.
 */
#include <gmock/gmock.h>

#include "engine/widgets/input_field.h"
#include "framework/ui/components/button_effect.h"
#include "framework/ui/components/byte_dance_input.h"
#include "framework/ui/components/display_adapters.h"
#include "framework/ui/components/long_press.h"
#include "framework/ui/components/panel_drag.h"
#include "framework/ui/components/radar_chart.h"
#include "framework/ui/components/rect_transform_size_fitter.h"
#include "framework/ui/components/render_order.h"
#include "framework/ui/components/text_spacing_one_line.h"
#include "framework/ui/components/time_count_down_component.h"
#include "framework/ui/components/typewriter.h"
#include "framework/ui/tabs/tabs.h"
#include "support/ui_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Behaviours : public UITest {
 protected:
  /// A square that takes taps, in the middle of the screen or of `parent`.
  static Node* Square(float side, Node* parent = UIManager::Instance().SafeAreaRT) {
    Node* node = Node::Create("Square", parent);
    node->SetSize({side, side});
    EnsureTapTarget(node);
    return node;
  }
  /// Every text that a typewriter shows on its way.
  std::vector<std::string> Typed(std::string content) {
    // The interval is 0.1 a character unless a speed tag in the content changes it.
    Text* text = Square(500)->AddComponent<Text>();
    TypewriterExtension::SetTypingText(text, std::move(content), 0.1f);
    std::vector<std::string> shown;
    // The text is read before each frame and kept only when it has changed. The loop ends once
    // typing can no longer be skipped, so the full text is caught only while the typewriter still
    // counts as running.
    for (; TypewriterExtension::IsSkippable(text); RunFrames()) {
      if (shown.empty() || shown.back() != text->GetText()) shown.push_back(text->GetText());
    }
    return shown;
  }
};

TEST_F(Behaviours, AThemedButtonShrinksWhilePressedAndStaysMirrored) {
  const Ref<Node> button = Build("<button>好</button>");
  // The mirrored scale has a negative x, so the press must multiply the scale by 0.9 instead of
  // setting it: -1 becomes -0.9.
  button->SetLocalScale({-1, 1});
  Press(CenterOf(button));
  Wait(0.2);
  EXPECT_EQ(button->LocalScale(), (Vector2{-0.9f, 0.9f}));
  Release(CenterOf(button));
  // This tap comes straight after the release, before any wait. The button must still come back to
  // its original scale, not to whatever size it had when pressed again.
  Tap(CenterOf(button));
  Wait(0.2);
  EXPECT_EQ(button->LocalScale(), (Vector2{-1, 1}));
}

TEST_F(Behaviours, ALongPressFiresOnceInRealTime) {
  Node* node = Square(200);
  int fired = 0;
  node->AddComponent<UILongPress>()->LongPressAction = [&fired] { ++fired; };
  // With game time stopped, only a component that counts real time can fire.
  Time::SetScale(0);
  // A tap lets go at once, so the second that follows must not count as a hold.
  Tap(CenterOf(node));
  Wait(1);
  EXPECT_EQ(fired, 0);
  Press(CenterOf(node));
  Wait(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(Behaviours, APanelDraggedOutReportsItOnceAndReturns) {
  Node* plane = Square(400);
  Node* panel = Square(100, plane);
  auto* drag = panel->AddComponent<UIPanelDrag>();
  drag->m_DragPlane = plane;
  std::string heard;
  drag->actionFromUpDrag = [&heard](const PointerData&) { heard += "up "; };
  drag->actionFromLeftDrag = [&heard](const PointerData&) { heard += "left "; };
  const auto pull = [&](Vector2 step) {
    const Vector2 start = CenterOf(panel);
    Press(start);
    // The pointer moves in four steps, as a drag is a series of moves and not one jump.
    for (float steps = 1; steps <= 4; ++steps) MoveTo(start + step * steps);
    const Vector2 reached = panel->AnchoredPosition();
    Release(start + step * 4);
    // The panel must be back at its place straight after the release, reported or not.
    EXPECT_EQ(panel->AnchoredPosition(), Vector2{});
    return reached;
  };
  // The pointer travels 4 × 90 = 360 and the panel 270, one step less. Its lower edge is then at
  // 270 - 50 = 220, past the plane's edge at 200.
  EXPECT_NEAR(pull({0, 90}).y, 270, 0.01);
  pull({-90, 0});
  // With this flag set the same sideways pull reports nothing, so "left" is heard once in all.
  drag->isHaveScrollHorizen = true;
  pull({-90, 0});
  EXPECT_EQ(heard, "up left ");
}

TEST_F(Behaviours, TheSafeAreaKeepsTheNotchAndFollowsAResize) {
  // The area spans y from 60 to 2060 on a screen 2160 high, with y counting upwards: 60 are left
  // out below and 100 above.
  platform.safeArea = Rect{0, 60, 1080, 2000};
  RunFrames();
  const Node* safe = UIManager::Instance().SafeAreaRT;
  Node* bar = Square(200);
  bar->AddComponent<RectTransformSizeFitter>()->stretchMode = StretchMode::Top;
  Node* sheet = Square(10);
  sheet->AddComponent<RectTransformSizeFitter>();
  RunFrames(4);
  // The strip of 60 at the bottom is given back to the safe node, while the 100 at the top stay
  // out: it runs from 0 to 2060.
  EXPECT_NEAR(Screen::BoundsOf(safe).y, 0, 0.01);
  EXPECT_NEAR(Screen::BoundsOf(safe).height, 2060, 0.01);
  // The bar keeps its 200 below the notch and grows by the 100 above it, so it covers 1860 to
  // 2160.
  EXPECT_NEAR(Screen::BoundsOf(bar).y, 1860, 0.01);
  EXPECT_NEAR(Screen::BoundsOf(bar).Max().y, 2160, 0.01);
  EXPECT_NEAR(Screen::BoundsOf(sheet).Max().y, 2160, 0.01);

  platform.screenSize = {1080, 2400};
  platform.safeArea.reset();
  RunFrames();
  EXPECT_NEAR(Screen::BoundsOf(safe).height, 2400, 0.01);
}

TEST_F(Behaviours, ASquatScreenShrinksFigures) {
  platform.screenSize = {1080, 1920};
  Node* figure = Square(10);
  figure->AddComponent<UISkeletonAdapter>();
  RunFrames(2);
  // The height is 1920 where the other tests have 2160 at the same width, and 1920 / 2160 = 0.889.
  EXPECT_NEAR(figure->LocalScale().x, 0.889, 0.001);
}

TEST_F(Behaviours, TheRadarChartTakesItsSidesFromItsDataAndAnimatesToIt) {
  auto* chart = Square(10)->AddComponent<RadarChart>();
  chart->SetData({1, 0, 0, 2}, true);
  EXPECT_EQ(chart->SideCount(), 4);
  // Halfway through the animation the first value is half of its target 1. Another 25 frames
  // complete it before the mesh is read.
  RunFrames(25);
  EXPECT_FLOAT_EQ(chart->Values()[0], 0.5f);
  RunFrames(25);
  const std::vector<Vertex> data = chart->BuildMesh().data;
  // Four sides with three vertices each.
  ASSERT_EQ(data.size(), 12);
  EXPECT_NEAR(data[1].position.y, 50, 0.01);
  EXPECT_NEAR(data[2].position.x, 12.5, 0.01);
}

TEST_F(Behaviours, LowerGroupsDrawInFrontAndEqualOnesKeepTheirOrder) {
  Node* root = Square(10);
  root->AddComponent<RenderSort>();
  for (const float height : {3, 1, 2, 2}) {
    Square(1, root)->AddComponent<Canvas>()->GetNode()->SetAnchoredPosition({0, height});
  }
  RunFrames();
  std::vector<int> orders;
  for (const Canvas* group : root->GetComponentsInChildren<Canvas>()) orders.push_back(group->sortingOrder);
  // Orders count up from 20 as the height falls: 3 gets 20, the two at 2 get 21 and 22 in child
  // order, and 1 gets 23, which draws last and so in front.
  EXPECT_THAT(orders, ElementsAre(20, 23, 21, 22));
}

TEST_F(Behaviours, SpacedLettersKeepTheAlignment) {
  Node* node = Square(100);
  Text* text = node->AddComponent<Text>();
  auto* spacing = node->AddComponent<TextSpacingOneLine>();
  spacing->textSpacing = 5;
  using enum HorizontalAlign;
  // Three letters of 10 with two gaps of 5 take 40 in a box from -50 to 50. They start at -50 on
  // the left, at -20 centred and at 50 - 40 = 10 on the right.
  for (const auto& [alignment, first] : {std::pair{Left, -50}, {Center, -20}, {Right, 10}}) {
    text->SetAlignment(alignment, VerticalAlign::Middle);
    // All letters start at the same x, so their final places come from ModifyMesh alone.
    std::vector<Rect> letters(3, {0, 0, 10, 10});
    spacing->ModifyMesh(letters);
    EXPECT_EQ(letters[0].x, first);
    // The third letter lies two advances of 10 + 5 after the first.
    EXPECT_EQ(letters[2].x, first + 30);
  }
}

TEST_F(Behaviours, ACountdownReportsEachSecondThenItsEndAndCanRestart) {
  // A Ref is held instead of a plain pointer because the countdown is disposed of below, and the
  // Ref then tests as false.
  const Ref countdown = Square(1)->AddComponent<TimeCountDownComponent>();
  std::vector<float> reports;
  int ends = 0;
  countdown->Init(2.5f, false, [&ends] { ++ends; }, [&reports](float left) { reports.push_back(left); });
  Wait(4);
  // The first report is the full time, then one follows for each second gone, and the last comes
  // at the end with nothing left. This is checked before the restarts, which may add reports of
  // their own.
  EXPECT_THAT(reports, ElementsAre(2.5f, FloatNear(1.5f, 0.05f), FloatNear(0.5f, 0.05f), testing::Le(0)));
  countdown->ResetTimeCount(1);
  Wait(2);
  countdown->ResetTimeCount(1);
  // Disposing stops the second restart before its end, so ends counts the first run and the first
  // restart only.
  countdown->Dispose();
  Wait(2);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(countdown);
}

TEST_F(Behaviours, TabsSwitchTheirPagesAndCallAHandlerOnce) {
  const Ref<Node> root = Build(R"(<column width="800">
      <tabs name="tabs"><tab tag="a" page="pageA">甲</tab><tab tag="b" page="pageB">乙</tab></tabs>
      <panel name="pageA" component="Page"/><panel name="pageB" component="Page"/>
    </column>)");
  auto* tabs = root->GetComponentInChildren<TabGroup>();
  const auto pages = [&root] { return std::pair(root->Find("pageA")->IsActive(), root->Find("pageB")->IsActive()); };
  std::string clicked;
  const Tab::PointerTabFunc handler = [&clicked](Tab* tab, const PointerData&) { clicked += tab->m_Tag; };
  tabs->AddTabsClickEvent(handler);
  // Adding the same handler again has no effect: one tap adds one letter, and one removal is
  // enough to silence it.
  tabs->AddTabsClickEvent(handler);

  // Turning a tab on from code switches the pages but does not count as a click, so nothing is
  // added to clicked.
  tabs->TurnTabOn("a");
  EXPECT_EQ(pages(), std::pair(true, false));
  Tap(tabs->GetAllTabs().at(1));
  EXPECT_EQ(pages(), std::pair(false, true));
  EXPECT_EQ(tabs->m_CurTab->m_Tag, "b");
  tabs->RemoveTabsClickEvent(handler);
  Tap(tabs->GetAllTabs().at(0));
  EXPECT_EQ(clicked, "b");

  // An unknown tag still calls back, with null, and leaves no tab current.
  tabs->TurnTabOn("missing", [&clicked](Tab* tab) { clicked = tab ? "a tab" : "none"; });
  EXPECT_EQ(clicked, "none");
  EXPECT_FALSE(tabs->m_CurTab);
}

TEST_F(Behaviours, TheTypewriterNeverShowsHalfACharacterOrTag) {
  // A speed tag is never shown, even when its value is not a number.
  EXPECT_THAT(Typed("云[speed=0.2]岫[speed=x]录"), ElementsAre("云", "云岫", "云岫录"));
  // Tags still open at the current character are closed in the shown text, so each step is
  // complete markup.
  EXPECT_THAT(Typed("<b>云岫</b>录"), ElementsAre("<b>云</b>", "<b>云岫</b>", "<b>云岫</b>录"));
  EXPECT_THAT(Typed("<color=#b23a27>云</color>"), ElementsAre("<color=#b23a27>云</color>"));
  // Brackets that hold no speed tag are plain text, and so is a tag that never ends: its letters
  // are typed one by one inside the open size tag.
  EXPECT_THAT(Typed("[注]<size=40>云<x"),
              ElementsAre("[注]<size=40>云</size>", "[注]<size=40>云<</size>", "[注]<size=40>云<x</size>"));
  EXPECT_EQ(Typewriter::RemoveSpeedTag("云[speed=1]岫[speed=2"), "云岫");
}

TEST_F(Behaviours, ATypewritersCompletionMayStartTheNextText) {
  Text* text = Square(500)->AddComponent<Text>();
  int ends = 0;
  TypewriterExtension::SetTypingText(text, "一[speed=0.5]二", 0.1f, [&] {
    // The new text starts on the same component from within the completion of the old one, whose
    // finishing must not clear it.
    TypewriterExtension::SetTypingText(text, "三[speed=9]四五", 0, [&ends] { ++ends; });
  });
  Wait(0.55);
  EXPECT_EQ(text->GetText(), "一二");
  Wait(0.3);
  EXPECT_EQ(text->GetText(), "三四");
  EXPECT_TRUE(TypewriterExtension::IsSkippable(text));
  TypewriterExtension::SkipTyping(text);
  // This outlasts the delay of 9 that was pending when typing was skipped, so a second completion
  // would show in ends.
  Wait(20);
  EXPECT_EQ(text->GetText(), "三四五");
  EXPECT_EQ(ends, 1);
}

TEST_F(Behaviours, TheKeyboardFieldMasksOnlyATextThatFailsTheWordCheck) {
  auto* keyboard = Build(R"(<field component="ByteDanceInput"/>)")->GetComponent<ByteDanceInput>();
  // The text is taken by value, so the coroutine keeps its own copy across the co_await.
  ByteDanceInput::SetWordCheck([](std::string text) -> Task<bool> {
    co_await NextFrame();
    if (text == "断网") throw std::runtime_error("no answer");
    co_return text != "禁词";
  });
  for (const auto& [typed, kept] : {std::pair{"云岫", "云岫"}, {"禁词", "******"}, {"断网", "断网"}}) {
    keyboard->OnKeyboardInput(typed);
    keyboard->OnKeyboardConfirm(typed);
    // The check answers a frame later, so the field is read only after frames have run. A check
    // that throws leaves the text as typed.
    RunFrames(2);
    EXPECT_EQ(keyboard->input->GetText(), kept);
  }
}

}  // namespace
}  // namespace yx
