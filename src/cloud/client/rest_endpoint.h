#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/time/date_time.h"
#include "engine/web/web_request.h"
#include "framework/core/json_mapper.h"

namespace yx {

/// The backend was reached and failed on its own side (a status of 500 or above): neither the network nor the request
/// is at fault, and the player is told so.
class ServerFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The backend's REST interface as both clients speak it. Every operation throws on a failed request or an unreadable
/// reply. The endpoint itself is read only before an operation first waits, so a temporary one will do.
struct RestEndpoint {
  std::string url;
  std::string appId;
  std::string appKey;
  std::string environment;
  bool signsMilliseconds = false;

  std::string Sign() const;
  void SetSignedHeaders(WebRequest& request) const;

  /// Gives the text of the reply's "result", which is never empty or `null`.
  Task<std::string> CallFunction(const std::string& name, const std::string& json) const;
  /// A signed request to a path below the version prefix.
  Task<Json> SendSigned(std::string method, const std::string& path, std::string body = "") const;
  /// Nothing when the reply holds no readable date.
  Task<std::optional<DateTime>> ReadDate() const;
};

/// Fetches a file with a plain GET. `onFrame`, when given, hears the fraction received on each frame until it is over.
Task<WebResponse> DownloadFile(std::string url, std::function<void(float)> onFrame);

}  // namespace yx
