/*
 * Tests the loader from stored login data up to the game scene's load. Preferences and scripted
 * replies are put in place before Launch, since the loader reads them on its way. The tests of the
 * progress display replace the game scene with one whose load advances in chosen steps, and
 * compare the bar and the status text with what that load has reported so far.
 */
#include "startup/loader/loader.h"

#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "framework/services/content/res_manager.h"
#include "startup/loader/loader_setting.h"
#include "support/game_test.h"
#include "support/scripted_transport.h"

namespace yx {
namespace {

/// A scene whose load comes to `shares` in turn, holding each for `frames`, and then to its end (1).
Task<> ComeInSteps(std::vector<float> shares, int frames, std::shared_ptr<float> reported, Action<float> progress) {
  // `reported` is set in the same expression that tells the loader, so a test can compare the bar
  // with exactly what the loader has been told. The final 1 is noted without a progress call,
  // because the end of the load itself stands for it.
  for (const float share : shares) {
    progress(*reported = share);
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
  }
  *reported = 1;
}

class LoaderTest : public GameTest {
 protected:
  // Stored ahead of every launch, so that no test here has to agree to anything before the login.
  LoaderTest() { Preferences::SetInt(Loader::kAgreementKey, 1); }

  std::shared_ptr<ScriptedTransport> cloud = ScriptedTransport::Install();
};

TEST_F(LoaderTest, AnOldUserIdReplacesAnUnreadableLoginRecord) {
  const std::string oldKey = LoaderSetting::Instance().oldUidKey;
  // The old id is used because the newer record cannot be parsed. It moves into that record, and
  // its own key is removed afterwards.
  Preferences::SetString(oldKey, "12345");
  Preferences::SetString(LoaderInfo::kPreference, "{not json");
  Launch();
  Until("UIPolicyView");
  EXPECT_EQ(Loader::Info().userId, 12345);
  EXPECT_FALSE(Preferences::HasKey(oldKey));
}

TEST_F(LoaderTest, AnUnreadableOldIdCountsAsAbsentAndASecondVisitorReplyIsIgnored) {
  Preferences::SetString(LoaderSetting::Instance().oldUidKey, "abc");
  cloud->AnswerFunction("CreateUser", R"({"errorCode":0,"userId":2})");
  // This rule answers one call and the rule before it takes the next, so the first reply carries
  // id 1 and the second id 2. Replies take a second and the taps are half a second apart, so both
  // requests are under way together; id 1 must stay.
  cloud->AnswerFunction("CreateUser", R"({"errorCode":0,"userId":1})", 1);
  cloud->Slow("CreateUser", 1);
  Launch();
  Until("_btnLoginVisitor");
  Tap("_btnLoginVisitor");
  Wait(0.5);
  Tap("_btnLoginVisitor");
  Until("UIPolicyView");
  EXPECT_EQ(cloud->Calls("CreateUser").size(), 2);
  EXPECT_EQ(Loader::Info().userId, 1);
}

TEST_F(LoaderTest, TheBarFollowsTheGameScenesLoadByOnePercentAFrameAndNeverAhead) {
  // Longer than the bar needs for its largest step: 0.1 to 0.5 takes 40 frames at one percent
  // each, so the bar can catch up before the next share comes.
  constexpr int kHold = 120;
  LoaderInfo{.userId = 42}.Save();
  Launch();
  const auto reported = std::make_shared<float>(0);
  ResManager::RegisterScene(
      "Game", [](Node*) {},
      [reported](Action<float> progress) {
        return ComeInSteps({0.1f, 0.5f, 0.9f}, kHold, reported, std::move(progress));
      });
  ASSERT_TRUE(RunUntil([&] { return *reported > 0; }));

  // The bar's fill is the last image on its node, after its track.
  const Node* slider = World::Get().FindScene(Loader::kSceneName)->FindDescendant("_slider");
  const Image& bar = *dynamic_cast<const Image*>(slider->Components().back().get());
  std::map<float, float> highest;  // the bar's, by what the load had come to
  // Ends when the bar is full, or once five different load values turn up where four are expected.
  // It keeps the highest fill seen for each value, which must equal the value: the bar stays
  // behind the load but reaches it every time.
  for (float shown = bar.fillAmount; shown < 1 && highest.size() < 5;) {
    RunFrames();
    ASSERT_LE(bar.fillAmount - shown, 0.0101f) << "one percent a frame at most";
    shown = bar.fillAmount;
    ASSERT_LE(shown, *reported + 1e-4f) << "never ahead of the load";
    highest[*reported] = std::max(highest[*reported], shown);
  }
  EXPECT_THAT(highest, testing::ElementsAre(
                           testing::Pair(0.1f, testing::FloatEq(0.1f)), testing::Pair(0.5f, testing::FloatEq(0.5f)),
                           testing::Pair(0.9f, testing::FloatEq(0.9f)), testing::Pair(1.f, testing::FloatEq(1))));
}

TEST_F(LoaderTest, TheStatusShowsNoFigureBeforeTheGameScenesLoadHasMadeItsFirstStep) {
  LoaderInfo{.userId = 42}.Save();
  Launch();
  // Starts at -1 because 0 is a real report here; the wait below can then tell "told 0" from "not
  // started".
  const auto reported = std::make_shared<float>(-1);
  ResManager::RegisterScene(
      "Game", [](Node*) {},
      [reported](Action<float> progress) { return ComeInSteps({0.f, 0.5f}, 60, reported, std::move(progress)); });
  ASSERT_TRUE(RunUntil([&] { return *reported == 0; }));
  Wait(0.5);
  EXPECT_TRUE(Shows("初始化游戏中..."));
  EXPECT_FALSE(Shows("初始化游戏中...0%")) << "nothing is loaded yet to be counted";
  ASSERT_TRUE(RunUntil([&] { return *reported > 0; }));
  // The load has jumped to 0.5, yet the text must pass through 1%, since it follows the bar and
  // not the raw figure.
  EXPECT_TRUE(RunUntil([this] { return Shows("初始化游戏中...1%"); }, 1));
}

TEST_F(LoaderTest, AnUpdateCanBeSkippedButAFrozenAccountCannotGoOn) {
  // A stored login takes the place of the visitor login, and its id is the 42 in the frozen
  // message.
  LoaderInfo{.userId = 42}.Save();
  cloud->AnswerFunction("GetVersion",
                        R"({"info":{"versionName":"9.0.0","minVersion":"1.0.0","url":"https://get.test"}})");
  cloud->AnswerFunction("QueryUser", R"({"errorCode":0,"freezing":true})");
  Launch();
  Until("更新");
  Tap("更新");
  EXPECT_THAT(platform.openedUrls, testing::ElementsAre("https://get.test"));
  // Opening the download page leaves the offer standing, so it can still be skipped; the frozen
  // account then stops the start in its turn.
  Tap("跳过");
  Wait(10);
  EXPECT_TRUE(Shows("账号（42）已冻结"));
  Tap("退出游戏");
  EXPECT_TRUE(engine->IsQuitting());
}

}  // namespace
}  // namespace yx
