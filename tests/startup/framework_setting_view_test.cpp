/*
 * Drives the settings view through taps and typed text in a launched game, once without a redeem
 * handler and once with one, and then reads back what the switches stored.
 */
#include "startup/settings/framework_setting_view.h"

#include "framework/services/audio/audio_manager.h"
#include "support/game_test.h"

namespace yx {
namespace {

using FrameworkSettings = GameTest;

// No handler is set here, so the alert comes up first and has to be confirmed before the view can
// be used.
TEST_F(FrameworkSettings, WarnsOfAMissingRedeemActionAndHidesItsButton) {
  LaunchToTitle();
  Open("UISettingView");
  Until("UIAlertView");
  EXPECT_TRUE(Shows("尚未注册"));
  Tap("btnConfirm");
  Until("btnMusic");
  EXPECT_FALSE(TakesTaps("btnRedeemUse"));
}

TEST_F(FrameworkSettings, HandsOverATrimmedCodeAndStoresItsSwitches) {
  LaunchToTitle();
  std::string redeemed;
  // Set before the view opens, because the view decides on opening whether its redeem button is
  // offered.
  UISettingView::onUseRedeemCode = [&redeemed](const std::string& code) { redeemed = code; };
  Open("UISettingView");
  Until("btnRedeemUse");
  Type("inputField", "  GIFT ");
  Tap("btnRedeemUse");
  EXPECT_EQ(redeemed, "GIFT");

  Tap("btnMusic");
  Wait(0.3);
  // False stands for music switched off here; the sound switch is separate and stays on.
  EXPECT_FALSE(AudioManager::Instance().LoadBGMMuteStatus());
  EXPECT_TRUE(AudioManager::Instance().IsSoundOn());
  EXPECT_EQ(UIManager::GetSingletonView<UISettingView>()->Ui().sliderMusic->Value(), 0);
}

}  // namespace
}  // namespace yx
