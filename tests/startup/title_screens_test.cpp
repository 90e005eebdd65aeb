/*
 * Plays the title screen and the views reached from it, or opened by code, as a new player would:
 * the fixture puts a scripted transport in place, launches to the title screen, and the tests then
 * tap, run frames and read back texts, positions or stored data. An answer of the backend has to
 * be scripted before the tap or call that asks for it.
 */
#include <fstream>

#include "cloud/screens/get_zhenyuan_view.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/ui/screen.h"
#include "game/model/player/user_data_manager.h"
#include "startup/consent/privacy_show_view.h"
#include "startup/entry/init.h"
#include "startup/guide/guide.h"
#include "startup/settings/redeem_code.h"
#include "startup/settings/reward_bar_view.h"
#include "startup/title/loading_view.h"
#include "support/game_test.h"
#include "support/scripted_transport.h"

namespace yx {
namespace {

using testing::ElementsAre;

class TitleScreensTest : public GameTest {
 protected:
  TitleScreensTest() { LaunchToTitle(); }

  // Initialised before the constructor's body runs, so the transport is installed by the time
  // LaunchToTitle starts the game.
  std::shared_ptr<ScriptedTransport> cloud = ScriptedTransport::Install();
};

TEST_F(TitleScreensTest, TheNoticeShowsWhatTheBackendSends) {
  cloud->AnswerOlderFunction("GetNoticeInfo", R"({"title":"封山","content":"大雪三日"})");
  Tap("buttonNotice");
  Until("UINoticeView");
  EXPECT_TRUE(Shows("封山") && Shows("大雪三日"));
}

TEST_F(TitleScreensTest, OnlyALinksWordsOpenItsAddress) {
  Tap("buttonPrivacy");
  Until("PrivacyShowView");
  Wait(0.2);
  TextHyperlink& page = *UIManager::GetSingletonView<PrivacyShowView>()->Ui().content;
  page.SetText("<b>详见</b><a href=https://home.test>主页</a>。");
  RunFrames();
  Text& text = *page.GetNode()->GetComponent<Text>();
  EXPECT_EQ(text.PlainText(), "详见主页。");
  // Taps the centre of the quads one after another. Of the five characters in 详见主页。 two belong to
  // the link, so the address is expected exactly twice.
  for (const Rect& quad : text.CharacterQuads()) {
    const Vector2 pixel = Screen::WorldToScreen(page.GetNode()->TransformPoint(quad.Center()));
    // WorldToScreen and TapAt count y from opposite edges of the screen, hence the flip.
    TapAt(pixel.x, Screen::Size().y - pixel.y);
  }
  EXPECT_THAT(platform.openedUrls, ElementsAre("https://home.test", "https://home.test"));
}

TEST_F(TitleScreensTest, APageThatCannotBeReadKeepsTheWordsOfItsTemplate) {
  // A page that the catalog lists, but that is gone from the disk by the time it is read.
  const std::filesystem::path overlay = DataFolder() / "overlay", page = overlay / "text" / "Privacy.txt";
  std::filesystem::create_directories(page.parent_path());
  std::ofstream(page) << "隐私政策";
  Assets::AddOverlay(overlay);
  std::filesystem::remove(page);
  constexpr const char* kTemplateWords = "本页的文字未能载入";

  // The agreement is opened between two visits to the unreadable page. The second visit must bring
  // back the template's words, not leave the agreement's text standing.
  for (const char* link : {"buttonPrivacy", "buttonUserAgree", "buttonPrivacy"}) {
    Tap(link);
    Until("PrivacyShowView");
    Wait(0.2);
    // The string_view makes this a comparison of characters; two plain pointers would compare
    // addresses.
    EXPECT_EQ(Shows(kTemplateWords), link == std::string_view("buttonPrivacy")) << link;
    EXPECT_EQ(Shows("《云岫录》用户协议"), link == std::string_view("buttonUserAgree")) << link;
    Tap("CloseBtn");
    Wait(0.5);
  }
  // The failed reads are logged as faults. Taking them here also keeps the fixture's destructor
  // from failing the test.
  EXPECT_FALSE(Log::TakeFaults().empty());
}

TEST_F(TitleScreensTest, TheLoadingScreensRiderCrossesTheWholeBar) {
  Open("UILoadingView");
  const UILoadingController& ui = UIManager::GetSingletonView<UILoadingView>()->Ui();
  const auto rider = [&ui] { return ui.transBarPersonRoot->LocalPosition().x; };
  for (int frame = 0; frame < 3600 && ui.siderFg->fillAmount < 1; ++frame) {
    RunFrames();
    // An empty bar puts the rider at -512, a half-full one at -16 and a full one at 480.
    ASSERT_NEAR(rider(), -512 + ui.siderFg->fillAmount * 992, 0.01f) << "it rides the front of the fill";
  }
  EXPECT_FLOAT_EQ(rider(), 480);
}

TEST_F(TitleScreensTest, AMalformedRewardEndsTheListAndAReusedScreenShowsTheNewOne) {
  const auto redeem = [this](const char* reward) {
    cloud->AnswerOlderFunction("UseRedeemCode", Json::Object({{"reward", reward}}).ToString());
    Await(RedeemCode("code"));
    Until("UIRewardBarView");
    const auto items = UIManager::GetSingletonView<UIRewardBarView>()->Ui().uiRewardBarScrollView->Items();
    Tap("btnComfirm");
    // Gives the screen time to go, or the Until of the next call could be met by the old one.
    Wait(1);
    return items;
  };
  // An entry without a count and an empty one are passed over, and the entry after them still
  // counts.
  EXPECT_THAT(redeem("10001,5|7||999999999,6"), ElementsAre(Vec2{10001, 5}, Vec2{999999999, 6}));
  // A count that is no number ends the list, so the last entry is lost although it is well formed.
  EXPECT_THAT(redeem("10001,1|10001,x|10001,3"), ElementsAre(Vec2{10001, 1}));
}

TEST_F(TitleScreensTest, ThePromptGrantsItsSpiritPoints) {
  UIManager::ShowView<UIRedeemCodeGetZhenyuanView>({.conut = 30});
  Until("buttonOK");
  Tap("buttonOK");
  // The points are read after a relaunch on the same data folder, so they have to have been saved.
  Relaunch();
  UntilLoaded();
  EXPECT_EQ(UserDataManager::Instance().awakeningData->spiritPoint, 30);
}

TEST_F(TitleScreensTest, ABlacklistLocksAWholeChannelOrOneVersionOfIt) {
  // Entries are parted by a bar. One without a version locks its channel whole; one with a version
  // after the comma locks that version alone.
  cloud->Answer("FunctionTwo", R"({"results":[{"blacklist":"Channel_TapTap|Channel_QQ,1.0.5"}]})");
  EXPECT_FALSE(Await(Init::IsUnlockFunction(1, "Channel_TapTap", "1.0.6")));
  EXPECT_FALSE(Await(Init::IsUnlockFunction(1, "Channel_QQ", "1.0.5")));
  EXPECT_TRUE(Await(Init::IsUnlockFunction(1, "Channel_QQ", "1.0.6")));
  EXPECT_TRUE(Await(Init::IsUnlockFunction(1, "Channel_Editor", "1.0.5")));
}

TEST_F(TitleScreensTest, AGuideTipGoesAboveATargetAtTheBottom) {
  const UIGuideViewController& guide = Await(UIManager::OpenView<UIGuideView>({}))->Ui();
  RunFrames(2);
  // A larger y is higher up: the tip starts below its target and must change sides once the target
  // nears the lower edge.
  EXPECT_LT(guide.goTips->WorldPosition().y, guide.rtTarget->WorldPosition().y);
  guide.rtTarget->SetAnchoredPosition({0, -950});
  RunFrames(2);
  EXPECT_GT(guide.goTips->WorldPosition().y, guide.rtTarget->WorldPosition().y);
}

}  // namespace
}  // namespace yx
