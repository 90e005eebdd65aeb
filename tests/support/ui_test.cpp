/*
 * Plays a finger by queuing pointer events on the test platform and running a frame after each, so
 * that the engine has handled one before the next. A tap is therefore two frames long.
 */
#include "support/ui_test.h"

#include "startup/game_types.h"

namespace yx {

UITest::UITest() { RegisterGameTypes(); }

void UITest::Settle() {
  // A transition that does not end fails the test here, but the test still goes on.
  EXPECT_TRUE(RunUntil([] { return !UIManager::IsInTransition(); }));
  RunFrames();
}

Ref<Node> UITest::Build(std::string_view xml) {
  const Ref<Node> root = Template::Parse(xml, "Test.xml")->Instantiate(UIManager::Instance().SafeAreaRT);
  RunFrames();
  return root;
}

Vector2 UITest::CenterOf(const Node* node) { return Screen::BoundsOf(node).Center(); }

void UITest::Press(Vector2 pixel) {
  platform.Queue({.kind = InputEvent::Kind::PointerDown, .position = pixel});
  RunFrames();
}

void UITest::MoveTo(Vector2 pixel) {
  platform.Queue({.kind = InputEvent::Kind::PointerMove, .position = pixel});
  RunFrames();
}

void UITest::Release(Vector2 pixel) {
  platform.Queue({.kind = InputEvent::Kind::PointerUp, .position = pixel});
  RunFrames();
}

void UITest::Tap(Vector2 pixel) {
  Press(pixel);
  Release(pixel);
}

}  // namespace yx
