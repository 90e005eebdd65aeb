// Both ends of the cloud protocols: the backend's handler, and the clients that read its replies.

#include "cloud/client/new_client.h"
#include "cloud/client/old_client.h"
#include "cloud/protocol/web_game_records.h"
#include "cloud/protocol/web_tower_records.h"
#include "cloud/service/cloud_service.h"
#include "framework/services/security/digests.h"
#include "fuzz/targets.h"
#include "kits/object_client/object_client.h"
#include "localcloud/local_transport.h"

namespace yx::fuzz {
namespace {

using localcloud::LocalTransport;

// The most frames that Finish runs for one task before it counts as stuck.
constexpr int kPatienceFrames = 600;
constexpr int kInternalError = 500;

// Cuts the head off and moves `text` past the separator: "GET /x" at a space gives "GET" and
// leaves "/x". Without a separator the head is the whole text, and the min keeps remove_prefix
// within bounds, so `text` ends up empty and loops over it finish.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

/// Requests, one to a line, as "METHOD target body". The method CALL wraps a cloud function's arguments.
std::vector<std::string> BackendSeeds() {
  // `tower` and `sect` are bare members without outer braces, so they can be joined with others
  // into larger objects. `attack` starts with a comma and closes the object it is appended to.
  const std::string tower = R"("userId":"1","towerData":{"name":"a","icon":"b","coin":5,"lvl":1,"define":0})";
  const std::string sect = R"("id":1,"replaceID":-1,"fixedData":{"a":1},"state":1,"lastAttackedTime":0)";
  const std::string side = "{" + tower + R"(,"menpaiId":1,"newState":2,"lastAttackedTime":9})";
  const std::string attack = R"(,"attackInfo":"{\"index\":1}"})";
  const std::string report = R"( {"origin":)" + side + R"(,"target":)" + side + attack;
  // Requests about towers and sects start with this line, since within one input each request sees
  // what the earlier ones stored.
  const std::string build = "CALL CreateBabelTower {" + tower + R"(,"addMenpai":{)" + sect + "}}\n";
  // The hash is computed from the same data that the request carries, so the two agree until the
  // fuzzer changes one of them.
  const std::string save =
      R"( {"userId":1,"data":"AAAA","progress":0,"hash":")" + MD5::GetHash("AAAA", false) + "\"}\n";
  return {
      "CALL CreateUser {\"authSource\":1,\"authId\":\"a\",\"channel\":0}\nCALL QueryUser {\"userId\":1}",
      "CALL CreateOrGetSimpleUserInfo {\"uniqueIdInfo\":\"d\"}\nGET /1.1/classes/SimpleUser?where={\"deviceId\":\"d\"}",
      "CALL GetVersion {}\nCALL GetAllFunction {}\nCALL GetAllNewVersionInfo {}\nCALL GetGameSetting {}\nGET /1.1/date",
      "CALL GetNoticeInfo {}\nCALL UseRedeemCode {\"userId\":1,\"code\":\"YUNXIU\"}",
      "CALL UploadGameSave" + save + "CALL GetGameSaveInfo {\"userId\":1}",
      "CALL UploadGameSaveV2" + save + "CALL GetGameSaveInfoV2 {\"userId\":1}",
      "POST /1.1/files/a%20b zip\nGET /files/1\nDELETE /1.1/files/1\nPUT /1.1/classes/SimpleUser/1 "
      "{\"timesArchive\":1}",
      build + "CALL GetAllTowerData {\"userId\":\"1\",\"isNeedAttackInfo\":true}\nCALL SeekMatchUser {\"count\":3}",
      build + "CALL UpdateBabelTower {" + tower + "}\nCALL AddOrReplaceMenpai {\"userId\":\"1\"," + sect + "}",
      build + "CALL ReportMenPaiBattleResult" + report,
      build + "CALL ReportRobResult" + report + "\nCALL ReportMenPaiDefineResult {" + tower + attack,
      build + R"(CALL ReportRobResult {"origin":{"userId":"2"},"target":{)" + tower +
          R"(},"eventData":"{\"coin\":3}"})" + "\nCALL UpdateBabelTower {" + tower + "}",
      "CALL SetUserOnLine {" + tower + "}\nCALL UpLoadAllMenpaiState {" + tower + ",\"menpaiDataList\":[{" + sect +
          "}]}",
      "CALL UpLoadEnterRankData {" + tower + ",\"menpaiTotalForce\":7}\nCALL GetForceRankData {" + tower +
          ",\"count\":5}\nCALL GetTimeRankData {" + tower + ",\"count\":5}",
      "CALL UpLoadEnterRankData {" + tower + ",\"menpaiTotalForce\":7,\"cycle\":0}\nCALL GetTimeRankData {" + tower +
          ",\"count\":5,\"cycle\":0}\nGET /1.1/classes/FunctionTwo?where={\"id\":1}",
  };
}

// Each call gets a new backend with its database in memory. State passes from one line to the next
// but not from one input to another, so an input can be replayed by itself.
std::vector<localcloud::Reply> Serve(std::string_view lines) {
  localcloud::Backend backend(":memory:", {"id", "key"}, {&DateTime::UtcNow});
  std::vector<localcloud::Reply> replies;
  while (!lines.empty()) {
    std::string_view line = TakeUntil(lines, '\n');
    // Members in a braced list are initialised in order, and the two TakeUntil calls rely on it:
    // the method comes off first, then the target, and what is left is the body, spaces included.
    localcloud::Request request{.method = std::string(TakeUntil(line, ' ')),
                                .target = std::string(TakeUntil(line, ' ')),
                                .headers = {{"X-LC-Id", "id"}},
                                .body = std::string(line)};
    // "CALL QueryUser {...}" becomes a POST to /1.1/functions/QueryUser. The arguments travel as a
    // string under "jsonString", so even broken JSON in them arrives inside a well-formed body and
    // is left to the function to judge.
    if (request.method == "CALL") {
      request.method = "POST";
      request.target.insert(0, "/1.1/functions/");
      request.body = Json::Object({{"jsonString", request.body}}).ToString();
    }
    replies.push_back(backend.Handle(request));
  }
  return replies;
}

void HandleRequests(std::string_view input) {
  for (const localcloud::Reply& reply : Serve(input)) {
    // Other error statuses are proper refusals. Only this one tells that a request got further
    // than it should have.
    Require(reply.status != kInternalError, "bad input is refused as such, not with " + reply.body);
    // Parsed just to see that it can be: an exception from here leaves the target and counts as a
    // finding.
    if (reply.content_type == "application/json") Json::Parse(reply.body);
  }
}

/// Gives every request the same answer.
struct Parrot : WebTransport {
  // The status is 200 whatever was asked, so clients take the body for a successful answer and go
  // on to read it.
  Task<WebResponse> Send(WebRequest) override { co_return WebResponse{.status = 200, .body = body}; }

  std::string body;
};

/// The backend's real replies, and the results inside them.
std::vector<std::string> ReplySeeds() {
  std::vector<std::string> seeds;
  for (const std::string& requests : BackendSeeds()) {
    for (const localcloud::Reply& reply : Serve(requests)) {
      const Json body = Json::Parse(reply.body);
      // A cloud function's answer is text held as a string under "result". It is taken out here
      // because ReadReply wraps its input that way again; other replies are kept whole.
      seeds.push_back(body.Contains("result") ? body.Get("result").AsString() : reply.body);
    }
  }
  return seeds;
}

// Tries the same text as each of the types in turn and drops the results. A type that does not fit
// gives an empty optional, which is no finding.
template <class... Records>
void ReadAsEach(std::string_view json) {
  (JsonMapper::TryToObject<Records>(json), ...);
}

/// None of these calls may throw, whatever the reply.
Task<> CallFunctions() {
  co_await CloudService::CreateUser(AuthSource::Visitor, "", "");
  co_await CloudService::QueryUser({.userId = 1});
  co_await CloudService::CheckVersionUpdate();
  co_await CloudService::CanUnlockFunction(GameFunction::RedeemCode, false, /*forceUpdate=*/true);
  co_await CloudService::GetNotice();
  CloudService::ParseRedeemRewards(co_await CloudService::ApplyRedeemCode(1, "code", {}));
  const GetGameSaveInfoResp save = co_await CloudService::GetGameSaveInfo(1);
  // Any other address would be fetched from the real network.
  if (save.url.starts_with(LocalTransport::kAddress)) co_await CloudService::DownloadGameSave(save);
  // The value() below throws if this call came back with nothing, so a missing answer counts as a
  // finding too.
  const std::optional<ResponseInfo> older = co_await Tarn::OldService::TapTapService::Call("GetAllTowerData", "{}");
  ReadAsEach<web::GetAllTowerDataResponse, web::TowerSeekMatchResponse, web::GetRankResponse, web::GameSettingData,
             web::SimpleUserProtoResponse, web::GetAllNewVersionInfoResponse, web::NoticeProtoResponse,
             web::RedeemCodeUseResponse>(older.value().result);
}

/// These refuse a reply by throwing.
Task<> AskForObjects() {
  try {
    co_await Tarn::Service::TapTapService::GetServerUnixTime();
  } catch (const std::exception&) {
  }
  // A second try block, so that a refusal of the first call does not skip this one. Reading the
  // field belongs inside it, as a record may arrive without a usable number there.
  try {
    for (const CloudObject& user : co_await ObjectClient::FindAll("SimpleUser", "deviceId", "d")) user.GetInt("userId");
  } catch (const std::exception&) {
  }
}

// Tasks move on only while frames run, so this drives the engine until the task is done or the
// limit is reached. Result comes last because only a finished task has one.
void Finish(Task<> task) {
  for (int frame = 0; frame < kPatienceFrames && !task.IsDone(); ++frame) RunFrame();
  Require(task.IsDone(), "an answered call ends");
  task.Result();
}

void ReadReply(std::string_view input) {
  // Set up once, on the first input: the route and the client's settings stay for the whole
  // process, and later inputs change only the body that is sent back.
  static const std::shared_ptr<Parrot> server = [] {
    const auto parrot = std::make_shared<Parrot>();
    Web::Route(std::string(LocalTransport::kAddress), parrot);
    ObjectClient::Initialize(std::string(LocalTransport::kAddress),
                             [](WebRequest& request) { request.headers = {{"X-LC-Id", "id"}}; });
    return parrot;
  }();
  // The object client gets the input as the raw body. Finish has to return before the body is
  // replaced, or a request still under way could receive the reply meant for the next round.
  server->body = input;
  Finish(AskForObjects());
  // Cloud functions expect their answer as a string under "result". Wrapping it here keeps the
  // envelope valid, so the changes made by the fuzzer reach the readers of the records inside.
  server->body = Json::Object({{"result", std::string(input)}}).ToString();
  Finish(CallFunctions());
}

}  // namespace

const Target kBackend{BackendSeeds, HandleRequests};
const Target kReplies{ReplySeeds, ReadReply};

}  // namespace yx::fuzz
