/*
 * Opens the shop's views on the real screen and works them by their buttons: the choice of a
 * payment channel, the QR code and the promotion panel. The QR test depends on two command line
 * programs, convert and zbarimg, which must be installed where the tests run.
 */
#include "engine/core/format.h"
#include "engine/ui/presence.h"
#include "engine/ui/screen.h"
#include "framework/services/utilities/process_util.h"
#include "monetisation/payment/pay_views.h"
#include "monetisation/promotion/game_push_view.h"
#include "startup/game_types.h"
#include "support/game_test.h"

namespace yx {
namespace {

using testing::ElementsAre;

class ShopViewsTest : public GameTest {
 protected:
  ShopViewsTest() { RegisterGameTypes(); }
};

TEST_F(ShopViewsTest, AShowingReportsOneChannel) {
  // Shared by both showings: if the callback of the first were still attached during the second,
  // an extra channel would appear here.
  std::vector<PayChannel> chosen;
  for (const char* button : {"btnAlipay", "btnWeChatPay"}) {
    Await(UIManager::OpenView<UIPayOptionsView>({.onPaymentSelected = [&](PayChannel c) { chosen.push_back(c); }}));
    Tap(button);
    Wait(1);
  }
  EXPECT_THAT(chosen, ElementsAre(PayChannel::Alipay, PayChannel::WeChatPay));
  EXPECT_TRUE(Views().empty());
}

TEST_F(ShopViewsTest, TheQRCodeOnScreenReadsBackAndOnlyAYesClosesIt) {
  const std::string link = "https://pay.example/order?id=42&cents=600";
  int paid = 0;
  const Ref<UIPayQRCodeView> view =
      Await(UIManager::OpenView<UIPayQRCodeView>({.content = link, .callback = [&] { ++paid; }}));
  Shot(DataFolder() / "screen.png");
  const Rect box = Screen::BoundsOf(view->Ui().imgQRCode->GetNode());
  // Screen coordinates grow upwards, while the image offset counts down from the top. On a screen
  // 1000 high, a box whose upper edge is at 700 starts 300 rows down.
  const std::string cut =
      Format("{:.0f}x{:.0f}+{:.0f}+{:.0f}", box.width, box.height, box.x, Screen::Size().y - box.Max().y);
  // The file names are relative, so both programs run inside the data folder where the shot was
  // saved.
  ProcessUtil::RunProcess("convert", "screen.png -crop " + cut + " code.png", DataFolder());
  std::string decoded;
  ProcessUtil::RunProcess("zbarimg", "--quiet --raw --nodbus code.png", DataFolder(),
                          [&](const std::string& output) { decoded = output; });
  // zbarimg ends its output with a line break.
  EXPECT_EQ(decoded, link + "\n");

  // Closing asks first. Cancel leaves the view open with the callback not run, which the check at
  // the start of the second round confirms; confirming runs it once and closes the view.
  for (const char* answer : {"btnCancel", "btnConfirm"}) {
    EXPECT_EQ(paid, 0);
    Tap("btnClose");
    Until(answer);
    Tap(answer);
    Wait(1);
  }
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(Views().empty());
}

TEST_F(ShopViewsTest, ThePromotionPanelGlidesBothWaysAndKeepsItsLengthWhenShownAgain) {
  // Opened twice on purpose: the second showing must not add another ten items to the list.
  Open("GamePushView");
  Open("GamePushView");
  const GamePushViewController& ui = UIManager::GetSingletonView<GamePushView>()->Ui();
  EXPECT_EQ(ui.content->GetComponentsInChildren<GamePushItem>().size(), 10);

  // The panel moves by itself, first nearly to the end and then back to the start.
  EXPECT_TRUE(RunUntil([&] { return ui.scrollRect->Offset().y > 0.99f * ui.scrollRect->MaxOffset().y; }, 10));
  EXPECT_TRUE(RunUntil([&] { return ui.scrollRect->Offset().y < 100; }, 10));

  // After this long without input the player counts as away and the movement stops, so the two
  // offsets must be exactly equal.
  Wait(Presence::kAwayAfterSeconds);
  const float rested = ui.scrollRect->Offset().y;
  Wait(3);
  EXPECT_EQ(ui.scrollRect->Offset().y, rested);
}

}  // namespace
}  // namespace yx
