/*
 * Plays every widget through real input and then checks what it heard, holds or drew. The
 * `GalleryTest` constructor puts the "Gallery" template on the canvas, and a test finds its
 * widgets by name, adds listeners that write to local variables, and sends taps, drags, keys and
 * text. Each event sent runs frames before it returns, so an assertion may follow at once. Looks
 * are checked on a software-rendered picture, whose rows count from the top while `Screen` bounds
 * count from the bottom; hence the many `2160 - y`.
 */
#include "engine/assets/assets.h"
#include "engine/render/software_renderer.h"
#include "engine/templates/template_registry.h"
#include "engine/ui/presence.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/mesh_graphic.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "widget_test.h"

namespace yx {
namespace {

using Kind = InputEvent::Kind;

struct GalleryCell : Component {
  Ref<Text> txtName;
  Ref<Button> btnCell, btnGive;
  int index = -1;
  WIDGETS(Component, txtName, btnCell, btnGive)
};

/// The template that holds every widget, played by hand.
class GalleryTest : public WidgetTest {
 protected:
  GalleryTest() {
    // The order matters: a template that names an unknown component or sprite fails to load, so
    // the cell's type and the fixture folder are made known before `Load`.
    RegisterComponent<GalleryCell>("GalleryCell");
    Assets::AddOverlay(Fixture("widgets"));
    Template::Load("Gallery")->Instantiate(canvas);
    RunFrames();
  }

  // Shows `count` items and runs frames, so that the cells exist on return. It may be called again
  // with another count; `bindings` and `taps` are not reset and add up over the calls.
  RecyclingList& Fill(int count) {
    auto& list = Get<RecyclingList>("list");
    list.Show<GalleryCell>(count, [this](GalleryCell& cell, int index) {
      ++bindings;
      cell.index = index;
      cell.txtName->SetText("弟子" + std::to_string(index));
      // A cell that is recycled gets bound again under another index. Setting the listener, rather
      // than adding one, keeps a tap from reporting the earlier indices too. `index` is captured
      // by value, since it ends with this call.
      cell.btnCell->onClick.SetListener([this, index] { taps.push_back(index); });
    });
    RunFrames();
    return list;
  }
  // By default the text arrives as committed, in one event. With `Kind::Composition` it is the
  // input method's unfinished text, which the field shows but does not yet count as its own.
  void Type(std::string text, Kind kind = Kind::Text) { Send({.kind = kind, .text = std::move(text)}); }
  void Press(Key key) { Send({.kind = Kind::Key, .key = key}); }
  /// Set YUNXIU_SHOTS to a folder to keep the pictures.
  Bitmap Shot(const std::string& name) {
    DrawList list;
    engine->BuildDrawList(list);
    // The picture has the size of the screen, so a position in canvas units is also a pixel, with
    // only the row to be flipped.
    Bitmap picture = SoftwareRenderer().Render(list, 1080, 2160);
    if (const char* folder = std::getenv("YUNXIU_SHOTS"))
      picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
    return picture;
  }

  int bindings = 0;
  std::vector<int> taps;
};

TEST_F(GalleryTest, AButtonAnswersATapOnItsLabelUnlessDisabledOrCovered) {
  // Both buttons share this counter. Its staying at 1 after the later taps shows that neither the
  // locked button nor the one beneath the popup answered.
  int clicks = 0;
  for (const char* name : {"buttonYes", "buttonLocked"}) Get<Button>(name).onClick.AddListener([&] { ++clicks; });
  Tap(Named("txtYes"));
  EXPECT_EQ(clicks, 1);
  Tap(Named("buttonLocked"));
  Named("popup")->SetActive(true);
  Tap(Named("txtYes"));
  EXPECT_EQ(clicks, 1);

  // The listener keeps its own copy of the `Ref`. A `Ref` turns false when its node is destroyed,
  // so the last line can ask about the popup without touching a dead node.
  const Ref popup = Named("popup");
  Get<Button>("buttonDismiss").onClick.AddListener([popup] { popup->DestroyImmediate(); });
  Tap(Named("buttonDismiss"));
  EXPECT_FALSE(popup);
}

TEST_F(GalleryTest, AButtonDarkensWhilePressedAndPalesWhileDisabled) {
  Fill(40);
  Get<Text>("textXW").SetText("3420/5000");
  Get<Text>("textAge").SetText("86/200");
  Get<MeshGraphic>("mesh").AddTriangle({-40, -36}, {0, 40}, {40, -36});
  Tap(Named("field"));
  Type("青云子");
  const Rect button = Screen::BoundsOf(Named("buttonYes"));
  // Samples the button's face at half its height, 30 pixels in from the left edge. Each call also
  // renders anew, so it sees the state of that moment.
  const auto green = [&](const char* shot) { return Shot(shot).At(button.x + 30, 2160 - button.Center().y).g; };

  const int resting = green("gallery");
  // The pointer stays down while the "pressed" picture is taken; `Tap` would have let go before
  // it.
  Send({.kind = Kind::PointerDown, .position = button.Center()});
  EXPECT_LT(green("pressed"), resting - 8);
  Send({.kind = Kind::PointerUp, .position = button.Center()});
  Get<Button>("buttonYes").SetInteractable(false);
  // Besides emptying the list for the picture, this runs the frames in which the disabled look can
  // take effect.
  Fill(0);
  EXPECT_GT(green("disabled"), resting + 30);
  Named("popup")->SetActive(true);
  RunFrames();
  // The button is still disabled and thus paler than at rest, so the popup has to darken it by
  // more than that gain.
  EXPECT_LT(green("dialog"), resting);
}

TEST_F(GalleryTest, AGroupKeepsExactlyOneToggleOn) {
  const std::vector<Toggle*> tabs = Named("tabs")->Parent()->GetComponentsInChildren<Toggle>();
  std::string heard;
  // A capital means on and a small letter off, and the letter gives the tab: tab 0 going off
  // writes "a", tab 1 coming on writes "B".
  for (int i : {0, 1}) tabs[i]->onValueChanged.AddListener([&heard, i](bool on) { heard += (on ? 'A' : 'a') + i; });
  Tap(tabs[1]->GetNode());
  // A second tap on the tab that is on must neither turn it off nor notify anyone, so "aB" stays
  // as it is.
  Tap(tabs[1]->GetNode());
  EXPECT_EQ(heard, "aB");
  EXPECT_TRUE(tabs[1]->IsOn());
  EXPECT_NE(tabs[0]->GetNode()->GetComponent<Image>()->GetSprite(),
            tabs[1]->GetNode()->GetComponent<Image>()->GetSprite());

  Tap(Named("switch"));
  EXPECT_TRUE(Get<Toggle>("switch").IsOn());
  EXPECT_TRUE(Named("switch")->Child(0)->IsActive());
  EXPECT_FALSE(Named("switch")->Child(1)->IsActive());
}

TEST_F(GalleryTest, ASliderFollowsThePointerWithinItsRange) {
  auto& slider = Get<Slider>("slider");
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });
  Tap(Named("slider"));
  // The middle of a range from 0 to 10 is 5. The tap also sends ten moves on the spot, and they
  // add nothing to `heard`, because an unchanged value is not announced.
  EXPECT_EQ(heard, std::vector{5.f});
  Drag(Named("slider"), {500, 0});
  EXPECT_EQ(slider.Value(), 10);
  // With the maximum at 0 the range has no length, and a plain division for the normalized value
  // would be 0 by 0. Both values must come out as 0.
  slider.SetMaxValue(0);
  Tap(Named("slider"));
  EXPECT_EQ(heard.back(), 0);
  EXPECT_EQ(slider.NormalizedValue(), 0);
}

TEST_F(GalleryTest, AFieldTakesTypingAndEndsItsEditBeforeAnotherClick) {
  auto& field = Get<InputField>("field");
  std::vector<std::string> heard;
  field.onEndEdit.AddListener([&](std::string text) { heard.push_back(text); });
  Get<Button>("buttonYes").onClick.AddListener([&] { heard.push_back("click"); });

  Tap(Named("field"));
  EXPECT_TRUE(platform.textInput);
  Type("qing", Kind::Composition);
  // The text is still empty here because "qing" was only composed, never committed.
  Press(Key::Backspace);
  EXPECT_EQ(field.GetText(), "");
  Type("青云子");
  Press(Key::Left);
  Press(Key::Backspace);
  platform.clipboard = "山\n外有山外山";
  Press(Key::Paste);
  Tap(Named("buttonYes"));
  // Left and Backspace turn 青云子 into 青子 with the caret between the two. The paste loses its line
  // break, and of its six characters only 山外有山 fit beside the two already there, as the field
  // holds six. The edit's end must be heard before the click that caused it.
  EXPECT_EQ(heard, (std::vector<std::string>{"青山外有山子", "click"}));
  EXPECT_FALSE(platform.textInput);

  field.contentType = InputField::ContentType::Digits;
  Tap(Named("field"));
  // Selecting everything makes the typed text replace the old one, which was entered before the
  // field took digits only. Of "1a2二3" the letter and the Chinese numeral are dropped.
  Press(Key::SelectAll);
  Type("1a2二3");
  EXPECT_EQ(field.GetText(), "123");
}

TEST_F(GalleryTest, TheInputMethodsTextIsUnderlinedWithItsCaretWhereTheMethodPutsIt) {
  Tap(Named("field"));
  Type("云");
  Send({.kind = Kind::Composition, .text = "岫山", .compositionCaret = 1});
  // The field's text holds its selection, its caret and the underline of the unfinished text.
  const Node* text = Named("field")->Child(0)->Child(1);
  EXPECT_EQ(text->GetComponent<Text>()->GetText(), "云岫山");
  EXPECT_EQ(Get<InputField>("field").GetText(), "云");
  const Rect caret = Screen::BoundsOf(text->Child(1)), line = Screen::BoundsOf(text->Child(2));
  ASSERT_TRUE(text->Child(2)->IsActive());
  // The underline spans just the two composed characters, so half of it is one character's width.
  // The check below keeps a collapsed line from passing the comparisons that follow.
  const float character = line.width / 2;
  EXPECT_GT(character, 30);
  EXPECT_NEAR(line.x - Screen::BoundsOf(text).x, character, 2) << "the committed character is not underlined";
  EXPECT_NEAR(caret.Center().x, line.Center().x, 3) << "the caret stands between 岫 and 山";
  EXPECT_LT(line.height, 6);

  const Bitmap shot = Shot("composing");
  const int row = 2160 - static_cast<int>(line.Center().y);
  // The share of dark pixels on the underline's row between two positions. Two pixels are left off
  // at either end to avoid blurred edges, so a span of four pixels or less would leave nothing to
  // divide by.
  const auto inkIn = [&](float from, float to) {
    int ink = 0, all = 0;
    for (int x = static_cast<int>(from) + 2; x < static_cast<int>(to) - 2; ++x, ++all) ink += shot.At(x, row).r < 110;
    return static_cast<float>(ink) / static_cast<float>(all);
  };
  EXPECT_GT(inkIn(line.x, line.Max().x), 0.9f);
  EXPECT_LT(inkIn(line.x - character, line.x), 0.5f);

  // An empty composition means that the input method gave up its text: the underline goes, and
  // what was committed before stays.
  Send({.kind = Kind::Composition, .text = ""});
  EXPECT_FALSE(text->Child(2)->IsActive());
  EXPECT_EQ(text->GetComponent<Text>()->GetText(), "云");
}

TEST_F(GalleryTest, ATapOnAButtonActsOnTheInputMethodsTextCommitted) {
  auto& field = Get<InputField>("field");
  std::vector<std::string> heard;
  field.onEndEdit.AddListener([&](std::string text) { heard.push_back("edit " + text); });
  Get<Button>("buttonYes").onClick.AddListener([&] { heard.push_back("click " + field.GetText()); });
  Tap(Named("field"));
  Send({.kind = Kind::Composition, .text = "云岫"});
  Tap(Named("buttonYes"));
  // The tap first commits the composed text, then ends the edit, then clicks. A click handler that
  // reads the field therefore finds 云岫 in it and not an empty string.
  EXPECT_EQ(heard, (std::vector<std::string>{"edit 云岫", "click 云岫"}));
}

TEST_F(GalleryTest, ANameTakesWhatTheFontDrawsAndSaysWhatItLeftOut) {
  using enum InputField::Refusal;
  auto& field = Get<InputField>("field");
  field.contentType = InputField::ContentType::Name;
  std::vector<InputField::Refusal> refusals;
  // The event belongs to the class and not to one field, which is why a listener is also handed
  // the field concerned.
  InputField::Refusals().AddListener([&](const InputField&, InputField::Refusal why) { refusals.push_back(why); });
  std::vector<std::string> ended;
  field.onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
  // Replaces the field's text in one of three ways and taps the button to end the edit. For
  // "composed" that tap is also what commits the text.
  const auto enter = [&](std::string_view way, std::string text) {
    Tap(Named("field"));
    Press(Key::SelectAll);
    Press(Key::Backspace);
    if (way == "typed") Type(text);
    if (way == "pasted") platform.clipboard = text, Press(Key::Paste);
    if (way == "composed") Type(text, Kind::Composition);
    Tap(Named("buttonYes"));
  };

  for (const char* way : {"typed", "pasted", "composed"}) {
    refusals.clear();
    // Four code points go: the dragon, a zero-width space, the dragon again and a variation
    // selector. They arrive as one piece, so a single refusal is heard.
    enter(way, "玄🐉\u200b龙\U0001F409\uFE0F");
    EXPECT_EQ(field.GetText(), "玄龙") << way;
    EXPECT_EQ(refusals, std::vector{Undrawable}) << way << ": once for the whole piece";
  }

  refusals.clear();
  enter("pasted", "一二三四五六七八");
  EXPECT_EQ(field.GetText(), "一二三四五六");
  EXPECT_EQ(refusals, std::vector{TooLong});
  refusals.clear();
  enter("typed", "一二三四五六");
  EXPECT_TRUE(refusals.empty()) << "what fits is not cut";

  // Both the plain and the ideographic space are trimmed at the ends when the edit finishes, while
  // the one between the characters stays. A name of nothing but spaces becomes empty.
  enter("typed", " \u3000云 岫\u3000 ");
  EXPECT_EQ(ended.back(), "云 岫");
  EXPECT_EQ(field.GetText(), "云 岫");
  enter("typed", "\u3000\u3000");
  EXPECT_EQ(ended.back(), "");
}

TEST_F(GalleryTest, AFocusedFieldsCaretBlinksOnlyWhileThePlayerIsThere) {
  Tap(Named("field"));
  // The field's panel holds its placeholder and its text; the text holds the selection and the caret.
  const Node* caret = Named("field")->Child(0)->Child(1)->Child(1);
  // The caret is reached by child positions, so this makes sure that they still lead to a node
  // with an image before its blinking is counted.
  ASSERT_NE(caret->GetComponent<Image>(), nullptr);
  const auto litInABlink = [&] {
    int lit = 0;
    for (int frame = 0; frame < 66; ++frame, RunFrames()) lit += caret->IsActive() ? 1 : 0;
    return lit;
  };
  const int lit = litInABlink();
  EXPECT_GT(lit, 20);
  EXPECT_LT(lit, 46);
  Wait(Presence::kAwayAfterSeconds);
  // Without input for this long the player counts as away, and the caret then stays lit in all 66
  // looks rather than dark.
  EXPECT_EQ(litInABlink(), 66);
}

TEST_F(GalleryTest, AListBuildsOnlyTheCellsInView) {
  EXPECT_TRUE(Named("empty")->IsActive());
  RecyclingList& list = Fill(100'000);
  EXPECT_FALSE(Named("empty")->IsActive());
  // A hundred thousand items cost only as many bindings as there are cells in view.
  EXPECT_EQ(bindings, std::ssize(list.VisibleCells()));

  list.ScrollToIndex(50'000);
  RunFrames();
  EXPECT_EQ(list.VisibleCells().front()->GetComponent<GalleryCell>()->index, 50'000);
  EXPECT_LT(list.Content()->ChildCount(), 8);
  Tap(list.CellAt(50'001)->FindDescendant("txtName"));
  Tap(list.CellAt(50'001)->FindDescendant("btnGive"));
  // Two taps, one entry: the button inside the cell keeps its tap to itself, and the cell's own
  // button does not hear it.
  EXPECT_EQ(taps, std::vector{50'001});

  Fill(2);
  // The offset that fitted item 50,000 lies far beyond the end of two items, so it has to return
  // to the start.
  EXPECT_EQ(list.Offset().y, 0);
  EXPECT_EQ(list.VisibleCells().size(), 2u);
}

TEST_F(GalleryTest, ADragScrollsWithoutClickingAndCoastsToAStop) {
  RecyclingList& list = Fill(100);
  Drag(list.CellAt(1), {0, 300});
  const float released = list.Offset().y;
  // The drag is 300 units long; one unit is left for rounding. No tap is heard, although the
  // pointer went down on a cell.
  EXPECT_GE(released, 299);
  EXPECT_TRUE(taps.empty());
  Wait(3);
  const float rested = list.Offset().y;
  EXPECT_GT(rested, released + 100);
  Wait(1);
  // The comparison is exact on purpose: after three seconds the list must stand still, not creep
  // on by fractions.
  EXPECT_EQ(list.Offset().y, rested);

  auto& scroll = Get<ScrollView>("scroll");
  Send({.kind = Kind::Wheel, .position = Middle(Named("scroll")), .wheel = {0, -5}});
  EXPECT_GT(scroll.Offset().y, 0);
  // Bounds give the bottom edge as `y`, so equal values mean that the story's end sits on the
  // view's lower edge and was not scrolled past it.
  EXPECT_NEAR(Screen::BoundsOf(Named("story")).y, Screen::BoundsOf(Named("scroll")).y, 0.5);
}

TEST_F(WidgetTest, AnAdapterShowsItsItemsInAGrid) {
  struct Label : Component {
    std::string item;
  };
  struct Adapter : ListAdapter<std::string, Label> {
    void BindCell(Label& cell, const std::string& item, int) override { cell.item = item; }
  };
  RegisterComponent<Label>("Label");
  RegisterComponent<Adapter>("Adapter");
  auto* adapter = Show(R"(<list component="Adapter" columns="2"><panel component="Label" height="90"/></list>)")
                      ->GetComponent<Adapter>();
  // No frame runs between this and the checks, so the cells must be bound and placed at once. In
  // two columns "a" and "b" share a row and "c" stands below "a".
  adapter->SetItems({"a", "b", "c"});
  const std::vector<Label*> cells = adapter->VisibleCells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[2]->item, "c");
  EXPECT_NEAR(Middle(cells[0]->GetNode()).y, Middle(cells[1]->GetNode()).y, 0.5);
  EXPECT_NEAR(Middle(cells[0]->GetNode()).x, Middle(cells[2]->GetNode()).x, 0.5);
}

}  // namespace
}  // namespace yx
