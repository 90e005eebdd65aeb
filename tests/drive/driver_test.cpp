/*
 * Works a small shop screen through text commands, as a player would, and checks what each command
 * did or why it was refused. The fixture builds the shop from a template and makes each button
 * append its label to one string, which then tells a test which buttons were tapped and in what
 * order.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/render/bitmap.h"
#include "engine/templates/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "framework/ui/ui_types.h"
#include "support/game_test.h"

namespace yx {
namespace {

// Two buttons share a name so that "#2" has something to choose between, and the 600-high text
// pushes btnLast out of the 300-high scroll view.
constexpr const char* kShop = R"(
  <column>
    <button name="btnBuy" width="400" height="100">丹药</button>
    <button name="btnBuy" width="400" height="100">法宝</button>
    <button name="btnSell" width="400" height="100">卖出</button>
    <field name="inputName" width="400" height="100"/>
    <scroll name="scrollGoods" width="400" height="300">
      <column><text height="600">货架</text><button name="btnLast" height="100">末尾</button></column>
    </scroll>
  </column>)";

class DriverTest : public GameTest {
 protected:
  DriverTest() {
    RegisterUITypes();
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>()->sortingLayer = -1;
    canvas->AddComponent<CanvasScaler>();
    shop = Template::Parse(kShop, "shop.xml")->Instantiate(canvas);
    for (Button* button : shop->GetComponentsInChildren<Button>()) {
      button->onClick.AddListener([this, button] { tapped += button->Label()->GetText(); });
    }
    RunFrames(2);
  }

  /// The command's error, or nothing when it succeeded.
  std::string Do(std::string_view line) { return RunCommand(*this, line).Get("error").AsString(); }

  Ref<Node> shop;
  std::string tapped;
};

TEST_F(DriverTest, TapsByNameIndexLabelAndPoint) {
  // A button's point measures y from the bottom, while the tap command counts it from the top of a
  // 2160-high screen, hence the subtraction below.
  const Vector2 sell = Buttons().at(2).point;
  for (const std::string& line : std::vector<std::string>{"tap btnBuy", "tap btnBuy#2", "hold 丹药 1",
                                                          fmt::format("tap {} {}", sell.x, 2160 - sell.y)}) {
    EXPECT_EQ(Do(line), "");
  }
  EXPECT_EQ(tapped, "丹药法宝丹药卖出");
}

TEST_F(DriverTest, RefusesWhatAPlayerCouldNotDo) {
  shop->FindDescendant("btnSell")->GetComponent<Button>()->SetInteractable(false);
  // Each reason need only occur somewhere in the error. Indexes count from 1, so "#3" asks for one
  // button more than there are.
  const std::pair<const char*, const char*> cases[] = {
      {"tap btnSell", "disabled"},      {"tap btnLast", "out of sight"}, {"tap btnBuy#3", "only 2"},
      {"tap 5000 1", "off the screen"}, {"until btnNone", "after 60 s"}, {"wait soon", "number"},
      {"open UINoView", "no view"},     {"record Nothing", "no record"}, {"dance", "no command"}};
  for (const auto& [line, reason] : cases) EXPECT_THAT(Do(line), testing::HasSubstr(reason));
  EXPECT_EQ(tapped, "");
}

TEST_F(DriverTest, DragsAListAndTypesOverAField) {
  // The list holds 600 of text and 100 of button in a view of 300, which leaves 400 to scroll, so
  // a drag of 500 is enough to reach the end.
  EXPECT_EQ(Do("drag scrollGoods 0 -500"), "");
  Wait(1);
  EXPECT_EQ(Do("tap 末尾"), "");
  EXPECT_EQ(Do("type inputName 青云"), "");
  // Typing replaces the earlier text, and what follows the field's name is taken whole, with its
  // space.
  EXPECT_EQ(Do("type inputName 紫霄 宫"), "");
  EXPECT_EQ(shop->GetComponentInChildren<InputField>()->GetText(), "紫霄 宫");
}

TEST_F(DriverTest, APopUpHidesWhatIsBehindIt) {
  ShowPop("告示", "今日<color=#b23a27>大吉</color>");
  Until("UIComomPopView");
  EXPECT_THAT(Views(), testing::ElementsAre("UIComomPopView"));
  // The text is matched as it is displayed, without its color tags.
  EXPECT_TRUE(Shows("今日大吉"));
  EXPECT_FALSE(Shows("丹药"));
  EXPECT_THAT(Do("tap btnBuy"), testing::HasSubstr("covered"));

  Shot(DataFolder() / "shot.png");
  EXPECT_EQ(Bitmap::LoadPng(DataFolder() / "shot.png").value().height, 2160);
  Tap("buttonConfirm");
  Until("btnBuy");
}

}  // namespace
}  // namespace yx
