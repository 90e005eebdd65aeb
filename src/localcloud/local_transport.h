#pragma once

#include <memory>
#include <string_view>

#include "engine/web/web_request.h"
#include "localcloud/backend.h"

namespace yx::localcloud {

/// Hands the game's web requests to a backend inside the process, so that it plays with no server at all.
class LocalTransport : public WebTransport {
 public:
  /// The address that the cloud settings give to mean this route.
  static constexpr std::string_view kAddress = "local://cloud";

  explicit LocalTransport(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  /// A backend on the running engine's clock, with its store in the persistent data folder.
  static std::shared_ptr<Backend> MakeDeviceBackend(Credentials credentials);

  Task<WebResponse> Send(WebRequest request) override;

 private:
  std::shared_ptr<Backend> backend_;
};

}  // namespace yx::localcloud
