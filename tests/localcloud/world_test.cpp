/*
 * Checks how the backend inside the game and the standalone localcloud server take their settings
 * from a world file. Publish writes the JSON and reconnects; requests then go through Call and the
 * game's own services, so each expectation sees what a player would. Redeem plays several players
 * on one device by swapping the stored account key around each login. Further tests cover a file
 * with a single part, a table of faulty texts with the line and reason each must report, and the
 * outcome of a faulty file in both places.
 */
#include "localcloud/world.h"

#include <cstdio>

#include "cloud/account/account_key.h"
#include "cloud/client/old_client.h"
#include "cloud/protocol/web_game_records.h"
#include "cloud/service/cloud_service.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "framework/core/json_mapper.h"
#include "game/model/static_helper.h"
#include "startup/entry/init.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

using testing::HasSubstr;
using OldClient = Tarn::OldService::TapTapService;

// Covers each shape a blacklist entry may take: a named channel with versions, a channel given as
// a number, and versions without a channel. "Forever" is in mixed case on purpose, as it is
// redeemed in capitals below. The end of SPRING carries an offset of eight hours, so in UTC it
// falls at 16:00 on 31 January.
constexpr const char* kWorld = R"({
  "version": {
    "latest": "9.0.0", "minimum": "1.0.0", "forced": ["8.0.0"],
    "download": "https://example.org/yunxiu", "message": "新版本已发布"
  },
  "notices": [{"title": "开服告示", "content": "本周末双倍通天币。"}],
  "switches": [
    {"function": "RedeemCode", "blacklist": [{"channel": "Channel_TapTap", "versions": ["1.1.0"]}, {"channel": 12}]},
    {"function": "Ads", "blacklist": [{"versions": ["123456789"]}]}
  ],
  "giftCodes": [
    {"code": "SPRING", "name": "新春贺礼", "rewards": "10001,500", "uses": 2, "until": "2027-02-01T00:00:00+08:00"},
    {"code": "Forever", "name": "长久之礼", "rewards": "10002,5|10001,1"}
  ]
})";

class WorldTest : public CloudTest {
 protected:
  /// Puts the file in the data folder of the backend inside the game, which reads it when it is made.
  void Publish(std::string_view text) {
    // A failed assertion returns from this helper only: Connect is skipped, but the calling test
    // carries on.
    ASSERT_TRUE(WriteFileAtomically(DataFolder() / localcloud::World::kFileName, std::string(text)));
    Connect();
  }
  ResponseInfo Call(const char* function, std::string json = "{}") { return *Await(OldClient::Call(function, json)); }
  /// The reward text of a redemption by the game of the player's own device, or its error code.
  /// From the game of the player with that number, which keeps the key of its first login.
  std::string Redeem(int player, const char* code) {
    // The key has to be in place before the login, which decides the user id that redeems. A
    // player number not seen before gets an empty entry here, filled in after the login.
    Preferences::SetString(AccountKey::kPreference, keys[player]);
    const web::SimpleUserProtoRequest login{"device-" + std::to_string(player)};
    const int user = std::stoi(JsonMapper::ToObject<web::SimpleUserProtoResponse>(
                                   Call("CreateOrGetSimpleUserInfo", JsonMapper::ToJson(login)).result)
                                   .uid);
    keys[player] = AccountKey::Get();
    const ResponseInfo reply = Call("UseRedeemCode", JsonMapper::ToJson(web::RedeemCodeUseRequest{user, code}));
    // An error code comes back as decimal text, so one string comparison serves both a reward such
    // as "10001,500" and a refusal such as "2001".
    if (!StaticHelper::CheckLeanCloudReturn(reply)) return std::to_string(static_cast<int>(reply.errorInfo->errorCode));
    return JsonMapper::ToObject<web::RedeemCodeUseResponse>(reply.result).reward;
  }

  std::map<int, std::string> keys;
};

TEST_F(WorldTest, TheWorldsFileSetsVersionsNoticesSwitchesAndGiftCodes) {
  platform.SetUtcNow(DateTime(2027, 1, 20, 0, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds());
  Publish(kWorld);

  const VersionUpdate update = Await(CloudService::CheckVersionUpdate());
  EXPECT_TRUE(update.hasUpdate);
  EXPECT_FALSE(update.forceUpdate);
  EXPECT_EQ(update.info->url, "https://example.org/yunxiu");
  EXPECT_EQ(update.info->content, "新版本已发布");
  // CheckGameVersion takes no argument, so the server's reply is stored in the static before it is
  // called.
  StaticHelper::versionInfoServer = std::make_shared<web::GetAllNewVersionInfoResponse>(
      JsonMapper::ToObject<web::GetAllNewVersionInfoResponse>(Call("GetAllNewVersionInfo").result));
  EXPECT_EQ(Init::CheckGameVersion(), web::stateUpdate::RecommendedUpdate);
  EXPECT_THAT(JsonMapper::ToJson(StaticHelper::versionInfoServer->listNewVersionInfoProtoGMSaveRequests),
              HasSubstr(R"({"nameChannel":"Channel_Editor","VersionText":"8.0.0")"));

  EXPECT_EQ(JsonMapper::ToObject<web::NoticeProtoResponse>(Call("GetNoticeInfo").result).content, "本周末双倍通天币。");

  // Redeem codes are locked on two channels, but not on this one.
  EXPECT_EQ(Await(OldClient::QueryObject("FunctionTwo", R"({"id":1})"))->Get("results").ToString(),
            R"([{"id":1,"blacklist":"Channel_TapTap,1.1.0|Channel_QQ"}])");
  // In the row above, 1.1.0 belongs to the first channel alone, while the channel given as 12
  // comes out as a bare name and is locked without a version.
  EXPECT_TRUE(Await(Init::IsUnlockFunction(1, "Channel_Editor", "1.1.0")));
  EXPECT_FALSE(Await(Init::IsUnlockFunction(1, "Channel_QQ", "1.1.0")));
  EXPECT_FALSE(Await(Init::IsUnlockFunction(1, "Channel_TapTap", "1.1.0")));
  EXPECT_TRUE(Await(CloudService::CanUnlockFunction(GameFunction::RedeemCode, false, true)));
  // Here a match in the blacklist grants something: the id listed under "versions" may skip the
  // ad, and one that isn't listed may not.
  EXPECT_TRUE(Await(CloudService::CanSkipAd("123456789", false, true)));
  EXPECT_FALSE(Await(CloudService::CanSkipAd("987654321")));

  // Each player once, two players in all, until the first of February; the store's own code is not among them.
  EXPECT_EQ(Redeem(1, "SPRING"), "10001,500");
  // Case is ignored, so this is player 1's second try at the same code. Spaces are ignored too,
  // and player 2 takes the last of the two uses, which leaves none for player 3.
  EXPECT_EQ(Redeem(1, "spring"), "2001");
  EXPECT_EQ(Redeem(2, " SPRING "), "10001,500");
  EXPECT_EQ(Redeem(3, "SPRING"), "2005");
  EXPECT_EQ(Redeem(3, "YUNXIU"), "2003");
  EXPECT_EQ(Redeem(3, "FOREVER"), "10002,5|10001,1");
  // One second past the end of SPRING. Its two uses are spent as well, yet the reply is 2004 and
  // not 2005, so the end date is reported ahead of the count. FOREVER has no end and still pays.
  platform.SetUtcNow(DateTime(2027, 1, 31, 16, 0, 1, DateTimeKind::Utc).ToUnixMilliseconds());
  EXPECT_EQ(Redeem(4, "SPRING"), "2004");
  EXPECT_EQ(Redeem(4, "FOREVER"), "10002,5|10001,1");
}

// An empty list differs from a missing key: "notices": [] blanks the notice, while the missing
// "giftCodes" leaves the built-in code YUNXIU redeemable.
TEST_F(WorldTest, AFileOfSomePartsLeavesTheOthersAsBefore) {
  Publish(R"({"notices": []})");
  EXPECT_EQ(Call("GetNoticeInfo").result, R"({"title":"","content":""})");
  EXPECT_FALSE(Await(CloudService::CheckVersionUpdate()).hasUpdate);
  EXPECT_TRUE(Await(CloudService::CanUnlockFunction(GameFunction::RedeemCode, false, true)));
  EXPECT_EQ(Redeem(1, "YUNXIU"), "10001,1000|10002,100");
}

TEST_F(WorldTest, ABadFileIsToldByItsLineAndReason) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"{\n  \"version\": {\n    \"latest\": 1.2\n", 4, "not JSON"},
      {"{\n  \"notice\": []\n}", 2, "notice: is not a setting"},
      {"{\"version\": {\"latest\": \"1.2\", \"minimum\": \"1.0.0\", \"download\": \"x\"}}", 1,
       "1.2\" is not a version"},
      {"{\n\"version\": {\"latest\": \"1.2.0\",\n \"minimum\": \"1.3.0\", \"download\": \"x\"}}", 3, "newer than"},
      {"{\"version\": {\n\"latest\": \"1.2.0\", \"minimum\": \"1.0.0\"}}", 1, "needs \"download\""},
      {"{\"version\": {\"latest\": \"1.2.0\", \"minimum\": \"1.0.0\",\n\"forced\": [\"1.2.0\"]}}", 2, "not below"},
      {"{\"switches\": [\n{\"function\": \"Fly\"}]}", 2, "switches[0].function: names nothing known"},
      {"{\"switches\": [{\"function\": 1, \"blacklist\": [\n{\"channel\": \"Channel_Moon\"}]}]}", 2, "channel"},
      {"{\"giftCodes\": [\n{\"code\": \"A\", \"name\": \"\", \"rewards\": \"10001\"}]}", 2, "rewards: must be item id"},
      {"{\"giftCodes\": [{\"code\": \"A\", \"name\": \"\", \"rewards\": \"1,1\",\n\"until\": \"soon\"}]}", 2,
       "\"soon\" is not a time"},
      {"{\"giftCodes\": [{\"code\": \"A\", \"name\": \"\", \"rewards\": \"1,1\"},\n{\"code\": \"a\", \"name\": \"\", "
       "\"rewards\": \"1,1\"}]}",
       2, "giftCodes[1].code: is given twice"},
      {"{\"giftCodes\": [{\"code\": \"A\", \"name\": \"\", \"rewards\": \"1,1\", \"uses\": 0}]}", 1, "uses"},
      // A text left open on its line, which the parser would take to the next quote and blame on a later line.
      {"{\"notices\": [\n{\"title\": \"a\",\n\"content\": \"b\n}],\n\"switches\": []\n}", 3, "not closed on its line"},
      {"{\"notices\": [{\"title\": \"a\\tb\", \"content\": \"\tc\"}]}", 1, "control character"},
      // A key given twice, which the parser would take in silence, the later one winning.
      {"{\"notices\": [],\n\"giftCodes\": [{\"code\": \"A\", \"name\": \"\",\n\"code\": \"B\", \"rewards\": \"1,1\"}]}",
       3, "\"code\" is given twice"},
      {"{\"notices\": [],\n\n\"notices\": [{\"title\": \"a\", \"content\": \"b\"}]}", 3, "\"notices\" is given twice"},
  };
  for (const auto& [text, line, reason] : cases) {
    try {
      localcloud::ParseWorld(text, "world.json");
      // Reached only when the faulty text was accepted without an exception.
      ADD_FAILURE() << text;
    } catch (const localcloud::WorldError& error) {
      EXPECT_THAT(error.what(), HasSubstr("world.json:" + std::to_string(line) + ": ")) << text;
      EXPECT_THAT(error.what(), HasSubstr(reason)) << text;
    }
  }
}

TEST_F(WorldTest, ABadFileStopsTheServerAndTheGamePlaysOnWithoutIt) {
  const std::string bad = "{\n  \"giftCodes\": [\n    {\"code\": \"A\"}\n  ]\n}";
  // A folder of its own keeps this file away from the game's backend until Publish is called
  // below.
  const std::filesystem::path folder = DataFolder() / "server";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(WriteFileAtomically(folder / localcloud::World::kFileName, bad));
  const std::string command = (InstallFolder() / "bin/localcloud").string() + " --port 0 --data " + folder.string();
  // popen hands over standard output alone, so standard error is merged into it to catch the
  // message wherever it is printed.
  FILE* server = popen((command + " 2>&1").c_str(), "r");
  ASSERT_NE(server, nullptr);
  std::string output(4096, '\0');
  // fread waits for 4096 bytes or the end of the stream, so it relies on the server exiting. The
  // count it returns cuts off the unused zero bytes.
  output.resize(fread(output.data(), 1, output.size(), server));
  EXPECT_EQ(WEXITSTATUS(pclose(server)), 1);
  EXPECT_THAT(output, HasSubstr((folder / "world.json").string() + ":3: giftCodes[0]: needs \"name\""));

  // The same text inside the game must not stop it: the built-in notice is still served.
  Publish(bad);
  EXPECT_THAT(Call("GetNoticeInfo").result, HasSubstr("YUNXIU"));
}

}  // namespace
}  // namespace yx
