/*
 * Notes each request, then answers it from a list of rules or hands it to the local backend. The
 * methods that script an answer all end in Respond, which stores a rule; Send asks Reply, which
 * takes the first matching rule with uses left. Delays are kept in a list of their own. Heal
 * clears rules and delays but leaves the noted requests.
 */
#include "support/scripted_transport.h"

#include "cloud/client/service_setting.h"
#include "framework/core/json.h"

namespace yx {
namespace {

using localcloud::LocalTransport;

// The closing blank lets a match name a function without catching those whose names begin the same.
bool Matches(const WebRequest& request, std::string_view match) {
  return (request.method + " " + request.url + " ").find(match) != std::string::npos;
}

std::string FunctionMatch(const std::string& name) { return "/functions/" + name + " "; }

}  // namespace

std::shared_ptr<ScriptedTransport> ScriptedTransport::Install(std::shared_ptr<localcloud::Backend> backend) {
  const TapTapServiceSetting& setting = TapTapServiceSetting::Require();
  if (!backend) backend = LocalTransport::MakeDeviceBackend({setting.AppId, setting.AppKey});
  auto transport = std::make_shared<ScriptedTransport>(std::move(backend));
  // One character longer than start-up's own route, so it wins.
  Web::Route(std::string(LocalTransport::kAddress) + "/", transport);
  return transport;
}

void ScriptedTransport::Respond(std::string match, Responder responder, int times) {
  // In front, the newest rule is the first that Reply meets. Once its uses are spent, the older
  // rules behind it count again.
  rules_.insert(rules_.begin(), {std::move(match), std::move(responder), times});
}

void ScriptedTransport::Answer(std::string match, std::string body, int status, int times) {
  Respond(std::move(match), [=](const WebRequest&) { return WebResponse{.status = status, .body = body}; }, times);
}

void ScriptedTransport::AnswerFunction(const std::string& name, std::string_view result, int times) {
  Answer(FunctionMatch(name), Json::Object({{"result", result}}).ToString(), 200, times);
}

void ScriptedTransport::AnswerOlderFunction(const std::string& name, std::string_view record, int code, int times) {
  // The record is text inside the envelope, which AnswerFunction in turn puts as text inside the
  // outer "result".
  const Json status = Json::Object({{"errorCode", code}, {"errorInfo", "scripted"}});
  AnswerFunction(name, Json::Object({{"errorInfo", status}, {"result", record}}).ToString(), times);
}

void ScriptedTransport::Fail(std::string match, Failure failure, int times) {
  const auto responder = [this, failure](const WebRequest& request) -> WebResponse {
    if (failure == Failure::Status500) return {.status = 500, .body = R"({"code":500,"error":"scripted"})"};
    if (failure == Failure::Garbage) return {.status = 200, .body = "<html>\xff{\"result"};
    // The backend acts on the request, then its answer is dropped and the caller gets the same
    // error as without a connection.
    if (failure == Failure::LostReply) PassOn(request);
    return {.error = "no connection"};
  };
  Respond(std::move(match), responder, times);
}

void ScriptedTransport::FailAt(size_t passed, Failure failure) {
  // The failure goes in first so that the passing rule lands in front of it. With `passed` at 2,
  // two requests use up that rule, the third fails, and the fourth meets whatever was set before.
  // At 0 the passing rule is skipped at once.
  Fail("", failure, 1);
  Respond("", [this](const WebRequest& request) { return PassOn(request); }, static_cast<int>(passed));
}

void ScriptedTransport::Heal() {
  rules_.clear();
  delays_.clear();
}

std::vector<WebRequest> ScriptedTransport::Requests(std::string_view match) const {
  std::vector<WebRequest> found;
  std::ranges::copy_if(requests_, std::back_inserter(found),
                       [&](const auto& request) { return Matches(request, match); });
  return found;
}

std::vector<std::string> ScriptedTransport::Calls(const std::string& function) const {
  std::vector<std::string> records;
  for (const WebRequest& request : Requests(FunctionMatch(function))) {
    records.push_back(Json::Parse(request.body).Get("jsonString").AsString());
  }
  return records;
}

Task<WebResponse> ScriptedTransport::Send(WebRequest request) {
  requests_.push_back(request);
  // The reply is made before the delay, so the backend acts at once and only the answer is late.
  // Of several matching delays, the one given first counts.
  WebResponse response = Reply(request);
  const auto delay = std::ranges::find_if(delays_, [&](const auto& rule) { return Matches(request, rule.first); });
  if (delay != delays_.end()) co_await Delay(delay->second, Clock::Real);
  co_return response;
}

WebResponse ScriptedTransport::Reply(const WebRequest& request) {
  for (Rule& rule : rules_) {
    if (rule.times <= 0 || !Matches(request, rule.match)) continue;
    --rule.times;
    // Runs a copy, because a responder may call Respond or Heal, which would move or destroy the
    // stored one while it runs.
    return Responder(rule.responder)(request);
  }
  return PassOn(request);
}

WebResponse ScriptedTransport::PassOn(const WebRequest& request) {
  return LocalTransport(backend_).Send(request).Result();
}

}  // namespace yx
