/*
 * Drives the map screen with the taps and drags a player makes, then checks what is shown against
 * the state of the sect and its rivals. The fixture's helpers build on each other: OpenMap
 * prepares a run and opens the map, Select brings a place into view and taps it, March goes on
 * from there to the battle's result, and Conquer returns to the map. Rivals, places and the sect
 * are read from shared singletons, so a run has to exist before a test touches them. Tests that
 * edit a place, a rival or the date do so before opening the view that should show it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include "engine/core/format.h"
#include "engine/ui/screen.h"
#include "game/activities/world_map/item_map.h"
#include "game/activities/world_map/map_view.h"
#include "game/activities/world_map/rivals.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/main_screen/men_pai_top_info.h"
#include "support/main_screen_test.h"

namespace yx {
namespace {

using testing::ElementsAre;

class WorldMap : public MainScreenTest {
 protected:
  /// A sect of the highest realm among feeble rivals: every spy gets through and nobody is hurt in battle.
  void OpenMap(int year = 21, int difficulty = 1) {
    OpenRun({.year = year, .difficulty = difficulty}, [] {
      for (const FriarPtr& friar : Sect().listFriar) {
        // The limit is read only after the realm has changed, so that xw matches the realm the
        // friar ends up in.
        friar->EnterPeriod(Tables().Period.back().ID);
        friar->xw = friar->GetLimitUpXW();
      }
      for (const MenPaiPtr& rival : UserDataManager::Instance().listMeiPaiMap) {
        // Cuts a list down to one friar but leaves an empty one empty. A plain resize(1) would add
        // a null pointer there, which the next line would follow.
        rival->listFriar.resize(std::min<size_t>(rival->listFriar.size(), 1));
        for (const FriarPtr& friar : rival->listFriar) friar->EnterPeriod(Tables().Period.front().ID);
        // Adding the ID gives each rival its own strength: IDs 1 and 2 get 4001 and 4002. A test
        // can then look for one rival's number and know that another's cannot stand in for it.
        rival->totalfightValue = 4000 + rival->idMenPai;
      }
    });
    ReopenMap();
  }
  void ReopenMap() {
    // A map that is already open is closed first, so calling this after changing the date or a
    // rival gives a freshly opened view. With no map open the lookup yields null and the tap is
    // skipped.
    if (UIManager::GetSingletonView<UIMapView>()) Tap("buttonClose");
    Step("buttonMap", "UIMapView");
  }

  // Follows the view's pointer without a test, so the map must be open. Call it afresh after
  // ReopenMap rather than keeping the reference, which belongs to the view that was closed.
  static UIMapController& Map() { return UIManager::GetSingletonView<UIMapView>()->Ui(); }
  // The tests take rivals from index 1 on. The reference is to the table row itself, which Select
  // relies on.
  static const XianMenDefine& Place(int index) { return *UserDataManager::Instance().listXianMenShow.at(index); }

  /// Drags the map until the place is as near the middle as it gets, and taps it.
  void Select(const XianMenDefine& row) {
    const auto items = Map().transRootItem->GetComponentsInChildren<ItemMap>();
    // Compares addresses, not contents: row must be the very object the map's item points to, and
    // a copy would not be found. The place must also have an item on the map, since the result is
    // followed directly.
    const Node* node = (*std::ranges::find(items, &row, &ItemMap::xianMenDefine))->GetNode();
    // The offset is measured again after each stroke, and six strokes bound the loop for places
    // near a border, which can never come to the middle. If the map follows the drag exactly, a
    // place 1000 to the right takes two strokes of 400 and stops at 200. Only x changes sign,
    // because node coordinates count y upwards and drags count it downwards.
    for (int stroke = 0; stroke < 6; ++stroke) {
      const Vector2 off = Map().scrollMap->GetNode()->InverseTransformPoint(node->WorldPosition());
      if (std::abs(off.x) < 450 && std::abs(off.y) < 600) break;
      Drag("scrollMap", std::clamp(-off.x, -400.f, 400.f), std::clamp(off.y, -700.f, 700.f));
    }
    Tap(WithName(row.Name, Sect().NameGuild));
  }
  // Filters the buttons a player can reach instead of walking the children of goRootSelect. In
  // these tests a place the sect holds gives one label, a rival three and a beast two.
  std::vector<std::string> Orders() const {
    std::vector<std::string> orders;
    for (const Reachable& button : Buttons()) {
      if (button.node->IsWithin(Map().goRootSelect)) orders.push_back(button.label);
    }
    return orders;
  }
  /// Sends everybody, up to the battle's result.
  void March(const XianMenDefine& row, bool isRob) {
    Select(row);
    Step(isRob ? "buttonRob" : "buttonAttack", isRob ? "UIMapRobView" : "UIMapAttackView");
    Step("ButtonConfirm", "UIDiscipleView");
    Tap("btnAllSelect");
    // Only an attack has a second view between choosing the disciples and the battle. A robbery
    // goes from the choice straight to the result, which is why the last step taps a different
    // button for each. The result is left open, as what follows it depends on the outcome.
    if (!isRob) Step("btnSure", "UIMapAttackSecondView");
    Step(isRob ? "btnSure" : "ButtonConfirm", "UIBattleResultView");
  }
  // Fits only battles after which the run simply goes on. A defeat that kills the master, or the
  // conquest of the last rival, leads to other views, and those tests call March themselves.
  void Conquer(const XianMenDefine& row) {
    March(row, false);
    Step("btnSure", "UIMapView");
  }
  /// Taps every place whose name is in view, in several views of the map, and checks its orders.
  void CheckOrdersEverywhere() {
    OpenMap();
    const auto signs = [] {
      return std::vector<Button*>{Map().moreLeft, Map().moreRight, Map().moreUp, Map().moreDown};
    };
    // Rectangles that merely touch, or share a strip no more than one unit thick, do not count as
    // overlapping. This keeps rounding of the bounds from failing the test.
    const auto overlap = [](const Rect& one, const Rect& other) {
      const Rect both = one.Intersection(other);
      return both.width > 1 && both.height > 1;
    };
    int tapped = 0;
    // The zero drag keeps the opening view. The others are split into five strokes of 400 along
    // each axis used, and lead to the upper left, then right, down and back left, so the views go
    // round the corners of the map.
    for (const Vector2 drag : {Vector2{}, {2000, 2000}, {-2000, 0}, {0, -2000}, {2000, 0}}) {
      for (int stroke = 0; stroke < 5; ++stroke) Drag("scrollMap", drag.x / 5, drag.y / 5);
      const Rect window = Screen::BoundsOf(Map().scrollMap->GetNode());
      for (const ItemMap* item : Map().transRootItem->GetComponentsInChildren<ItemMap>()) {
        // A player taps a place by its name, which no sign covers.
        const Rect name = Screen::BoundsOf(item->GetNode()->FindDescendant("plate"));
        // The intersection equals the name only when the name lies wholly inside the window; names
        // that are cut or out of view are skipped.
        if (name.Intersection(window) != name) continue;
        for (const Button* sign : signs()) {
          EXPECT_FALSE(sign->IsActive() && overlap(Screen::BoundsOf(sign->GetNode()), name))
              << sign->GetNode()->Name() << " covers " << item->xianMenDefine->Name;
        }
        SCOPED_TRACE(testing::Message() << "drag " << drag.x << "," << drag.y << ", " << item->xianMenDefine->Name);
        // Bounds count y from the bottom and taps count it from the top. In a screen 1000 high, a
        // name centred at 700 is tapped at 300.
        TapAt(name.Center().x, Screen::Size().y - name.Center().y);
        ++tapped;
        // Stops here if nothing opened, because the checks below measure the orders and would mean
        // nothing without them.
        ASSERT_TRUE(Map().goRootSelect->IsActive());
        const Rect orders = Screen::BoundsOf(Map().selectButtons);
        EXPECT_EQ(orders.Intersection(window), orders) << "the orders are cut";
        EXPECT_EQ(Orders().size(), Sect().IsAttackXianMen(Map().idMapCurrClick) ? 1 : 3);
        for (const Button* sign : signs()) {
          if (sign->IsActive())
            EXPECT_FALSE(overlap(Screen::BoundsOf(sign->GetNode()), orders)) << sign->GetNode()->Name();
        }
        // Dragged a little, they follow their place and stay whole.
        Drag("scrollMap", 30, -30);
        // The drag may have closed the orders, so they are measured only if still open. These
        // small drags add up over the loop, which is why each name is measured anew while the
        // window is measured once per view.
        if (Map().goRootSelect->IsActive()) {
          const Rect moved = Screen::BoundsOf(Map().selectButtons);
          EXPECT_EQ(moved.Intersection(window), moved) << "the orders are cut once the map moves";
        }
        Tap("buttonHandleEmpty");
      }
    }
    // Counts taps, not different places: one seen in two views counts twice. The floor keeps the
    // test from passing when the loop skipped nearly everything.
    EXPECT_GE(tapped, 25) << "too few places were tried";
  }
  // Writes to the shared row, so everything that holds its pointer sees the change. Make the edit
  // before opening the view that reads it.
  static XianMenDefine& Edit(const XianMenDefine& row) { return const_cast<XianMenDefine&>(row); }
};

TEST_F(WorldMap, EveryPlaceOfTheHardMapCanBeReachedWithAllItsOrders) {
  OpenMap(21, StaticHelper::kHardDifficulty);
  for (const XianMenDefine* row : UserDataManager::Instance().listXianMenShow) {
    // Nothing closes the orders between two places, so each one is sought from wherever the
    // previous one left the map.
    Select(*row);
    EXPECT_EQ(Orders().size(), Sect().IsAttackXianMen(row->ID) ? 1 : 3) << row->Name;
  }
}

// Wherever the map is dragged and whichever place is tapped, its orders are whole inside the window, a little short of
// its edges, and no sign at an edge covers them or a name; in a tall window as in a wide one.
TEST_F(WorldMap, TheOrdersOfAPlaceStayWholeInTheWindowAndNoSignCoversThem) { CheckOrdersEverywhere(); }

class WorldMapInAWideWindow : public WorldMap {
 protected:
  // Set in the constructor, so the size is in place before the test body opens a run and lays out
  // the map.
  WorldMapInAWideWindow() { platform.screenSize = {1600, 1000}; }
};

TEST_F(WorldMapInAWideWindow, TheOrdersOfAPlaceStayWholeInTheWindowAndNoSignCoversThem) { CheckOrdersEverywhere(); }

// Above 落雁山庄 the orders would hide its neighbour's name; below it they hide none.
TEST_F(WorldMap, TheOrdersGoWhereTheyHideNoName) {
  OpenMap();
  const auto& places = UserDataManager::Instance().listXianMenShow;
  const auto place = std::ranges::find(places, "落雁山庄", &XianMenDefine::Name);
  // The iterator is followed next, so a missing name has to end the test here.
  ASSERT_NE(place, places.end());
  Select(**place);
  const Rect orders = Screen::BoundsOf(Map().selectButtons);
  for (const MapMark* mark : Map().transRootItem->GetComponentsInChildren<MapMark>()) {
    // The chosen place's own name is not left out of the loop, so the orders may not hide that one
    // either.
    const Rect both = Screen::BoundsOf(mark->GetNode()->FindDescendant("plate")).Intersection(orders);
    EXPECT_FALSE(both.width > 1 && both.height > 1) << mark->GetNode()->GetComponentInChildren<Text>()->GetText();
  }
}

// A sign at an edge moves the map that way, by half the window, until that edge is reached and the sign goes. One
// that gave way to a place's orders comes back once they close.
TEST_F(WorldMap, ASignAtAnEdgeMovesTheMapThatWay) {
  OpenMap();
  const auto signsShown = [] {
    return std::vector<bool>{Map().moreLeft->IsActive(), Map().moreRight->IsActive(), Map().moreUp->IsActive(),
                             Map().moreDown->IsActive()};
  };
  const std::vector<bool> before = signsShown();
  int gaveWay = 0;
  // Places are addressed by their ordinal on the screen, counted from 1, and the number is asked
  // again on each turn.
  for (size_t i = 1; i <= ScreenReader().Find("buttonCollider").size(); ++i) {
    Tap("buttonCollider#" + std::to_string(i));
    gaveWay += signsShown() != before;
    Tap("buttonHandleEmpty");
    EXPECT_EQ(signsShown(), before) << "after the orders of place " << i << " closed";
  }
  // Without this the loop could pass although no sign ever had to give way, and its return would
  // be untested.
  EXPECT_GT(gaveWay, 0) << "no orders came near a sign";
  const auto offset = [] { return Map().scrollMap->Offset(); };
  // Right and down come first, so that left and up then start from the far edges and have the
  // whole map to cross. Axis 0 is x and 1 is y; a sense of 1 heads for MaxOffset and -1 for zero.
  for (const auto& [sign, axis, sense] :
       {std::tuple{"moreRight", 0, 1}, {"moreDown", 1, 1}, {"moreLeft", 0, -1}, {"moreUp", 1, -1}}) {
    SCOPED_TRACE(sign);
    const float edge = sense > 0 ? Map().scrollMap->MaxOffset()[axis] : 0;
    // Ten taps bound the loop, so a sign that fails to reach the edge ends in a failed check below
    // instead of an endless test.
    for (int taps = 0; taps < 10 && offset()[axis] != edge; ++taps) {
      const Vector2 before = offset();
      // Where a name lies under the sign, the sign gives way to it; a small drag moves the name on.
      if (!TakesTaps(sign)) Drag("scrollMap", axis == 1 ? 120 : 0, axis == 0 ? 120 : 0);
      ASSERT_TRUE(TakesTaps(sign));
      Tap(sign);
      // Multiplying by the sense makes progress positive both ways: going left from 300 to 100
      // gives (100 - 300) * -1 = 200.
      EXPECT_GT((offset()[axis] - before[axis]) * sense, 0);
    }
    // The comparison is exact, so the last step has to stop on the edge itself and not merely near
    // it.
    EXPECT_EQ(offset()[axis], edge);
    EXPECT_FALSE(TakesTaps(sign)) << "the map ends that way";
  }
}

// On both maps the first view cuts no name at its edges, and says at each edge beyond which more map lies that the
// map goes on; dragged to a corner, the signs of that corner's two edges go.
TEST_F(WorldMap, TheFirstViewCutsNoNameAndShowsWhereTheMapGoesOn) {
  for (const int difficulty : {1, StaticHelper::kHardDifficulty}) {
    SCOPED_TRACE(difficulty);
    OpenMap(21, difficulty);
    const Rect window = Screen::BoundsOf(Map().scrollMap->GetNode());
    int seen = 0;
    for (const MapMark* mark : Map().transRootItem->GetComponentsInChildren<MapMark>()) {
      const Rect name = Screen::BoundsOf(mark->GetNode()->FindDescendant("plate"));
      const Rect in = name.Intersection(window);
      // Names wholly out of view are allowed. One that shows at all must show completely, which
      // the comparison below checks.
      if (in.width <= 0 || in.height <= 0) continue;
      ++seen;
      EXPECT_EQ(in, name) << "a name is cut at the edge";
    }
    EXPECT_GE(seen, 5);
    const Vector2 offset = Map().scrollMap->Offset(), most = Map().scrollMap->MaxOffset();
    // One unit of slack on each side: at an offset of 0.4 the map counts as being at its edge and
    // no sign is expected.
    EXPECT_EQ(Map().moreLeft->IsActive(), offset.x > 1);
    EXPECT_EQ(Map().moreRight->IsActive(), offset.x < most.x - 1);
    EXPECT_EQ(Map().moreUp->IsActive(), offset.y > 1);
    EXPECT_EQ(Map().moreDown->IsActive(), offset.y < most.y - 1);
    EXPECT_TRUE(Map().moreLeft->IsActive() || Map().moreRight->IsActive());
    // Dragging right and down pulls the map towards its upper left corner; eight strokes add up to
    // 4800 by 5600.
    for (int stroke = 0; stroke < 8; ++stroke) Drag("scrollMap", 600, 700);
    EXPECT_FALSE(Map().moreLeft->IsActive());
    EXPECT_FALSE(Map().moreUp->IsActive());
    EXPECT_TRUE(Map().moreRight->IsActive());
    EXPECT_TRUE(Map().moreDown->IsActive());
    Tap("buttonClose");
  }
}

TEST_F(WorldMap, ConqueringEveryRivalWinsTheRun) {
  OpenMap();
  // A copy, so that the indexes and the size stay put whatever the conquests do to the list.
  const auto places = UserDataManager::Instance().listXianMenShow;
  // Leaves out the first place and the last. With ten places this conquers indexes 1 to 8, and the
  // expected nine holdings include one held from the start. The last rival is marched on
  // separately because its fall ends the run.
  for (size_t i = 1; i + 1 < places.size(); ++i) Conquer(*places[i]);
  EXPECT_EQ(Sect().listXianMen.size(), places.size() - 1);
  March(*places.back(), false);
  Tap("btnSure");
  // Several tips may follow one another, so the loop waits before each look at the front view and
  // dismisses tips until another view is there.
  for (Wait(1); Views().front() == "UIAchieveTipsView"; Wait(1)) Tap(Buttons().back());
  Until("UIFinishView");
  EXPECT_TRUE(StaticHelper::CheckIsPass());
}

/// The map is open to the player in the founding years too, and while a question waits.
TEST_F(WorldMap, AMasterWhoFallsWhileAFoundingYearWaitsIsSucceededAndTheYearsGoOn) {
  EditTuning().PrestigeExtends = 1;
  // A question comes up in year 4 with two choices. Both lead to plot 2, so the reply is the same
  // whichever is picked, and its {0} is filled with the master's name.
  SetPlots({{.ID = 1,
             .year = 4,
             .content = {"问"},
             .isHaveEvent = true,
             .typeEvent = TypeEvent::SelectAB,
             .listEvent = {2, 2},
             .listSelect = {"甲", "乙"}},
            {.ID = 2, .content = {"{0}答"}, .pid = 1}});
  OpenRun({.year = 3}, [] {
    // With every goal already marked as reached, no tips for a new one can come between the steps
    // below.
    for (AchievementDefine& goal : EditTables().Achievement) goal.isGet = true;
    FindRival(Place(1).ID)->totalfightValue = 1'000'000'000'000;
    // Too hurt to march, so they are there to succeed him.
    for (const FriarPtr& friar : Sect().GetAllFriarNotHaveMaster()) friar->hurtStatusLastTime = 1;
  });
  const FriarPtr founder = Sect().GetMaster();
  TapTurn();
  ASSERT_TRUE(Main().IsAwaitingAnswer());
  ReopenMap();
  // The others are hurt and stay behind, so the master falls alone against a strength far beyond
  // his and somebody is left to succeed him.
  March(Place(1), false);
  Step("btnSure", "UIComomPopView");
  Step("buttonConfirm", "buttonSelector1");
  // The map has to be gone as well, or the waiting question could not be answered.
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
  ASSERT_NE(Sect().GetMaster(), founder);
  Answer("buttonSelector1");
  EXPECT_TRUE(Shows(Sect().GetMaster()->name + "答"));
  TapTurn();
  // The run opened in year 3, the first turn led to year 4 with its question, and the turn after
  // the answer leads to 5.
  EXPECT_EQ(Sect().Year, 5);
}

TEST_F(WorldMap, LosingEverybodyEndsTheRun) {
  OpenMap();
  FindRival(Place(1).ID)->totalfightValue = 1'000'000'000'000'000;
  // Here nobody is hurt, so the whole sect marches and falls. With no successor left, the
  // confirmation leads to the end of the run instead of back to the map.
  March(Place(1), true);
  Step("btnSure", "UIComomPopView");
  Step("buttonConfirm", "UIFinishView");
  EXPECT_THAT(Views(), testing::Not(testing::Contains("UIMapView")));
  EXPECT_FALSE(TakesTaps("buttonContinue"));
}

TEST_F(WorldMap, ASpyIsLostAndRevealsThatRivalOnly) {
  OpenMap();
  const size_t before = Sect().listFriar.size();
  // Taken before the spy leaves, as the text that must appear for this rival and must stay absent
  // for the next.
  const std::string strength = StaticHelper::ToShowNumber(FindRival(Place(1).ID)->totalfightValue);
  Select(Place(1));
  Step("buttonLook", "UIMapLookView");
  Step("ButtonSpy", "UIDiscipleView");
  EXPECT_EQ(ScreenReader().Find("btnClick").size(), before - 1) << "the master stays at home";
  Tap("btnClick");
  Step("btnSure", "UIMapLookView");
  EXPECT_EQ(Sect().listFriar.size(), before - 1);
  EXPECT_TRUE(Shows(strength));
  // A known rival cannot be spied on again, so no second disciple can be spent.
  EXPECT_FALSE(TakesTaps("ButtonSpy"));

  Step("ButtonOK", "UIMapView");
  Select(Place(2));
  Step("buttonLook", "UIMapLookView");
  EXPECT_FALSE(Shows(strength));
  EXPECT_TRUE(TakesTaps("ButtonSpy"));
  Step("BtnClose", "UIMapView");
  Select(Place(1));
  Step("buttonAttack", "UIMapAttackView");
  EXPECT_TRUE(Shows(strength));
}

TEST_F(WorldMap, BothBarsCountTheSpiesOutAtOnceWhetherTheyLearnAnythingOrNot) {
  OpenMap();
  // OpenMap raised everybody to the highest realm; the disciples go back to the lowest, so that
  // the guards' realms decide the outcome.
  for (const FriarPtr& friar : Sect().listFriar) {
    if (!friar->isMaster) friar->EnterPeriod(Tables().Period.front().ID);
  }
  // A guard four realms above the spies catches all but one in fifty; a guard of their own realm none.
  FindRival(Place(1).ID)->listFriar.at(0)->EnterPeriod(Tables().Period.back().ID);
  const auto bars = [] {
    const std::string count = Format("{0}/{1}", Sect().listFriar.size(), Sect().limitFriar);
    return std::vector<std::string>{count, count};
  };
  // Reads the bar on the map and the one on the main view beneath it. Both must equal the same
  // count, hence the doubled text in bars.
  const auto shown = [] {
    return std::vector<std::string>{
        UIManager::GetSingletonView<UIMapView>()->Ui().uiMenPaiTopInfoComponent->textFriarCount->GetText(),
        UIManager::GetSingletonView<UIMainView>()->Ui().uiMenPaiTopInfoComponent->textFriarCount->GetText()};
  };
  for (const int place : {1, 2}) {
    const size_t before = Sect().listFriar.size();
    Select(Place(place));
    Step("buttonLook", "UIMapLookView");
    Step("ButtonSpy", "UIDiscipleView");
    Tap("btnClick");
    Step("btnSure", "UIMapLookView");
    EXPECT_EQ(Shows("刺探失败"), place == 1);
    EXPECT_EQ(Sect().listFriar.size(), before - 1);
    // Checked while the look view is still open, so a bar that caught up only on returning to the
    // map would fail.
    EXPECT_EQ(shown(), bars()) << "after the spy on place " << place;
    Step("ButtonOK", "UIMapView");
  }
}

TEST_F(WorldMap, ASpysChanceFallsWithTheGapInRealms) {
  BuildRun();
  MenPai& rival = *FindRival(Place(1).ID);
  rival.listFriar.resize(1);
  for (const auto [guard, percent] : {std::pair{TypePeriod::Lianqi, 100},
                                      {TypePeriod::Zhuji, 85},
                                      {TypePeriod::JinDan, 10},
                                      {TypePeriod::Huashen, 2}}) {
    rival.listFriar[0]->EnterPeriod(std::ranges::find(Tables().Period, guard, &PeriodDefine::typePeriod)->ID);
    int successes = 0;
    // Each try needs a new spy, because the old one is spent whatever the outcome, and a cleared
    // listSpy, because a known sect turns spies away.
    for (int i = 0; i < 2000; ++i) {
      const FriarPtr spy = Sect().listFriar.emplace_back(Friar::Spawn());
      spy->EnterPeriod(Tables().Period.front().ID);
      Sect().listSpy.clear();
      successes += StaticHelper::SpyMenpai(rival.idMenPai, {spy});
      ASSERT_NE(Sect().listFriar.back(), spy);
    }
    // Dividing by 20 turns successes out of 2000 into a percentage: 1700 give 85. At that chance
    // the result typically strays by about 0.8, so 2.5 leaves roughly three times as much room.
    EXPECT_NEAR(successes / 20.0, percent, 2.5);
  }
  Sect().listSpy = {rival.idMenPai};
  const FriarList roster = Sect().listFriar;
  EXPECT_FALSE(StaticHelper::SpyMenpai(rival.idMenPai, {roster.back()}));
  EXPECT_EQ(Sect().listFriar, roster) << "nobody is spent on a sect that is known";
}

TEST_F(WorldMap, ARobberyTakesItsLootButNoLandAndCannotBeRepeatedForTenYears) {
  OpenMap();
  const int item = std::ranges::find(Tables().Treasure, TypeTreasure::Equip, &TreasureDefine::typeTreasure)->ID;
  Edit(Place(1)).RobGet = {{item, 7, 100}};
  // Emptied first, so that the single stack counted afterwards can only be the loot.
  Sect().listTreasue.clear();
  const int64_t stones = Sect().stone;
  March(Place(1), true);
  Step("btnSure", "UIMapView");
  ASSERT_EQ(Sect().listTreasue.size(), 1);
  EXPECT_EQ(FindStack(Sect().listTreasue, item)->Y, 7);
  EXPECT_EQ(Sect().stone, stones);
  EXPECT_FALSE(Sect().IsAttackXianMen(Place(1).ID));

  // After 119 months the ten years are not quite over and the tap only brings up a message. One
  // month more makes 120, and the same button opens the robbery.
  Sect().Month += 119;
  Select(Place(1));
  Tap("buttonRob");
  Wait(0.3);
  EXPECT_TRUE(Shows("曾遭劫掠"));
  ++Sect().Month;
  Step("buttonRob", "UIMapRobView");
}

TEST_F(WorldMap, AConqueredPlaceIsDescribedAsThePlayers) {
  OpenMap();
  Edit(Place(1)).Desc = "归{0}管";
  // Two entries share one ID, and their counts are added in the text: 1 + 2 = 3.
  Edit(Place(1)).LingMai = {{1000, 9}, {Tables().LingMai[0].ID, 1}, {Tables().LingMai[0].ID, 2}};
  Conquer(Place(1));
  Select(Place(1));
  EXPECT_THAT(Orders(), ElementsAre("查看"));
  Step("buttonLook", "UIMapLookView");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"归" + Sect().NameGuild + "管", Tables().LingMai[0].Name + "3处。"}));
  // The people described are now the player's own, whom OpenMap raised to the highest realm.
  EXPECT_TRUE(Shows("6人化神，凡人"));
  EXPECT_FALSE(Shows("武力"));
}

TEST_F(WorldMap, ABeastComesEveryFiftyYearsAndStaysAwayOnceBeaten) {
  OpenMap(49);
  EXPECT_FALSE(Map().MonsterXiamMenItem);
  const auto& levels = UserDataManager::Instance().listMonsterShow;
  // Twelve months lead from year 49 to 50, when the first beast is due.
  Sect().Month += 12;
  ReopenMap();
  Select(*levels[0]);
  EXPECT_THAT(Orders(), ElementsAre("查看", "攻打"));
  Tap("buttonHandleEmpty");
  Conquer(*levels[0]);
  // Once beaten, the beast's item is only hidden in the open map; after reopening there is none.
  // The holdings stay at one, since a beast brings no land.
  EXPECT_FALSE(Map().MonsterXiamMenItem->IsActive());
  EXPECT_EQ(Sect().listXianMen.size(), 1);
  ReopenMap();
  EXPECT_FALSE(Map().MonsterXiamMenItem);

  // Fifty years on, in year 100, the second level appears. Another 450 years lead to 550, when no
  // beast roams any more.
  Sect().Month += 50 * 12;
  ReopenMap();
  EXPECT_EQ(Map().MonsterXiamMenItem->xianMenDefine, levels[1]);
  Sect().Month += 450 * 12;
  EXPECT_EQ(RoamingBeast(), nullptr);
}

}  // namespace
}  // namespace yx
