/*
 * Drives the anti-addiction gate and the ID card check against a scripted kit and cloud, with no
 * real service behind either. The gate tests set the code that the kit gives next, start a session
 * and step frames until the answer arrives. The card tests queue an answer, await the verdict,
 * then read back the request and the log.
 */
#include "cloud/compliance/anti_addiction.h"
#include "cloud/compliance/real_auth_helper.h"
#include "kits/anti_addiction/anti_addiction_kit.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

using ComplianceTest = CloudTest;

TEST_F(ComplianceTest, PlayBeginsOnlyWhenTheKitAllowsIt) {
  AntiAddictionKit& kit = AntiAddictionKit::Instance();
  AntiAddictionSystem& system = AntiAddictionSystem::Instance();
  int allowed = 0;
  system.InitAntiAddiction([&] { ++allowed; }, true, false, false);
  kit.nextCode = 1030;
  system.StartAntiAddiction("7");
  RunFrames(2);
  // The answer comes on a later frame, so right after this second start nothing is allowed yet.
  // The one call counted after RunFrames also shows that the 1030 of the first start never reached
  // the callback.
  kit.nextCode = AntiAddictionKit::kMayPlay;
  system.StartAntiAddiction("7");
  EXPECT_EQ(allowed, 0);
  EXPECT_FALSE(kit.IsInGame());
  RunFrames();
  EXPECT_EQ(allowed, 1);
  EXPECT_TRUE(kit.IsInGame());

  // Once play has begun, a pause must take the kit out of the game and a resume must bring it
  // back.
  for (const InputEvent::Kind kind : {InputEvent::Kind::Paused, InputEvent::Kind::Resumed}) {
    platform.Queue({kind});
    RunFrames();
    EXPECT_EQ(kit.IsInGame(), kind == InputEvent::Kind::Resumed);
  }
}

TEST_F(ComplianceTest, OnlyACodeOfZeroVerifiesAndTheHolderStaysOutOfTheLog) {
  RealAuthSetting::Instance() = {"https://verify.invalid", "key"};
  std::string log;
  Log::OnLine().AddListener([&log](LogLevel, std::string_view line) { log += line; });
  const struct {
    const char* body;
    int status;
    bool verified;
  } cases[] = {
      {R"({"resp":{"code":0,"desc":"张三"},"data":{"address":"secret","birthday":"secret"}})", 200, true},
      {R"({"resp":{"code":0}})", 400, true},
      {R"({"resp":{"code":5}})", 200, false},
      {R"({"resp":{"desc":"secret"}})", 200, false},
      {"secret", 200, false},
  };
  // Only resp.code decides: a 0 passes even with HTTP status 400, while a missing code or a body
  // that is not JSON fails instead of counting as 0.
  for (const auto& [body, status, verified] : cases) {
    cloud->Answer("idcard", body, status);
    // The card number holds & and = so that an unescaped query would split into extra parameters.
    EXPECT_EQ(Await(RealAuthHelper::VerifyIdCard("secret&x=", "张三")), verified) << body;
  }
  const WebRequest request = cloud->Requests().back();
  EXPECT_EQ(request.url, "https://verify.invalid/lianzhuo/idcard?cardno=secret%26x%3D&name=%E5%BC%A0%E4%B8%89");
  EXPECT_EQ(request.headers, (WebHeaders{{"Authorization", "APPCODE key"}}));
  Quit();
  // The result line has to be there, or an empty log would pass the next check.
  EXPECT_THAT(log, testing::HasSubstr("实名认证结果"));
  EXPECT_THAT(log, testing::Not(testing::ContainsRegex("secret|张三")));
}

TEST(RealNameTest, ANameIsTwoToSixChineseCharacters) {
  // Three bytes of UTF-8 make one of these characters, so a limit counted in bytes would fail
  // here.
  for (const char* name : {"张三", "一二三四五六"}) EXPECT_TRUE(RealAuthHelper::RegexName(name)) << name;
  for (const char* name : {"张", "一二三四五六七", "张 三", "张a", "张三\n"})
    EXPECT_FALSE(RealAuthHelper::RegexName(name)) << name;
}

}  // namespace
}  // namespace yx
