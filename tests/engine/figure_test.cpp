/*
 * Plays a small figure and checks its drawn vertices, its completion events and how it behaves
 * while the player is away. The fixture defines the figure in markup and counts completions in a
 * listener, and time passes only as the tests run frames or wait.
 */
#include "engine/figure/figure.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/presence.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FigureTest : public EngineTest {
 protected:
  FigureTest() {
    figure->GetNode()->AddComponent<Canvas>();
    figure->GetNode()->AddComponent<CanvasScaler>();
    // Spark is hidden unless an animation moves it, and glow belongs to the skin lit, so the
    // animation still draws nothing without that skin.
    figure->SetData(FigureData::Parse(R"(<figure>
      <part name="spark" sprite="fx/spark" hidden="true"/>
      <part sprite="fx/glow" skin="lit" copies="2"/>
      <animation name="still"/>
      <animation name="fly" seconds="1"><track part="spark" x="0:0 1:100" ease="Linear"/></animation>
    </figure>)",
                                      "test"));
    figure->onComplete.AddListener([this] { ++completions; });
  }

  std::vector<Vertex> Drawn() {
    DrawList list;
    engine->BuildDrawList(list);
    return list.vertices;
  }

  Figure* figure = Node::Create("figure")->AddComponent<Figure>();
  int completions = 0;
};

TEST_F(FigureTest, OnlyALoopRestsWhileThePlayerIsAway) {
  Wait(Presence::kAwayAfterSeconds + 1);
  figure->Play("fly");
  Wait(1.5);
  EXPECT_EQ(completions, 1);
  figure->Play("fly", true);
  // The loop stands still while the player is away. After the pointer moves, 1.5 s bring one
  // completion; had the earlier 1.5 s counted too, there would be more.
  Wait(1.5);
  EXPECT_EQ(completions, 1);
  platform.Queue({InputEvent::Kind::PointerMove});
  Wait(1.5);
  EXPECT_EQ(completions, 2);
}

TEST_F(FigureTest, AnimationsAndSkinsChooseAndMoveTheParts) {
  figure->Play("still");
  EXPECT_TRUE(Drawn().empty());

  figure->Play("fly");
  const float start = Drawn().at(0).position.x;
  // Thirty frames are half a second, which takes the linear track from 0 to 50.
  RunFrames(30);
  EXPECT_NEAR(Drawn().at(0).position.x - start, 50, 0.1);

  figure->SetSkin("lit");
  // One spark and two copies of glow make three quads of four vertices.
  EXPECT_EQ(Drawn().size(), 3 * 4);
}

TEST_F(FigureTest, ALoopTakesANewPoseAtMostThirtyTimesASecondAndAnAnimationEveryFrame) {
  // How many of twelve frames show a new pose, at 60 frames a second or at 30.
  const auto newPoses = [this](bool loop, bool slow) {
    figure->Play("fly", loop);
    float last = Drawn().at(0).position.x;
    int moved = 0;
    for (int frame = 0; frame < 12; ++frame) {
      // The stall stretches a frame to a thirtieth of a second, so even a loop then has a new pose
      // due each time.
      if (slow) platform.Stall(1.0 / 60);
      RunFrames();
      moved += std::exchange(last, Drawn().at(0).position.x) != last ? 1 : 0;
    }
    return moved;
  };
  EXPECT_EQ(newPoses(true, false), 6);
  EXPECT_EQ(newPoses(true, true), 12);
  EXPECT_EQ(newPoses(false, false), 12);
}

TEST_F(FigureTest, CompletionAlwaysComes) {
  figure->Play("fly");
  Wait(3.5);
  EXPECT_EQ(completions, 1);

  figure->Play("fly", true);
  Wait(3.5);
  // In 3.5 s the one-second loop ends three times, on top of the one completion before.
  EXPECT_EQ(completions, 4);

  // An unknown name still completes, so that a caller waiting for the event is not left hanging,
  // and does so just once although a loop was asked for.
  figure->Play("misspelt", true);
  RunFrames(5);
  EXPECT_EQ(completions, 5);
  EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("misspelt")));
}

TEST_F(FigureTest, EveryShippedFigureLoads) {
  for (const std::string& key : Assets::Keys(typeid(FigureData))) EXPECT_TRUE(Assets::Load<FigureData>(key)) << key;
}

}  // namespace
}  // namespace yx
