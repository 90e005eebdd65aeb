/*
 * Sends a request through the transport whose registered prefix fits its URL, or else through the
 * platform's own. Route fills one global table of transports, and Send reads it only after its
 * wait, so a route added in the meantime still counts.
 */
#include "engine/web/web_request.h"

#include <map>

#include "engine/core/global.h"
#include "engine/platform/platform.h"

namespace yx {
namespace {

struct Routes {
  /// Descending, so that a prefix comes after those that extend it.
  std::map<std::string, std::shared_ptr<WebTransport>, std::greater<>> byPrefix;
};

std::shared_ptr<WebTransport> RouteOf(const std::string& url) {
  for (const auto& [prefix, transport] : Global<Routes>().byPrefix) {
    if (url.starts_with(prefix)) return transport;
  }
  return nullptr;
}

}  // namespace

Task<WebResponse> Web::Send(WebRequest request) {
  co_await LaterThisFrame();
  Platform& platform = Platform::Current();
  if (platform.GetReachability() == Reachability::NotReachable)
    co_return WebResponse{.error = "the network is unreachable"};
  // The shared pointer is held until the answer comes, so replacing the route meanwhile does not
  // destroy a transport that is still sending.
  const std::shared_ptr<WebTransport> routed = RouteOf(request.url);
  co_return co_await (routed ? *routed : platform.Transport()).Send(std::move(request));
}

bool Web::HasRoutes() { return !Global<Routes>().byPrefix.empty(); }

void Web::Route(std::string prefix, std::shared_ptr<WebTransport> transport) {
  Global<Routes>().byPrefix[std::move(prefix)] = std::move(transport);
}

}  // namespace yx
