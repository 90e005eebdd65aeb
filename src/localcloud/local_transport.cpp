#include "localcloud/local_transport.h"

#include "engine/platform/platform.h"

namespace yx::localcloud {

std::shared_ptr<Backend> LocalTransport::MakeDeviceBackend(Credentials credentials) {
  return std::make_shared<Backend>(Platform::Current().DataFolder() / Backend::kFileName, std::move(credentials),
                                   HostClock{&DateTime::UtcNow, Time::LocalOffsetSeconds()});
}

Task<WebResponse> LocalTransport::Send(WebRequest request) {
  if (!request.url.starts_with(kAddress)) co_return WebResponse{.error = "not an address of the local backend"};
  Reply reply = backend_->Handle({.method = std::move(request.method),
                                  .origin = std::string(kAddress),
                                  .target = request.url.substr(kAddress.size()),
                                  .headers = {request.headers.begin(), request.headers.end()},
                                  .body = std::move(request.body)});
  co_return WebResponse{reply.status, {{"Content-Type", reply.content_type}}, std::move(reply.body)};
}

}  // namespace yx::localcloud
