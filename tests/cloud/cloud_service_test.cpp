/*
 * Tests CloudService's user, version, function switch, redeem code and save calls through the
 * scripted cloud. Each test scripts a function's answer, awaits the service call, and checks the
 * returned value together with the recorded request where its form matters. Replies are usually
 * serialised from the game's own record types, and the redeem test also enciphers and signs them
 * as the service expects.
 */
#include "cloud/service/cloud_service.h"

#include "cloud/platform/plugin_bridge_service.h"
#include "framework/services/save/game_save.h"
#include "framework/services/security/aes.h"
#include "framework/services/security/digests.h"
#include "kits/android/android_util.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

using Tarn::Service::ErrorCode;
using testing::ElementsAre;
using testing::HasSubstr;
using CloudServiceTest = CloudTest;

TEST_F(CloudServiceTest, OnlyAVisitorIsKnownByTheDevice) {
  AndroidUtil::Instance().channel = "1005";
  platform.deviceId = "phone";
  // A blank id from a visitor is replaced by the device id. WeChat's stays empty, and so does the
  // visitor's once the device id is "n/a".
  Await(CloudService::CreateUser(AuthSource::Visitor, " ", ""));
  Await(CloudService::CreateUser(AuthSource::WeChat, "", ""));
  platform.deviceId = "n/a";
  Await(CloudService::CreateUser(AuthSource::Visitor, "", ""));
  // The channel is stored as text but must be sent as the number 1005.
  EXPECT_THAT(cloud->Calls("CreateUser"),
              ElementsAre(R"({"authSource":0,"authId":"phone","unionId":"","channel":1005,"platform":1})",
                          HasSubstr(R"("authId":"")"), HasSubstr(R"("authId":"")")));
  Await(CloudService::DeleteUser(42));
  // With no ids given, the request still names both fields and sends them as null.
  EXPECT_THAT(cloud->Calls("DeleteUser"), ElementsAre(R"({"userId":42,"authId":null,"unionId":null,"platform":0})"));
}

TEST_F(CloudServiceTest, TheUpdateCheckComparesVersions) {
  const std::string app = PluginBridgeService::GetVersion();
  // An update exists when versionName is above the running version. It is forced when the running
  // version is below minVersion or is listed, which the second case shows can hold without a newer
  // version. Unreadable versions and missing info give neither.
  const struct {
    std::optional<VersionInfo> info;
    bool has, force;
  } cases[] = {
      {VersionInfo{.versionName = "99.0.0", .minVersion = app}, true, false},
      {VersionInfo{.versionName = app, .minVersion = "99.0.0"}, false, true},
      {VersionInfo{.versionName = "99.0.0", .forceUpdateList = {app}}, true, true},
      {VersionInfo{.versionName = "99.x.0", .minVersion = "99"}, false, false},
      {std::nullopt, false, false},
  };
  for (const auto& [info, has, force] : cases) {
    cloud->AnswerFunction("GetVersion", JsonMapper::ToJson(GetVersionResp{{}, info}));
    const VersionUpdate update = Await(CloudService::CheckVersionUpdate());
    EXPECT_EQ(std::pair(update.hasUpdate, update.forceUpdate), std::pair(has, force)) << JsonMapper::ToJson(info);
  }
  // Each part gets four decimal digits: 1 * 100000000 + 2 * 10000 + 3 = 100020003.
  EXPECT_EQ(CloudService::ParseVersion("1.2.3"), 100020003);
}

TEST_F(CloudServiceTest, BlacklistsLockByChannelAndVersion) {
  AndroidUtil::Instance().channel = "Channel_DouYin";
  const std::string app = PluginBridgeService::GetVersion();
  // Entries are separated by "|", and the versions after a channel by commas. A channel without
  // versions is locked whole, and None locks them all. Listing 0.0.1 leaves the running version
  // open, while adding that version closes it.
  const std::pair<std::string, bool> cases[] = {{"Channel_QQ", true},
                                                {"None", false},
                                                {"Channel_DouYin,0.0.1", true},
                                                {"Channel_QQ|Channel_DouYin,0.0.1," + app, false}};
  for (const auto& [text, open] : cases) {
    const FunctionInfo info{.gameFunc = GameFunction::Pay, .blacklist = *BlacklistInfo::StringToList(text)};
    // Writing the parsed list back must reproduce the text exactly.
    EXPECT_EQ(BlacklistInfo::ListToString(info.blacklist), text);
    cloud->AnswerFunction("GetAllFunction", JsonMapper::ToJson(GetAllFunctionResp{{}, {{info}}}));
    EXPECT_EQ(Await(CloudService::CanUnlockFunction(GameFunction::Pay, false, true)), open) << text;
    // With true as the second argument the switch is open in each case, whatever the blacklist
    // holds.
    EXPECT_TRUE(Await(CloudService::CanUnlockFunction(GameFunction::Pay, true)));
    EXPECT_FALSE(Await(CloudService::CanPay())) << "the platform's own switch is missing";
  }
}

TEST_F(CloudServiceTest, SwitchesAreFetchedUntilTheyArriveAndThenKept) {
  cloud->AnswerFunction("GetAllFunction",
                        R"({"infos":[{"gameFunc":7,"blacklist":[{"channel":2,"versionList":["42"]},{}]}]})");
  // Just the first fetch fails. It answers false and is not remembered, the second call fetches
  // again, and the third uses the kept switches, so two requests are recorded for three questions.
  cloud->Fail("GetAllFunction", Failure::NoConnection, 1);
  EXPECT_FALSE(Await(CloudService::CanSkipAd("42")));
  EXPECT_TRUE(Await(CloudService::CanSkipAd("42")));
  // The entry lists "42", and "4" is merely its beginning, so the comparison must cover the whole
  // text.
  EXPECT_FALSE(Await(CloudService::CanSkipAd("4")));
  EXPECT_THAT(cloud->Calls("GetAllFunction"), ElementsAre("{}", "{}"));
}

TEST_F(CloudServiceTest, ARedeemSuccessMustBeEncipheredAndSigned) {
  const std::string& secret = CloudService::_REDEEM_CODE_SECRET();
  const auto redeem = [&](const std::string& result) {
    cloud->AnswerFunction("ApplyRedeemCode", result);
    return Await(CloudService::ApplyRedeemCode(7, "abc", GameChannel::Channel_QQ));
  };
  // The rewards split at "|" into four parts. "101,5" is read as it stands, the empty part and "9"
  // without an amount are dropped, and "x,2" becomes id 0 with amount 2.
  ApplyRedeemCodeResp reply{.id = 3, .rewards = "101,5||x,2|9", .timestamp = "55"};
  reply.sig = SHA::GetSHA1Hash("3" + reply.rewards + "55" + secret);
  // Captures the reply by reference and enciphers it anew at each call, so later changes to the
  // reply are included while its signature stays as computed above.
  const auto sealed = [&] { return AES::Encrypt(JsonMapper::ToJson(reply), secret, secret); };

  EXPECT_TRUE(RewardsInfo::IsEqual(CloudService::ParseRedeemRewards(redeem(sealed())), {{{0, 2}, {101, 5}}}));
  const auto request =
      JsonMapper::ToObject<ApplyRedeemCodeReq>(AES::Decrypt(cloud->Calls("ApplyRedeemCode")[0], secret, secret));
  // The request's signature covers the user, code, channel name, timestamp and secret, joined in
  // that order without separators.
  EXPECT_EQ(request.sig, SHA::GetSHA1Hash("7abcChannel_QQ" + request.timestamp + secret));

  // The signature is right here, but the reply is not enciphered, so it is refused.
  EXPECT_EQ(redeem(JsonMapper::ToJson(reply)).errorMessage, "校验失败");
  // Changing the rewards after signing makes the signature stale, so the enciphered reply is
  // refused too.
  reply.rewards = "101,500";
  EXPECT_EQ(redeem(sealed()).errorMessage, "校验失败");
  // An error reply is accepted without encipherment and keeps its code, since it grants nothing.
  EXPECT_EQ(redeem(R"({"errorCode":404})").errorCode, ErrorCode::NotFound);
  EXPECT_EQ(redeem("neither").errorCode, ErrorCode::ClientException);
}

TEST_F(CloudServiceTest, BadSavesAreNeitherSentNorAccepted) {
  EXPECT_EQ(Await(CloudService::UploadGameSave(0, {}, 0)).errorMessage, "无效的用户 ID");
  EXPECT_EQ(Await(CloudService::UploadGameSave(1, {}, 0)).errorMessage, "无效的存档数据");
  // A failed info reply is handed back as the result, so a caller can chain the two calls without
  // checking in between.
  EXPECT_EQ(Await(CloudService::DownloadGameSave({FailedReply(ErrorCode::NotFound, "")})).reply.errorCode,
            ErrorCode::NotFound);
  EXPECT_TRUE(cloud->Requests().empty());

  const int user = Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId;
  // Both entries have the same name, which makes the stored save ambiguous. The download must
  // reject it and return no files.
  Await(CloudService::UploadGameSave(user, {{"a", 1}, {"a", 2}}, 0));
  const GetGameSaveInfoResp info = Await(CloudService::GetGameSaveInfo(user));
  std::vector<float> progress;
  const DownloadedSave twice =
      Await(CloudService::DownloadGameSave(info, [&](float part) { progress.push_back(part); }));
  EXPECT_EQ(twice.reply.errorCode, ErrorCode::ClientException);
  EXPECT_FALSE(twice.files);
  ASSERT_FALSE(progress.empty());
  // Progress starts at 0 and ends at 1 even though the downloaded save is then refused.
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 1);
  // The info is still valid, but the file's contents no longer match it, so the check of the
  // download fails.
  cloud->Fail("/files/", Failure::Garbage);
  EXPECT_EQ(Await(CloudService::DownloadGameSave(info)).reply.errorMessage, "校验失败");
}

}  // namespace
}  // namespace yx
