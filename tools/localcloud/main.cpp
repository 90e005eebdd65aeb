// Serves the local backend over HTTP, so that several players can share one world.

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "framework/core/json.h"
#include "localcloud/backend.h"

namespace yx::localcloud {
namespace {

constexpr const char* kUsage =
    "usage: localcloud [--port N] [--data DIR] [--host ADDRESS]\n"
    "  --port  8620 unless given; 0 picks a free one\n"
    "  --data  the folder of the store and of world.json; the current one unless given\n"
    "  --host  the address to listen on; 127.0.0.1 unless given\n";
constexpr size_t kMaxBodyBytes = 32 << 20;
constexpr int kMaxPort = 65535;

struct Options {
  int port = 8620;
  std::filesystem::path data = ".";
  std::string host = "127.0.0.1";
};

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  if (arguments.size() % 2 != 0) return std::nullopt;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& value = arguments[i + 1];
    if (arguments[i] == "--port") {
      options.port = TryParseInt(value).value_or(-1);
    } else if (arguments[i] == "--data") {
      options.data = value;
    } else if (arguments[i] == "--host") {
      options.host = value;
    } else {
      return std::nullopt;
    }
  }
  if (options.port < 0 || options.port > kMaxPort) return std::nullopt;
  return options;
}

/// The backend serves the game that it was built with.
Credentials ReadCredentials() {
  const std::filesystem::path file = InstallFolder() / "content/settings/TapTapServiceSetting.json";
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  const Json setting = Json::Parse(*text);
  return {setting.Get("AppId").AsString(), setting.Get("AppKey").AsString()};
}

HostClock SystemClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const auto utc_now = [] {
    using namespace std::chrono;
    return DateTime::FromUnixMilliseconds(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
  };
  return {utc_now, static_cast<int>(local.tm_gmtoff)};
}

void Serve(const Options& options) {
  Backend backend(options.data / Backend::kFileName, ReadCredentials(), SystemClock(), ReadWorld(options.data));
  // An unusable folder should stop the server now, not fail every request.
  if (backend.Store(); backend.IsScratch()) throw std::runtime_error("cannot keep a store in " + options.data.string());

  std::mutex one_at_a_time;
  const auto handle = [&](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(one_at_a_time);
    const Reply reply = backend.Handle({request.method,
                                        "http://" + request.get_header_value("Host"),
                                        request.target,
                                        {request.headers.begin(), request.headers.end()},
                                        request.body});
    response.status = reply.status;
    response.set_content(reply.body, reply.content_type);
  };
  httplib::Server server;
  server.set_payload_max_length(kMaxBodyBytes).set_tcp_nodelay(true);
  // An idle connection would hold one of the few worker threads.
  server.set_keep_alive_max_count(1);
  // The default options would let a second server share the port, and split the players between two worlds.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);

  int port = options.port;
  if (port == 0) {
    port = server.bind_to_any_port(options.host);
  } else if (!server.bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port < 0) throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
  std::printf("http://%s:%d\n", options.host.c_str(), port);
  std::fflush(stdout);
  server.listen_after_bind();
}

}  // namespace
}  // namespace yx::localcloud

int main(int argc, char** argv) {
  using namespace yx::localcloud;
  const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    Serve(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "localcloud: %s\n", error.what());
    return 1;
  }
}
