/*
 * Tests how templates become nodes: binding of component fields to widgets, styles, error reports
 * and includes. Small XML texts go through `Show`, while the include tests load files from the
 * fixture folder. `Card` and `Deck` are the components to be bound, registered in the fixture's
 * constructor because a template may only name components that are known when it loads.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/templates/template_registry.h"
#include "widget_test.h"

namespace yx {
namespace {

using testing::HasSubstr;

struct Card : Component {
  Ref<Text> title;
  float longTime = 1;
  // Notes whether `title` was already bound when `Awake` ran; components may rely on that order.
  bool boundBeforeWaking = false;
  WIDGETS(Component, title, longTime)
  void Awake() override { boundBeforeWaking = title; }
};

// A field is filled by the widget of its own name, and a vector takes every widget of that name.
struct Deck : Component {
  Ref<Text> title;
  Ref<Node> alias;
  std::vector<Ref<Card>> cards;
  WIDGETS(Component, title, alias, cards)
};

class TemplateTest : public WidgetTest {
 protected:
  TemplateTest() {
    RegisterComponent<Card>("Card");
    RegisterComponent<Deck>("Deck");
  }
};

TEST_F(TemplateTest, BindsEachComponentToItsOwnWidgets) {
  const Deck* deck = Show(R"(<view controller="Deck">
    <macro tag="card"><row name="cards" component="Card"><text name="title">${text}</text></row></macro>
    <card longTime="2.5">甲</card><card hidden="true">乙</card>
    <button name="button alias" label="title">丙</button></view>)")
                         ->GetComponent<Deck>();
  // Each card holds a text named "title" as well. Those belong to their card, so the deck gets the
  // button's label and no ambiguity arises.
  EXPECT_EQ(deck->title->GetText(), "丙");
  EXPECT_EQ(deck->alias.Get(), Named("button"));
  ASSERT_EQ(deck->cards.size(), 2u);
  EXPECT_EQ(deck->cards[0]->longTime, 2.5f);
  EXPECT_TRUE(deck->cards[0]->boundBeforeWaking);

  // A clone must be bound to its own children; keeping the original's `Ref` would make a change to
  // one card show on the other.
  const Card* copy = Template::Clone(deck->cards[1]->GetNode())->GetComponent<Card>();
  EXPECT_TRUE(copy->IsRunning());
  EXPECT_EQ(copy->title->GetText(), "乙");
  EXPECT_NE(copy->title.Get(), deck->cards[1]->title.Get());
}

TEST_F(TemplateTest, StylesStackAndTextsInheritThem) {
  Show(R"(<column style="night"><style name="big" extends="accent" textSize="60"/>
    <text name="inherits"/><text name="stacked" style="muted big"/><text name="own" style="big" size="20"/></column>)");
  EXPECT_GT(Get<Text>("inherits").color.r, 0.9f);
  // "big" comes after "muted" and wins, and its colour comes from the "accent" it extends. An
  // attribute on the text itself, like `size="20"`, beats any style.
  EXPECT_EQ(Get<Text>("stacked").color, Color::Parse("cinnabar"));
  EXPECT_EQ(Get<Text>("stacked").Style().size, 60);
  EXPECT_EQ(Get<Text>("own").Style().size, 20);
}

TEST_F(TemplateTest, AMistakeFailsTheLoadWithItsLineAndLeavesNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {"<txet/>", "txet"},
      {R"(<text style="bdoy"/>)", "bdoy"},
      {R"(<text colour="ink"/>)", "colour"},
      {R"(<text color="inky"/>)", "inky"},
      {R"(<panel width="50%"/>)", "50%"},
      {R"(<dialog titel="x"/>)", "titel"},
      {R"(<image sprite="ui/nothing"/>)", "ui/nothing"},
      {R"(<panel component="Nobody"/>)", "Nobody"},
      {R"(<panel component="Card"/>)", "\"title\""},
      {R"(<panel component="Card"><image name="title"/></panel>)", "Text"},
      {R"(<panel component="Card"><text name="title"/><text name="title"/></panel>)", "2 widgets"},
      {R"(<list><panel/></list>)", "height"},
      {R"(<text when="on"/>)", "when"},
      {"<text></row>", "mismatch"},
  };
  for (const auto& [xml, word] : cases) {
    EXPECT_THAT([&] { Show("<view>\n" + xml + "\n</view>"); },
                testing::ThrowsMessage<TemplateError>(AllOf(HasSubstr("Test.xml:2:"), HasSubstr(word))));
    EXPECT_EQ(canvas->ChildCount(), 0);
  }
}

TEST_F(TemplateTest, IncludesAnotherTemplateButNeverItself) {
  Assets::AddOverlay(Fixture("widgets"));
  Show(R"(<view><include template="IncludedCard" name="outer" longTime="4"/></view>)");
  EXPECT_EQ(Get<Card>("outer").longTime, 4);
  EXPECT_EQ(Get<Card>("outer").title->GetText(), "卡");

  EXPECT_THROW(Template::Load("IncludesItself"), TemplateError);
  EXPECT_THAT(Log::TakeFaults(), testing::Contains(HasSubstr("includes itself")));
}

}  // namespace
}  // namespace yx
