/*
 * Answers web requests by calling a backend in the same process: each request is recast as the
 * backend's call and its reply as a web response.
 */
#include "localcloud/local_transport.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace yx::localcloud {

std::shared_ptr<Backend> LocalTransport::MakeDeviceBackend(Credentials credentials) {
  const std::filesystem::path folder = Platform::Current().DataFolder();
  World world;
  try {
    // When this throws, the assignment never happens and `world` stays default-made.
    world = ReadWorld(folder);
  } catch (const WorldError& error) {
    // The game has no one to tell but its log; it plays on as a world without the file.
    Log::Error(std::string("The world's settings are not used: ") + error.what());
  }
  // The time is passed as a function, the local offset as its value at this moment.
  return std::make_shared<Backend>(folder / Backend::kFileName, std::move(credentials),
                                   HostClock{&DateTime::UtcNow, Time::LocalOffsetSeconds()}, std::move(world));
}

// Nothing is awaited, so the backend's work runs to its end within this coroutine.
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
