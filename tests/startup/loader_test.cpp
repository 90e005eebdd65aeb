#include "startup/loader/loader.h"

#include "engine/platform/preferences.h"
#include "startup/loader/loader_setting.h"
#include "support/game_test.h"
#include "support/scripted_transport.h"

namespace yx {
namespace {

class LoaderTest : public GameTest {
 protected:
  LoaderTest() { Preferences::SetInt(Loader::kAgreementKey, 1); }

  std::shared_ptr<ScriptedTransport> cloud = ScriptedTransport::Install();
};

TEST_F(LoaderTest, AnOldUserIdReplacesAnUnreadableLoginRecord) {
  const std::string oldKey = LoaderSetting::Instance().oldUidKey;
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

TEST_F(LoaderTest, AnUpdateCanBeSkippedButAFrozenAccountCannotGoOn) {
  LoaderInfo{.userId = 42}.Save();
  cloud->AnswerFunction("GetVersion",
                        R"({"info":{"versionName":"9.0.0","minVersion":"1.0.0","url":"https://get.test"}})");
  cloud->AnswerFunction("QueryUser", R"({"errorCode":0,"freezing":true})");
  Launch();
  Until("更新");
  Tap("更新");
  EXPECT_THAT(platform.openedUrls, testing::ElementsAre("https://get.test"));
  Tap("跳过");
  Wait(10);
  EXPECT_TRUE(Shows("账号（42）已冻结"));
  Tap("退出游戏");
  EXPECT_TRUE(engine->IsQuitting());
}

}  // namespace
}  // namespace yx
