#pragma once

#include "engine/web/web_request.h"

namespace yx {

/// Carries HTTP and HTTPS requests over the real network, a little in every frame. Certificates are checked, and a
/// connection that carries nothing for a while is ended.
class CurlTransport : public WebTransport {
 public:
  /// In virtual time frames cost nothing, so they are held back to about their real length while a request is out.
  /// Otherwise the game's timeouts would pass before any server could answer.
  enum class Pace { NeverWait, HoldFrames };

  explicit CurlTransport(Pace pace = Pace::NeverWait, int deadAfterSeconds = 20)
      : pace_(pace), deadAfterSeconds_(deadAfterSeconds) {}

  Task<WebResponse> Send(WebRequest request) override;

 private:
  struct Session;
  class Transfer;

  Pace pace_;
  int deadAfterSeconds_;
  std::shared_ptr<Session> session_;
};

}  // namespace yx
