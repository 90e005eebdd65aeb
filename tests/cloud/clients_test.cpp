/*
 * Checks what the older client, the newer client and ObjectClient put on the wire, and what they
 * make of the replies. A test scripts an answer or a failure by part of a URL or by function name,
 * awaits a call, and then inspects the result or the recorded requests. Settings, the stored key
 * and the server time are global state that the tests set before calling. Version parsing and the
 * blocking helpers of StaticHelper are covered at the end.
 */
#include <algorithm>
#include <map>
#include <set>

#include "cloud/account/account_key.h"
#include "cloud/client/new_client.h"
#include "cloud/client/old_client.h"
#include "cloud/client/service_setting.h"
#include "cloud/protocol/account_records.h"
#include "cloud/protocol/web_game_records.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "framework/services/clock/time_util.h"
#include "framework/services/security/digests.h"
#include "framework/services/security/request_proof.h"
#include "game/model/static_helper.h"
#include "kits/object_client/object_client.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

using OldClient = Tarn::OldService::TapTapService;
using NewClient = Tarn::Service::TapTapService;
using OldCode = Tarn::OldService::ErrorCode;
using Tarn::Service::ErrorCode;
using ClientsTest = CloudTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(ClientsTest, RequestsHaveTheFormThatTheBackendExpects) {
  // The live and test values differ so that a URL or signature shows which set was used. With
  // production off, the older client still goes to the live address, while the newer one goes to
  // the test address.
  TapTapServiceSetting::Require() = {"id", "key", "http://live", "test-id", "test-key", "http://test", false};
  // One body serves all the calls below: the date calls read iso and the count query reads count.
  cloud->Answer("", R"({"count":4,"iso":"2024-05-01T08:00:00.500Z"})");
  const auto last = [this] { return cloud->Requests().back(); };
  const auto expect_signed = [&](const char* key, size_t digits) {
    // The signature is an MD5 in 32 hex digits, a comma and the time, so the time starts at index
    // 33.
    const std::string sign = last().headers.at(1).second, time = sign.substr(33);
    EXPECT_EQ(sign, MD5::GetHash(time + key) + "," + time);
    // Ten digits before any decimal point mean seconds and thirteen mean milliseconds, which is
    // where the two clients differ.
    EXPECT_EQ(time.substr(0, time.find('.')).size(), digits);
  };
  NewClient::EnableProductionEnv(false);

  Await(OldClient::Call("F", R"({"a":1})"));
  EXPECT_EQ(last().url, "http://live/1.1/functions/F");
  EXPECT_EQ(last().body, R"({"jsonString":"{\"a\":1}"})");
  // The whole header list is compared, so this also shows that the older client's function calls
  // carry no signature.
  EXPECT_EQ(last().headers, (WebHeaders{{"X-LC-Id", "id"}, {"X-LC-Prod", "0"}, {"Content-Type", "application/json"}}));
  // 08:00 UTC on that day is 1714550400. The older client is compared in whole seconds, while the
  // newer one must keep the half second as .5.
  EXPECT_EQ(Await(OldClient::GetServerDateTime()).ToUnixSeconds(), 1714550400);
  EXPECT_EQ(last().headers.size(), 2u);
  expect_signed("key", 10);

  EXPECT_EQ(Await(NewClient::GetServerUnixTime()), std::pair(true, 1714550400.5));
  expect_signed("test-key", 13);
  // The blank filter is left out of the URL, and a limit of 0 is sent as 1000.
  Await(NewClient::QueryObject("C", "", " ", "", 0));
  EXPECT_EQ(last().url, "http://test/1.1/classes/C?limit=1000&skip=0");
  EXPECT_EQ(Await(NewClient::QueryObjectCount("C", R"({"a":"&"})")), 4);
  // The ampersand inside the filter has to become %26, or it would start a new query parameter.
  EXPECT_EQ(last().url, "http://test/1.1/classes/C?limit=0&count=1&where=%7B%22a%22%3A%22%26%22%7D");
}

TEST_F(ClientsTest, ObjectCallsAreSignedAsTheRestClientsSignThem) {
  const TapTapServiceSetting& setting = TapTapServiceSetting::Require();
  const std::string device = "device-0123456789";
  // Creates the user record that the lookup below needs, since value() throws when nothing is
  // found.
  Await(OldClient::Call("CreateOrGetSimpleUserInfo", JsonMapper::ToJson(web::SimpleUserProtoRequest{device})));
  CloudObject user = Await(ObjectClient::FindFirst("SimpleUser", "deviceId", device)).value();
  user.Set("timesArchive", int64_t{1});
  Await(ObjectClient::Save(user));
  const std::filesystem::path zip = DataFolder() / "archive.zip";
  ASSERT_TRUE(WriteFileAtomically(zip, "PK"));
  const CloudFile file = Await(ObjectClient::UploadFile("archive.zip", zip, "application/zip"));
  Await(ObjectClient::DeleteFile(file));
  Await(ObjectClient::RunFunction("GetGameSetting", {{"jsonString", std::string("{}")}}));

  // Each pair picks one of the calls made above by method and by a part of its URL. The id in the
  // DELETE path comes from the upload's reply.
  const std::pair<std::string, std::string> calls[] = {{"GET", "/classes/SimpleUser?where="},
                                                       {"PUT", "/classes/SimpleUser/"},
                                                       {"POST", "/files/archive.zip"},
                                                       {"DELETE", "/files/" + file.objectId},
                                                       {"POST", "/functions/GetGameSetting"}};
  for (const auto& [method, path] : calls) {
    SCOPED_TRACE(method + " " + path);
    const std::vector<WebRequest> sent = cloud->Requests(method + " ");
    const auto call = std::ranges::find_if(
        sent, [&](const WebRequest& request) { return request.url.find(path) != std::string::npos; });
    ASSERT_NE(call, sent.end());
    std::map<std::string, std::string> headers(call->headers.begin(), call->headers.end());
    EXPECT_EQ(headers["X-LC-Id"], setting.AppId);
    EXPECT_EQ(headers["X-LC-Prod"], setting.EnableProduction ? "1" : "0");
    // A missing header reads as an empty string here, and substr(33) on that would throw. Limiting
    // the start lets the comparison below fail normally instead.
    const std::string sign = headers["X-LC-Sign"], time = sign.substr(std::min<size_t>(33, sign.size()));
    EXPECT_EQ(sign, MD5::GetHash(time + setting.AppKey) + "," + time);
    EXPECT_EQ(headers["Content-Type"], path.starts_with("/files/archive") ? "application/zip" : "application/json");
  }
}

TEST_F(ClientsTest, AGameWithAKeySendsAProofOfItForEachRequestAndNeverTheKey) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  Preferences::SetString(AccountKey::kPreference, key);
  // One call goes through the older client and one through ObjectClient, so both senders are held
  // to the same rule.
  Await(OldClient::Call("F", R"({"a":1})"));
  Await(ObjectClient::FindAll("SimpleUser", "deviceId", std::string("device-0123456789")));
  const std::vector<WebRequest> sent = cloud->Requests();
  ASSERT_EQ(sent.size(), 2u);
  std::set<std::string> nonces;
  for (const WebRequest& request : sent) {
    SCOPED_TRACE(request.method + " " + request.url);
    EXPECT_THAT(request.body, Not(HasSubstr(key)));
    // The projection compares header names, so the search returns the whole name and value pair.
    const auto proof = std::ranges::find(request.headers, RequestProof::kHeader, &WebHeaders::value_type::first);
    ASSERT_NE(proof, request.headers.end());
    for (const auto& header : request.headers) EXPECT_THAT(header.second, Not(HasSubstr(key)));
    const std::optional<RequestProof> read = RequestProof::Parse(proof->second);
    ASSERT_TRUE(read);
    // The proof is checked against the method, target and body of this very request, so one made
    // for another request would not match.
    EXPECT_TRUE(read->IsMadeWith(RequestProof::SecretOf(key), request.method, TargetOf(request.url), request.body));
    // Inserting into a set reports false for a value already there, so a nonce used twice fails.
    EXPECT_TRUE(nonces.insert(read->nonce).second);
  }
  // A game without a key, as of a hosted backend, sends none.
  Preferences::DeleteKey(AccountKey::kPreference);
  Await(OldClient::Call("F", "{}"));
  EXPECT_FALSE(std::ranges::any_of(cloud->Requests().back().headers,
                                   [](const auto& header) { return header.first == RequestProof::kHeader; }));
}

TEST_F(ClientsTest, EveryFailedFunctionCallBecomesACode) {
  // A backend that was reached and failed on its side is told apart from an outage.
  const auto expect_codes = [this](OldCode older_code = OldCode::Fail) {
    const auto older = Await(OldClient::Call("F", "{}"));
    EXPECT_EQ(older->errorInfo->errorCode, older_code);
    EXPECT_FALSE(StaticHelper::CheckLeanCloudReturn(older));
    const auto newer = Await(NewClient::CallFunc<CreateUserResp>("F", "{}"));
    EXPECT_EQ(newer.errorCode, ErrorCode::ClientException);
    EXPECT_NE(newer.errorMessage, "");
    EXPECT_EQ(JsonMapper::ToObject<ResponseBase>(Await(NewClient::CallFunc("F", "{}"))).errorCode,
              ErrorCode::ClientException);
    EXPECT_EQ(Await(OldClient::CallFunc<Tarn::OldService::Protocol::ResponseBase>("F", "{}"))->errorCode,
              Tarn::OldService::Protocol::ResponseCode::ServerException);
  };
  for (const Failure failure : kFailures) {
    cloud->Fail("", failure);
    // Only a status of 500 counts as a failure on the server's side for the older client. The
    // newer one reports ClientException for all of them.
    expect_codes(failure == Failure::Status500 ? OldCode::ServerException : OldCode::Fail);
    // The time calls have no field for an error code, so they throw instead.
    EXPECT_ANY_THROW(Await(OldClient::GetServerDateTime()));
    EXPECT_ANY_THROW(Await(NewClient::GetServerUnixTime()));
  }
  // These bodies are all valid JSON, but none holds a usable result: it is absent, null, empty or
  // the text "null".
  for (const char* body : {"{}", "[]", R"({"result":null})", R"({"result":""})", R"({"result":"null"})"}) {
    SCOPED_TRACE(body);
    cloud->Answer("", body);
    expect_codes();
  }
  cloud->AnswerFunction("F", R"({"result":"{}"})");
  EXPECT_EQ(Await(OldClient::Call("F", "{}"))->errorInfo->errorCode, OldCode::Fail);
  // An error code sent by the function itself comes through unchanged: 2003 arrives as
  // RedeemCodeNotExist.
  cloud->AnswerOlderFunction("F", "", 2003);
  EXPECT_EQ(Await(OldClient::Call("F", "{}"))->errorInfo->errorCode, OldCode::RedeemCodeNotExist);
}

TEST_F(ClientsTest, AnUnreadableDateIsAnswered) {
  // The request succeeds but its date cannot be parsed. The newer client returns false as the
  // first of its pair, and the older one falls back to the server time set below.
  cloud->Answer("/date", R"({"iso":"soon"})");
  EXPECT_FALSE(Await(NewClient::GetServerUnixTime()).first);
  TimeUtil::SetServerTime(5000);
  EXPECT_EQ(Await(OldClient::GetServerDateTime()).ToUnixSeconds(), 5000);
}

TEST_F(ClientsTest, NothingIsSentWithoutSettings) {
  TapTapServiceSetting::Require() = {};
  // The older calls answer with a null reply and a default date, while the newer ones give an
  // error code or throw. No request goes out in any of these cases.
  EXPECT_FALSE(Await(OldClient::Call("F", "{}")));
  EXPECT_EQ(Await(OldClient::GetServerDateTime()), DateTime());
  EXPECT_EQ(Await(NewClient::CallFunc<ResponseBase>("F", "{}")).errorCode, ErrorCode::ClientException);
  EXPECT_ANY_THROW(Await(NewClient::GetServerUnixTime()));
  EXPECT_TRUE(cloud->Requests().empty());
}

TEST_F(ClientsTest, VersionCodesHaveThreeNumericParts) {
  // The code is major * 10000 + minor * 100 + patch, so 1.10.0 gives 10000 + 1000 + 0 = 11000. A
  // part of 100 spills into the next: 1.0.100 gives 10100, as 1.1.0 would. Text without three
  // parts gives 0.
  for (const auto& [text, code] :
       {std::pair{"1.10.0", 11000}, {" 1.+2.3 ", 10203}, {"1.0.100", 10100}, {"2.0", 0}, {"", 0}}) {
    EXPECT_EQ(StaticHelper::ParseVersionCodeFromText(text), code) << text;
  }
  // Here there are three parts, but the middle one is empty and cannot be read as a number, which
  // throws instead of giving 0.
  EXPECT_THROW(StaticHelper::ParseVersionCodeFromText("1..3"), std::invalid_argument);
}

TEST_F(ClientsTest, CallsThroughTheKitAnswerByCodeAndReleaseTheBlock) {
  // Code 1000 returns the function's own text, 2005 returns an empty string and 2002 returns a
  // message that describes the error.
  for (const auto& [code, answer] : {std::pair{1000, "{}"}, {2005, ""}, {2002, "服务器错误信息：scripted"}}) {
    cloud->AnswerOlderFunction("F", "{}", code);
    Task<std::string> call = StaticHelper::CallLeanCloudFunc("F", "{}");
    // The block is already set before the task is awaited, so the call must start its work as soon
    // as it is created.
    EXPECT_TRUE(StaticHelper::isBlock);
    EXPECT_EQ(Await(std::move(call)), answer);
  }
  cloud->Fail("F");
  EXPECT_FALSE(Await(StaticHelper::CallLeanCloudFuncFull("F", "{}")));
  // A failed call has to lift the block as well, or the game would stay blocked.
  EXPECT_FALSE(StaticHelper::isBlock);

  cloud->Answer("classes/Function?", R"({"results":[{"id":3,"isEnabled":true}]})");
  EXPECT_TRUE(Await(StaticHelper::CanUnlockFunction(3)));
  // A row without isEnabled counts as disabled.
  cloud->Answer("classes/Function?", R"({"results":[{"id":3}]})");
  EXPECT_FALSE(Await(StaticHelper::CanUnlockFunction(3)));
}

}  // namespace
}  // namespace yx
