#include <gmock/gmock.h>

#include "engine/render/software_renderer.h"
#include "support/main_screen_test.h"

namespace yx {
namespace {

/// The real screens, drawn frame after frame into a kept picture and with what opaque shapes hide left out, against
/// every shape drawn into a fresh picture.
class DrawingTest : public MainScreenTest {
 protected:
  DrawingTest() {
    // Small enough to draw each frame three times; the layout scales as on a small window.
    platform.screenSize = {270, 540};
    full_.sparing = false;
  }

  /// Draws the next frames and counts those in which the pictures differ.
  void Compare(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      DrawList list;
      engine->BuildDrawList(list);
      const int width = static_cast<int>(platform.screenSize.x), height = static_cast<int>(platform.screenSize.y);
      const Bitmap& whole = full_.Render(list, width, height);
      const Bitmap& kept = kept_.Update(list, width, height);
      const Bitmap& culled = culled_.Render(list, width, height);
      differing_ += kept.pixels != whole.pixels;
      differingCulled_ += culled.pixels != whole.pixels;
      ++frames_;
    }
  }

  SoftwareRenderer full_, kept_, culled_;
  int frames_ = 0, differing_ = 0, differingCulled_ = 0;
};

TEST_F(DrawingTest, AKeptPictureAndTheHiddenShapesLeftOutDrawTheSameAsEveryShapeAnew) {
  OpenRun();
  Compare(40);
  Tap("buttonMap");
  Compare(40);
  Tap("buttonClose");
  Compare(20);
  Tap("buttonMaster");
  Compare(30);
  EXPECT_EQ(differing_, 0) << "of " << frames_;
  EXPECT_EQ(differingCulled_, 0) << "of " << frames_;
  // Each of them must have been put to the test.
  EXPECT_LT(kept_.Drawn().pixels, full_.Drawn().pixels / 3);
  EXPECT_LT(culled_.Drawn().pixels, full_.Drawn().pixels * 0.8);
}

}  // namespace
}  // namespace yx
