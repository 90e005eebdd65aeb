#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "localcloud/local_transport.h"

namespace yx {

/// Stands between the game and the local backend. It answers, fails or garbles the requests that a test chooses, passes
/// on the rest, and remembers them all. A `match` is any part of "METHOD url"; the rule given last wins.
///
///   auto cloud = ScriptedTransport::Install();
///   cloud->Fail("functions/GetGameSetting", ScriptedTransport::Failure::Status500, 1);
class ScriptedTransport : public WebTransport {
 public:
  enum class Failure {
    NoConnection,
    Status500,
    Garbage,    ///< Status 200 with a body that is not JSON.
    LostReply,  ///< The backend acts on the request, but its reply never arrives.
  };
  using Responder = std::function<WebResponse(const WebRequest&)>;

  static constexpr int kAlways = std::numeric_limits<int>::max();

  /// Takes over this launch's route to the local backend, whether start-up has set that up yet or not. Call it again
  /// after a relaunch. Without a `backend`, the one in the device's data folder is used.
  static std::shared_ptr<ScriptedTransport> Install(std::shared_ptr<localcloud::Backend> backend = nullptr);

  explicit ScriptedTransport(std::shared_ptr<localcloud::Backend> backend) : backend_(std::move(backend)) {}

  void Respond(std::string match, Responder responder, int times = kAlways);
  void Answer(std::string match, std::string body, int status = 200, int times = kAlways);
  /// Makes `result` the text of a cloud function's "result": for the newer protocol, its reply record.
  void AnswerFunction(const std::string& name, std::string_view result, int times = kAlways);
  /// Wraps `record` in the older protocol's envelope.
  void AnswerOlderFunction(const std::string& name, std::string_view record, int code = 1000, int times = kAlways);
  void Fail(std::string match, Failure failure = Failure::NoConnection, int times = kAlways);
  /// Fails the one request that comes after `passed` others.
  void FailAt(size_t passed, Failure failure);
  /// Holds the replies back for that long.
  void Slow(std::string match, double seconds) { delays_.emplace_back(std::move(match), seconds); }
  /// Forgets every rule and delay.
  void Heal();

  /// The matching requests so far, oldest first.
  std::vector<WebRequest> Requests(std::string_view match = "") const;
  /// The request records that a cloud function was called with, as JSON text.
  std::vector<std::string> Calls(const std::string& function) const;
  localcloud::Backend& GetBackend() { return *backend_; }

  Task<WebResponse> Send(WebRequest request) override;

 private:
  struct Rule {
    std::string match;
    Responder responder;
    int times;
  };

  WebResponse Reply(const WebRequest& request);
  WebResponse PassOn(const WebRequest& request);

  std::shared_ptr<localcloud::Backend> backend_;
  std::vector<Rule> rules_;
  std::vector<std::pair<std::string, double>> delays_;
  std::vector<WebRequest> requests_;
};

}  // namespace yx
