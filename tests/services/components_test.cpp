/*
 * Runs scene components frame by frame and checks where they end up, what they display and which
 * events they raise. Projectiles and the frame rate display come from a template fixture, while
 * input sources and cameras are built in code and fed with reports made at the start of a frame.
 * Positions are compared only after enough time for the motion to finish.
 */
#include "engine/space/line_renderer.h"
#include "engine/space/spatial.h"
#include "engine/templates/template.h"
#include "engine/ui/raw_input.h"
#include "engine/ui/screen.h"
#include "engine/widgets/text.h"
#include "framework/services/components/cameras.h"
#include "framework/services/components/projectile.h"
#include "framework/services/components/scene_components.h"
#include "services/services_test.h"

namespace yx {
namespace {

class SceneComponents : public ServicesTest {
 protected:
  Node* ShowRange() {
    RegisterSceneComponents();
    Node* canvas = Node::Create("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    return Template::Parse(ReadWholeFile(Fixture("services/range.xml")).value(), "range.xml")->Instantiate(canvas);
  }

  /// Runs a frame in which the devices report this.
  void RunFrameWith(const Action<>& report) {
    // The report has to arrive inside the frame, at its start, and the listener goes again so that
    // later frames do not repeat it.
    engine->onFrameBegin.AddListener(report);
    RunFrames();
    engine->onFrameBegin.RemoveListener(report);
  }
};

TEST_F(SceneComponents, ProjectilesFollowTheirArcToTheTarget) {
  Node* range = ShowRange();
  const auto at = [range](const char* name) { return Spatial::Of(range->FindDescendant(name)).Position(); };
  const auto line = [range](const char* name) { return range->FindDescendant(name)->GetComponent<LineRenderer>(); };
  // Read before any time passes, because this node is one of the two that fly.
  const Vector3 start = at("simulated"), target = at("target");
  float speed = 0, seconds = 0;
  ASSERT_TRUE(ProjectileMath::SetTargetWithAngle(start, target, 60, speed, seconds));
  Wait(seconds);
  for (const char* name : {"simulated", "thrown"}) {
    EXPECT_NEAR(at(name).x, target.x, 0.2) << name;
    EXPECT_NEAR(at(name).y, target.y, 0.3) << name;
  }
  ASSERT_EQ(line("arc")->positions.size(), 21u);
  // The line keeps its points in its node's own space, so the last one is converted before it is
  // compared with the target.
  EXPECT_THAT(Spatial::Of(line("arc")->GetNode()).TransformPoint(line("arc")->positions.back()),
              IsNear(target.x, target.y));

  // With no arc to follow, this projectile stays where it was placed, and its line shows that by
  // another colour.
  EXPECT_EQ(at("tooFlat"), at("failedArc"));
  EXPECT_NE(line("failedArc")->color, line("arc")->color);
}

TEST_F(SceneComponents, TheFrameRateSettlesInItsOwnText) {
  Node* canvas = ShowRange()->Parent();
  Wait(3);
  EXPECT_EQ(canvas->Find("FPSDisplay")->GetComponent<Text>()->GetText(), "16.7 ms (60 fps)");
}

TEST_F(SceneComponents, ButtonsAndFingersRaiseTheSameEvents) {
  std::string heard;
  auto* source = Node::Create("input")->AddComponent<MouseFinger>();
  source->onInputBegin.AddListener([&](auto event) { heard += "b" + std::to_string(event.index); });
  source->onInputMove.AddListener([&](auto) { heard += "m"; });
  source->onInputEnd.AddListener([&](auto) { heard += "e"; });
  // The second frame with the button up must add nothing: one press gives one begin and one end.
  // The touch has id 7 but is heard as index 0.
  for (bool down : {true, true, false, false}) RunFrameWith([down] { RawInput::ReportButton(2, down); });
  using enum Touch::Phase;
  for (auto phase : {Began, Stationary, Moved, Ended}) RunFrameWith([phase] { RawInput::ReportTouch({7, {}, phase}); });
  RunFrames(2);
  EXPECT_EQ(heard, "b2mmeb0mme");
}

TEST_F(SceneComponents, CamerasFlyFollowAndFit) {
  Spatial& flier = Spatial::Of(Node::Create("free")->AddComponent<FreeCamera>()->GetNode());
  auto* follower = Node::Create("follow")->AddComponent<SmoothThirdPersonCamera>();
  follower->Target = flier.GetNode();
  follower->CameraOffset = {0, 3, -4};
  RunFrameWith([] {
    RawInput::ReportButton(1, true);
    RawInput::ReportMovement({450, 0});
    RawInput::ReportKey('w', true);
  });
  // With the frame above this makes 60 frames of flight, which carry the camera 5 units. The key
  // is reported once and counts as held until its release.
  RunFrames(59);
  RawInput::ReportKey('w', false);
  Wait(3);
  EXPECT_THAT(flier.Position(), IsNear(5, 0));
  // The offset is not turned with the target: x stays 5 and only y rises by 3. Looking back along
  // (0, 3, -4), of length 5, gives a forward y of -3 / 5 = -0.6.
  EXPECT_THAT(Spatial::Of(follower->GetNode()).Position(), IsNear(5, 3));
  EXPECT_THAT(Spatial::Of(follower->GetNode()).Forward(), IsNear(0, -0.6));

  const float size = Screen::OrthographicSize();
  Node::Create("fit")->AddComponent<CameraAdjustment>()->checkEveryFrame = true;
  // The view grows by 1080 / width on narrower screens, so 540 doubles it, but wider ones never
  // shrink it.
  for (const auto& [width, factor] : {std::pair(1080.f, 1), {540.f, 2}, {2000.f, 1}}) {
    platform.screenSize.x = width;
    RunFrames();
    EXPECT_FLOAT_EQ(Screen::OrthographicSize(), size * factor);
  }
}

}  // namespace
}  // namespace yx
