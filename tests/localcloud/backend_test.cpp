/*
 * Tests the local backend inside the game's process, over HTTP, and alone on a clock that the test
 * moves. The first group calls it mostly through the game's own cloud clients, and quits and
 * relaunches the game to see what outlives a damaged store or a full disk. The second builds its
 * requests by hand and passes them straight to the backend, to check which proofs of a key are
 * taken. Steps within a test build on one another: a login yields the key that later requests
 * prove, and a proof counts as early or late by where the clock then stands.
 */
#include "localcloud/backend.h"

#include <cstdio>

#include "cloud/account/account_key.h"
#include "cloud/client/old_client.h"
#include "cloud/client/service_setting.h"
#include "cloud/protocol/web_game_records.h"
#include "cloud/service/cloud_service.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/web/url.h"
#include "framework/services/save/game_save.h"
#include "framework/services/security/digests.h"
#include "framework/services/security/request_proof.h"
#include "game/model/static_helper.h"
#include "kits/object_client/object_client.h"
#include "localcloud/call.h"
#include "support/cloud_server.h"
#include "support/cloud_test.h"
#include "support/file_size_limit.h"

namespace yx {
namespace {

using OldClient = Tarn::OldService::TapTapService;
using Tarn::Service::ErrorCode;
using testing::HasSubstr;

class BackendTest : public CloudTest {
 protected:
  ResponseInfo Call(const char* function, std::string json = "{}") { return *Await(OldClient::Call(function, json)); }
  // Logs the device in, which makes its account the first time and finds it again afterwards.
  std::string UidOf(const std::string& device) {
    const std::string request = JsonMapper::ToJson(web::SimpleUserProtoRequest{device});
    return JsonMapper::ToObject<web::SimpleUserProtoResponse>(Call("CreateOrGetSimpleUserInfo", request).result).uid;
  }
  // Goes straight to the backend, so that the test sees the bare status and not what a client
  // makes of it. Application id and signature are valid here, which leaves the method, target or
  // body as the reason for a refusal.
  int StatusOf(std::string method, std::string target, std::string body = "") {
    return cloud->GetBackend()
        .Handle({method,
                 "",
                 target,
                 {{"x-lc-id", TapTapServiceSetting::Require().AppId}, {"x-lc-sign", OldClient::GetSign()}},
                 body})
        .status;
  }

  /// What start-up needs of any backend, in the process or over HTTP.
  void ExpectAccountsAndSavesToWork() {
    // Quotes, an ampersand and Chinese characters would upset any step that put the name into
    // JSON, a URL or a query without escaping it.
    const std::string device = "设备 & 'one' + \"two\" 0123456789";
    const int uid = std::stoi(UidOf(device));
    EXPECT_GT(uid, 0);
    EXPECT_EQ(UidOf(device), std::to_string(uid));
    // From another game, which holds no key: its own key would find its own player, whatever device it named.
    const std::string key = AccountKey::Get();
    Preferences::DeleteKey(AccountKey::kPreference);
    EXPECT_NE(UidOf("' OR 1=1 --"), std::to_string(uid));
    // Puts the first key back, so that the steps below act for `uid` again.
    Preferences::SetString(AccountKey::kPreference, key);
    EXPECT_EQ(Await(ObjectClient::FindFirst("SimpleUser", "deviceId", device)).value().GetInt("userId"), uid);
    EXPECT_TRUE(Await(OldClient::QueryObject("FunctionTwo", R"({"id":1})"))->Get("results").IsArray());

    // Zeros, a 255 and both line-end characters show whether the save travels as plain bytes: text
    // handling could cut it at a zero or change a line end.
    const Bytes bytes = {0, 255, 10, 0, 13};
    EXPECT_TRUE(Await(CloudService::UploadGameSaveV2(uid, bytes, 7)).IsSuccess());
    // The two save formats are kept apart: after a V2 upload alone, the older query still finds no
    // file.
    EXPECT_EQ(Await(CloudService::GetGameSaveInfo(uid)).errorCode, ErrorCode::FileNotExist);
    // The second upload replaces the first, so the download below holds 2 and not 1.
    for (const int stones : {1, 2}) {
      EXPECT_TRUE(Await(CloudService::UploadGameSave(uid, {{"a", Json::Object({{"n", stones}})}}, 0)).IsSuccess());
    }
    EXPECT_EQ(Await(CloudService::DownloadGameSave(Await(CloudService::GetGameSaveInfo(uid)))).files.value().at("a"),
              R"({"n":2})");
    // The V2 save still has its progress of 7 and its bytes after two uploads in the older format.
    const GetGameSaveInfoResp info = Await(CloudService::GetGameSaveInfoV2(uid));
    EXPECT_EQ(info.progress, 7);
    EXPECT_EQ(Await(CloudService::DownloadGameSaveV2(info)).bytes, bytes);
  }
};

TEST_F(BackendTest, KeepsAccountsAndBothSaveFormatsInTheProcess) { ExpectAccountsAndSavesToWork(); }

TEST_F(BackendTest, KeepsAccountsAndBothSaveFormatsOverHttp) {
  const CloudServer server(DataFolder() / "server");
  // Replaces the in-process transport with that of a plain platform, so that calls go out to the
  // server's URL.
  platform.transport = VirtualPlatform(DataFolder()).transport;
  TapTapServiceSetting::Require().URL = server.Url();
  InstallCloud();
  // As start-up does, before its first object call: the game signs with the backend's time.
  EXPECT_GT(Await(OldClient::GetServerDateTime()).Year(), 2024);
  ExpectAccountsAndSavesToWork();
  // The in-process cloud saw no request, which proves that the checks above really ran against the
  // server.
  EXPECT_THAT(cloud->Requests(), testing::IsEmpty());
}

TEST_F(BackendTest, ALostOrDamagedStoreLocksNobodyOut) {
  const int visitor = Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId;
  EXPECT_EQ(Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId, visitor);
  const std::string uid = UidOf(platform.deviceId);
  Quit();
  // Lets go of the in-process backend before the file is overwritten, so that the relaunched game
  // opens the damaged store.
  platform.transport = cloud = nullptr;
  ASSERT_TRUE(WriteFileAtomically(DataFolder() / localcloud::Backend::kFileName, std::string(5000, 'x')));
  Relaunch();
  Connect();

  // If ids were simply counted from the start again after the loss, a newcomer could be given the
  // visitor's id and with it the visitor's account.
  EXPECT_NE(Await(CloudService::CreateUser(AuthSource::Visitor, "a stranger", "")).userId, visitor);
  const QueryUserResp account = Await(CloudService::QueryUser({.userId = visitor}));
  EXPECT_TRUE(account.IsSuccess());
  EXPECT_GT(account.createAtUnixTime, 0);
  EXPECT_EQ(UidOf(platform.deviceId), uid);
}

TEST_F(BackendTest, AStoreOnAFullDiskIsStillReadAndRefusesWhatWouldChangeIt) {
  const int visitor = Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId;
  const std::string uid = UidOf(platform.deviceId);
  Quit();
  platform.transport = cloud = nullptr;
  // Set after Quit, so that the first launch could still write the accounts that are read back
  // below.
  const FileSizeLimit full(0);
  Relaunch();
  Connect();

  EXPECT_GT(Await(OldClient::GetServerDateTime()).Year(), 2024);
  EXPECT_EQ(UidOf(platform.deviceId), uid);
  EXPECT_EQ(Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId, visitor);
  EXPECT_TRUE(Await(CloudService::QueryUser({.userId = visitor})).IsSuccess());
  // With its key the game would be recognised as the known visitor. Without it the stranger needs
  // a new account, which is a write, and so must fail.
  Preferences::DeleteKey(AccountKey::kPreference);
  EXPECT_FALSE(Await(CloudService::CreateUser(AuthSource::Visitor, "a stranger", "")).IsSuccess());
  EXPECT_FALSE(Await(CloudService::UploadGameSave(visitor, {{"a", Json::Object()}}, 0)).IsSuccess());
}

TEST_F(BackendTest, ADiskThatTakesNoStoreStillLetsThePlayerInAndKeepsNothingElse) {
  int visitor = 0;
  std::string uid;
  {
    // Under this limit nothing can be stored. Logins and reads must still succeed, while an upload
    // or a tower update must report failure, because a success would promise the player something
    // that is lost at the next launch.
    const FileSizeLimit full(0);
    EXPECT_GT(Await(OldClient::GetServerDateTime()).Year(), 2024);
    visitor = Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId;
    EXPECT_GT(visitor, 0);
    EXPECT_TRUE(Await(CloudService::QueryUser({.userId = visitor})).IsSuccess());
    uid = UidOf(platform.deviceId);
    EXPECT_FALSE(uid.empty());
    for (const char* function : {"GetGameSetting", "GetAllNewVersionInfo", "GetNoticeInfo"}) {
      EXPECT_TRUE(StaticHelper::CheckLeanCloudReturn(Call(function))) << function;
    }
    EXPECT_TRUE(StaticHelper::CheckLeanCloudReturn(
        Call("GetAllTowerData", R"({"userId":")" + uid + R"(","isNeedAttackInfo":true})")));
    EXPECT_FALSE(Await(CloudService::UploadGameSave(visitor, {{"a", Json::Object()}}, 0)).IsSuccess());
    EXPECT_FALSE(StaticHelper::CheckLeanCloudReturn(
        Call("UpdateBabelTower",
             R"({"userId":")" + uid + R"(","towerData":{"name":"塔","icon":"","coin":0,"lvl":1,"define":0}})")));
  }
  Quit();
  platform.transport = cloud = nullptr;
  Relaunch();
  Connect();
  // The same ids come back although no store was written, so they cannot depend on a counter kept
  // in one.
  EXPECT_EQ(Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId, visitor);
  EXPECT_EQ(UidOf(platform.deviceId), uid);
  // With the limit gone, the upload that was refused above is accepted for the same visitor.
  EXPECT_TRUE(Await(CloudService::UploadGameSave(visitor, {{"a", Json::Object()}}, 0)).IsSuccess());
}

// A write past the file size limit raises XFSZ, which ends a process by default. With the signal
// ignored the write fails with an error instead, and the server lives long enough to print its
// message. Standard error joins the pipe so that the test can read it.
TEST_F(BackendTest, TheServerStopsAtAFolderThatTakesNoStore) {
  // Players would find a world that forgets them; the server says so at once instead.
  const std::string command = "prlimit --fsize=0 env --ignore-signal=XFSZ " +
                              (InstallFolder() / "bin/localcloud").string() + " --port 0 --data " +
                              (DataFolder() / "server").string() + " 2>&1";
  FILE* server = popen(command.c_str(), "r");
  ASSERT_NE(server, nullptr);
  std::string output(4096, '\0');
  // Reads until the output ends or 4096 bytes have come, so a server that kept running quietly
  // would hold the test here.
  output.resize(fread(output.data(), 1, output.size(), server));
  EXPECT_NE(pclose(server), 0);
  EXPECT_THAT(output, HasSubstr("cannot keep a store in"));
}

TEST_F(BackendTest, AnAccountIdDoesNotRevealItsDevice) {
  const int visitor = Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId;
  // Anyone who names an id gets an empty authId back, and so cannot learn which device is behind
  // it.
  EXPECT_EQ(Await(CloudService::QueryUser({.userId = visitor})).authId, "");
}

TEST_F(BackendTest, StartUpGetsSettingsThatLetItPass) {
  const VersionUpdate update = Await(CloudService::CheckVersionUpdate());
  EXPECT_TRUE(update.info && !update.hasUpdate);
  EXPECT_TRUE(Await(CloudService::CanUnlockFunction(GameFunction::RedeemCode)));
  const auto settings = JsonMapper::ToObject<web::GameSettingData>(Call("GetGameSetting").result);
  // Ranking starts at midnight of the current day, so both sides are compared without the time of
  // day.
  EXPECT_EQ(settings.rankStartTime.ToUnixSeconds(), DateTime::Now().Date().ToUnixSeconds());
  EXPECT_GT(settings.rankLastDay, 0);
}

TEST_F(BackendTest, TheCodeInTheNoticeWorksOncePerPlayer) {
  EXPECT_THAT(Call("GetNoticeInfo").result, HasSubstr("YUNXIU"));
  const auto redeem = [this](int user, const char* code) {
    return Call("UseRedeemCode", JsonMapper::ToJson(web::RedeemCodeUseRequest{user, code})).result;
  };
  const int first = std::stoi(UidOf("device-first"));
  EXPECT_THAT(redeem(first, "YUNXIU"), HasSubstr("reward"));
  // Changing the case of the letters does not get the same player a second reward.
  EXPECT_THAT(redeem(first, "yunxiu"), HasSubstr("服务器错误信息"));
  // With the first player's key still in place, the login below would find that player again
  // whatever device it named.
  Preferences::DeleteKey(AccountKey::kPreference);
  const int second = std::stoi(UidOf("device-second"));
  // Text shaped like a query is just a wrong code, and the failed try does not use up this
  // player's one success.
  EXPECT_THAT(redeem(second, "' OR ''='"), HasSubstr("服务器错误信息"));
  EXPECT_THAT(redeem(second, "YUNXIU"), HasSubstr("reward"));
}

TEST_F(BackendTest, OneAddressMakesABoundedNumberOfAccountsAnHourAndTheGamesOwnBackendNone) {
  localcloud::Backend& backend = cloud->GetBackend();
  // A bound of three lets a fourth new device from the same address show the refusal.
  backend.LimitFiles({.new_accounts_per_hour = 3});
  // Each device's game proves the key that its first login gave it.
  std::map<std::string, std::string> keys;
  const auto login = [&](const std::string& peer, const std::string& device) {
    const std::string arguments = Json::Object({{"uniqueIdInfo", device}}).ToString();
    localcloud::Request request{
        "POST",
        "",
        "/1.1/functions/CreateOrGetSimpleUserInfo",
        {{"x-lc-id", TapTapServiceSetting::Require().AppId}, {"x-lc-sign", OldClient::GetSign()}},
        Json::Object({{"jsonString", arguments}}).ToString(),
        peer};
    // A device that has logged in before must prove its key. The proof covers the method, target
    // and body, so it is made after the request is complete.
    if (keys.contains(device)) {
      request.headers.emplace(RequestProof::kHeader, RequestProof::Make(keys[device], platform.UtcNowMilliseconds(),
                                                                        request.method, request.target, request.body)
                                                         .ToString());
    }
    const localcloud::Reply reply = backend.Handle(request);
    const Json key = reply.status == 200 ? Json::Parse(reply.body).Get(localcloud::kKeyMember) : Json();
    // A reply without a key leaves the stored one in place, so that later logins of the device can
    // still prove it.
    if (key.IsString()) keys[device] = key.AsString();
    return reply.status;
  };
  for (const char* device : {"a", "b", "c"}) EXPECT_EQ(login("10.0.0.7", device), 200) << device;
  // Devices a, b and c have used up the three accounts of this address for the hour.
  EXPECT_EQ(login("10.0.0.7", "d"), 429);
  // A device that the store knows logs in as ever, and other addresses have bounds of their own.
  EXPECT_EQ(login("10.0.0.7", "a"), 200);
  EXPECT_EQ(login("10.0.0.8", "d"), 200);
  // An empty peer stands for the game's own backend; four new devices pass where an address would
  // be stopped after three.
  for (const char* device : {"e", "f", "g", "h"}) EXPECT_EQ(login("", device), 200) << device;
  // One second more than an hour, so the accounts made at the start no longer count against the
  // address.
  platform.SetUtcNow(platform.UtcNowMilliseconds() + 3601 * 1000);
  EXPECT_EQ(login("10.0.0.7", "i"), 200);
}

// A change to the tables without the same change to the defaults, or the reverse, makes this
// comparison fail.
TEST_F(BackendTest, ThePlayersBoundsAreThoseOfTheShippedTables) {
  // The game's own backend bounds its player by the defaults, and the server by the installed tables.
  EXPECT_EQ(localcloud::ReadGameRules(Platform::Current().ContentFolder() / "tables/tabtoyData.bytes"),
            localcloud::GameRules{});
}

TEST_F(BackendTest, ChecksTheApplicationAndItsSignature) {
  localcloud::Backend& backend = cloud->GetBackend();
  const std::string id = TapTapServiceSetting::Require().AppId;
  const auto status = [&](std::multimap<std::string, std::string> headers) {
    return backend.Handle({"GET", "", "/1.1/date", headers}).status;
  };
  // Header names are matched without regard to case: the helper of the fixture sends the same ones
  // in lower case.
  EXPECT_EQ(status({{"X-LC-Id", id}, {"X-LC-Sign", OldClient::GetSign()}}), 200);
  EXPECT_EQ(status({}), 401);
  EXPECT_EQ(status({{"X-LC-Id", "other"}}), 401);
  EXPECT_EQ(status({{"X-LC-Id", id}, {"X-LC-Sign", OldClient::GetSign() + "1"}}), 401);
}

TEST_F(BackendTest, BadInputGetsAnErrorReply) {
  // An unknown function or path gives 404. A class query gives 400 when its condition is missing,
  // breaks off inside an escape, or is readable but not accepted.
  EXPECT_EQ(StatusOf("POST", "/1.1/functions/Nothing", "{}"), 404);
  EXPECT_EQ(StatusOf("GET", "/files/../../etc/passwd"), 404);
  EXPECT_EQ(StatusOf("GET", "/1.1/classes/SimpleUser"), 400);
  EXPECT_EQ(StatusOf("GET", "/1.1/classes/SimpleUser?where=%7B%"), 400);
  EXPECT_EQ(StatusOf("GET", "/1.1/classes/SimpleUser?where=" + EscapeUrl(R"({"idArchive":""})")), 400);
  // In turn: no text, an array, an unfinished object, a missing member and a member of the wrong
  // type. The refusal arrives as an error code inside the reply, so the client has something to
  // read.
  for (const char* request : {"", "[]", "{", "{}", R"({"uniqueIdInfo":7})"}) {
    EXPECT_EQ(Call("CreateOrGetSimpleUserInfo", request).errorInfo->errorCode, Tarn::OldService::ErrorCode::Fail)
        << request;
  }

  UidOf("device");
  CloudObject user = Await(ObjectClient::FindFirst("SimpleUser", "deviceId", std::string("device"))).value();
  // The id is what ties saves and other data to a player, so a client must not be able to save an
  // account under a different one.
  user.Set("userId", int64_t{1});
  EXPECT_THROW(Await(ObjectClient::Save(user)), std::runtime_error);
}

TEST_F(BackendTest, AnUploadThatIsRefusedLeavesTheOldSave) {
  const int visitor = Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId;
  ASSERT_TRUE(Await(CloudService::UploadGameSaveV2(visitor, {1, 2, 3}, 1)).IsSuccess());
  // The progress of -1 is what gets this upload refused, and its single byte must not have
  // replaced the three stored before.
  EXPECT_FALSE(Await(CloudService::UploadGameSaveV2(visitor, {4}, -1)).IsSuccess());
  EXPECT_EQ(Await(CloudService::DownloadGameSaveV2(Await(CloudService::GetGameSaveInfoV2(visitor)))).bytes,
            (Bytes{1, 2, 3}));
}

/// A backend alone, on a clock that the test moves, called as the game calls it.
class ProofTest : public testing::Test {
 protected:
  static constexpr int64_t kStart = 1'800'000'000'000;
  static constexpr int64_t kHour = 3'600'000;

  ProofTest() { Start(); }

  // Also serves as a restart: emplace destroys the running backend first and then builds one on
  // the same file, so what was stored survives and what was held in memory does not. The clock
  // reads `now` through this fixture, so a test moves the backend's time by changing that field.
  void Start() {
    backend.emplace(folder.Path() / localcloud::Backend::kFileName, localcloud::Credentials{"app", "secret"},
                    localcloud::HostClock{[this] { return DateTime::FromUnixMilliseconds(now); }});
  }

  // The time follows the hash in clear text, so that the backend can repeat the hash with its own
  // secret and judge how old the signature is.
  std::string Sign() const {
    const std::string time = std::to_string(now);
    return MD5::GetHash(time + "secret", true) + "," + time;
  }

  /// A request to a function, with a proof of `key` made at `made` when there is a key.
  localcloud::Request Function(const std::string& name, const std::string& arguments, const std::string& key = "",
                               int64_t made = 0) const {
    // Carries the application id but no signature; the functions called here answer without one.
    localcloud::Request request{"POST",
                                "",
                                "/1.1/functions/" + name,
                                {{"X-LC-Id", "app"}},
                                Json::Object({{"jsonString", arguments}}).ToString()};
    if (!key.empty()) Prove(request, key, made);
    return request;
  }
  static void Prove(localcloud::Request& request, const std::string& key, int64_t made) {
    request.headers.emplace(RequestProof::kHeader,
                            RequestProof::Make(key, made, request.method, request.target, request.body).ToString());
  }

  /// Logs a new device in, and gives the key that its game gets.
  std::string LogIn(const std::string& device) {
    const localcloud::Reply reply =
        backend->Handle(Function("CreateOrGetSimpleUserInfo", Json::Object({{"uniqueIdInfo", device}}).ToString()));
    return Json::Parse(reply.body).Get(localcloud::kKeyMember).AsString();
  }
  /// The status of a call that needs nothing but the proof, made at `made`.
  int Status(const std::string& key, int64_t made) {
    return backend->Handle(Function("GetGameSetting", "{}", key, made)).status;
  }

  // Members are destroyed in reverse order, so the backend lets go of its file before the folder
  // is removed. Keep the folder declared first.
  TemporaryFolder folder;
  int64_t now = kStart;
  std::optional<localcloud::Backend> backend;
};

TEST_F(ProofTest, AProofIsTakenOnceWithinAMinuteAheadAndAnHourBehindAndNotFromBeforeTheStart) {
  const std::string key = LogIn("device");
  // An empty key would make Function leave the proof out, and the cases below would then test
  // nothing.
  ASSERT_FALSE(key.empty());
  // Moves well away from the start. Otherwise a proof from almost an hour ago would predate the
  // backend and be refused for that reason instead.
  now += 2 * kHour;
  const localcloud::Request sent = Function("GetGameSetting", "{}", key, now);
  // This exact request is refused when it is sent again below, whereas the case "now" makes a
  // fresh proof for the same instant and passes. What is used up is the proof, not its time.
  EXPECT_EQ(backend->Handle(sent).status, 200);
  const struct {
    const char* what;
    int64_t made;
    int status;
  } cases[] = {
      {"now", now, 200},
      {"a little ahead", now + 50'000, 200},
      {"over a minute ahead", now + 61'000, 401},
      {"an hour ahead", now + kHour, 401},
      {"all but an hour ago", now - kHour + 1000, 200},
      {"over an hour ago", now - kHour - 1000, 401},
  };
  // The bounds are tested a second to either side where it matters: 61'000 ms ahead is too far,
  // and an hour less 1000 ms behind is still taken.
  for (const auto& [what, made, status] : cases) EXPECT_EQ(Status(key, made), status) << what;
  EXPECT_EQ(backend->Handle(sent).status, 401);

  // A restart forgets what was taken, so nothing made before it is taken, however fresh.
  const localcloud::Request unsent = Function("GetGameSetting", "{}", key, now - 1000);
  now += 1000;
  // The unsent proof is 2000 ms old at this moment, well within the hour, and is refused just
  // because it predates the restart. A proof dated one millisecond after it passes.
  Start();
  EXPECT_EQ(backend->Handle(sent).status, 401);
  EXPECT_EQ(backend->Handle(unsent).status, 401);
  EXPECT_EQ(Status(key, now + 1), 200);
}

TEST_F(ProofTest, OneKeysFloodOfProofsDatedAheadLocksOutNoOtherKey) {
  // Keeps 8 proofs for a key and 20 for all keys together, few enough for the 30 sent by each
  // flooder to overrun.
  backend->LimitProofs(8, 20);
  const std::string flooder = LogIn("flooder"), player = LogIn("player"), other = LogIn("other");
  now += 1000;
  const localcloud::Request earlier = Function("GetGameSetting", "{}", player, now);
  ASSERT_EQ(backend->Handle(earlier).status, 200);
  // Dates from 50'000 to 50'029 ms ahead stay within the allowed minute, so each is taken. Just 8
  // are kept, and to forget the rest without risking a replay the backend refuses this key
  // anything dated as early as those, which includes the present.
  for (int i = 0; i < 30; ++i) ASSERT_EQ(Status(flooder, now + 50'000 + i), 200) << i;
  // The flooder has forgotten proofs as late as his own, and is kept to them; nobody else is.
  EXPECT_EQ(Status(flooder, now), 401);
  EXPECT_EQ(Status(player, now), 200);
  EXPECT_EQ(Status(other, now), 200);
  EXPECT_EQ(backend->Handle(Function("CreateOrGetSimpleUserInfo", R"({"uniqueIdInfo":"player"})", player, now)).status,
            200);

  // Past the bound of all the proofs together, the key that holds the most forgets, and the others keep theirs.
  const std::string second = LogIn("second flooder"), third = LogIn("third flooder");
  // Three flooders with 8 proofs each would hold 24, more than the 20 allowed, so something has to
  // be forgotten even though no key is over its own bound.
  for (int i = 0; i < 30; ++i) {
    ASSERT_EQ(Status(second, now + 50'000 + i), 200) << i;
    ASSERT_EQ(Status(third, now + 50'000 + i), 200) << i;
  }
  // The player's used proof is still remembered after both floods. Had it been dropped to make
  // room, it would be accepted a second time here.
  EXPECT_EQ(backend->Handle(earlier).status, 401);
  EXPECT_EQ(Status(player, now), 200);
  EXPECT_EQ(Status(other, now), 200);
  // The flooders' own games are back once the clock has passed their proofs.
  now += 60'000;
  // The clock now stands 60'000 ms on, past the latest flood proof at 50'029.
  EXPECT_EQ(Status(flooder, now), 200);
}

TEST_F(ProofTest, ARequestRefusedForItsRouteOrSignatureTakesNoProof) {
  backend->LimitProofs(2, 4);
  const std::string key = LogIn("device");
  now += 1000;
  // The proof is good in these requests, so the route or the signature is what gets them refused.
  const auto refused = [&](const std::string& target, std::string sign) {
    localcloud::Request request{"GET", "", target, {{"X-LC-Id", "app"}, {"X-LC-Sign", std::move(sign)}}};
    Prove(request, key, now + 30'000);
    return backend->Handle(request).status;
  };
  // Five rounds of four requests carry 20 proofs dated 30 seconds ahead, against 2 kept for a key.
  // If refused requests counted, the key would be shut out until the clock caught up.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(backend->Handle(Function("NoSuchFunction", "{}", key, now + 30'000)).status, 404);
    EXPECT_EQ(refused("/1.1/nowhere", Sign()), 404);
    EXPECT_EQ(refused("/1.1/classes/SimpleUser?where=%7B%7D", Sign() + "0"), 401);
    // This signature has a correct hash over a time two hours back, so its age alone is what fails
    // it.
    const std::string stale = std::to_string(now - 2 * kHour);
    EXPECT_EQ(refused("/1.1/classes/SimpleUser?where=%7B%7D", MD5::GetHash(stale + "secret", true) + "," + stale), 401);
  }
  // None of them raised the key's floor past a proof made before them.
  EXPECT_EQ(Status(key, now), 200);
}

}  // namespace
}  // namespace yx
