// Serves the local backend over HTTP, so that several players can share one world.

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "framework/core/json.h"
#include "http_server.h"
#include "localcloud/backend.h"

namespace yx::localcloud {
namespace {

constexpr const char* kUsage =
    "usage: localcloud [--port N] [--data DIR] [--host ADDRESS] [--player-files N] [--player-megabytes N]\n"
    "                  [--store-megabytes N] [--address-megabytes N] [--new-accounts-per-hour N]\n"
    "                  [--connections N] [--address-connections N] [--memory-megabytes N] [--slowest-kilobytes N]\n"
    "                  [--wait-seconds N]\n"
    "       localcloud [--data DIR] --new-key PLAYER\n"
    "  --port              8620 unless given; 0 picks a free one\n"
    "  --data              the folder of the store and of world.json; the current one unless given\n"
    "  --host              the address to listen on; 127.0.0.1 unless given\n"
    "  --player-files      how many uploaded files a player may keep; 8 unless given\n"
    "  --player-megabytes  how much they may hold together; 32 unless given\n"
    "  --store-megabytes   how much the store may hold, files, saves and towers; 1024 unless given\n"
    "  --address-megabytes how much of it what one network address sends may take; an eighth unless given\n"
    "  --new-accounts-per-hour  how many accounts one network address may make in an hour; 20 unless given\n"
    "  --connections       how many connections may be open at once; 1024 unless given\n"
    "  --address-connections  how many of them one address may hold; 64 unless given\n"
    "  --memory-megabytes  how much the bodies being received may take, and the replies being sent; 64 each unless\n"
    "                      given; one address may take half\n"
    "  --slowest-kilobytes the slowest pace, in KB a second, at which a body or a reply may move once its time\n"
    "                      of grace is out; 4 unless given\n"
    "  --new-key           gives the player with this id a new key, prints it and ends; his old key no longer works\n"
    "  --wait-seconds      how long a request's head, an idle connection and a body's grace may take; 10 unless "
    "given\n";
constexpr int kMaxPort = 65535;
constexpr int64_t kMegabyte = 1 << 20;
constexpr int64_t kKilobyte = 1 << 10;
constexpr int kOwnMapping = 128 << 10;
constexpr int kMaxSeconds = 24 * 60 * 60;
constexpr int64_t kMaxMegabytes = int64_t{1} << 30;

struct Options {
  int port = 8620;
  std::filesystem::path data = ".";
  std::string host = "127.0.0.1";
  FileLimits files;
  HttpLimits http;
  std::optional<int64_t> new_key_for;  ///< The player to give a new key, in place of serving.
};

std::optional<int64_t> ParseMegabytes(const std::string& text) {
  const std::optional<int> megabytes = TryParseInt(text);
  if (!megabytes || *megabytes < 0 || *megabytes > kMaxMegabytes) return std::nullopt;
  return *megabytes * kMegabyte;
}

/// Reads one option of the server's limits; false when it is none, or its value is out of range.
bool ParseHttpLimit(const std::string& name, const std::string& text, HttpLimits& limits) {
  const std::optional<int> value = TryParseInt(text);
  if (!value || *value < 1) return false;
  const auto count = static_cast<size_t>(*value);
  if (name == "--connections") {
    limits.max_connections = count;
  } else if (name == "--address-connections") {
    limits.connections_per_address = count;
  } else if (name == "--memory-megabytes" && *value <= kMaxMegabytes) {
    limits.bodies_in_memory = limits.replies_in_memory = count * kMegabyte;
  } else if (name == "--slowest-kilobytes" && *value <= kMaxMegabytes) {
    limits.min_bytes_per_second = count * kKilobyte;
  } else if (name == "--wait-seconds" && *value <= kMaxSeconds) {
    limits.head_time = limits.idle_time = limits.grace_time = std::chrono::seconds(*value);
  } else {
    return false;
  }
  return true;
}

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  if (arguments.size() % 2 != 0) return std::nullopt;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& value = arguments[i + 1];
    if (arguments[i] == "--port") {
      options.port = TryParseInt(value).value_or(-1);
    } else if (arguments[i] == "--data") {
      options.data = value;
    } else if (arguments[i] == "--new-key") {
      const std::optional<int> player = TryParseInt(value);
      if (!player || *player <= 0) return std::nullopt;
      options.new_key_for = *player;
    } else if (arguments[i] == "--host") {
      options.host = value;
    } else if (arguments[i] == "--player-files") {
      options.files.files_per_account = TryParseInt(value).value_or(-1);
      if (options.files.files_per_account < 0) return std::nullopt;
    } else if (arguments[i] == "--new-accounts-per-hour") {
      options.files.new_accounts_per_hour = TryParseInt(value).value_or(-1);
      if (options.files.new_accounts_per_hour < 0) return std::nullopt;
    } else if (arguments[i] == "--player-megabytes" || arguments[i] == "--store-megabytes" ||
               arguments[i] == "--address-megabytes") {
      const std::optional<int64_t> bytes = ParseMegabytes(value);
      if (!bytes) return std::nullopt;
      (arguments[i] == "--player-megabytes"  ? options.files.bytes_per_account
       : arguments[i] == "--store-megabytes" ? options.files.bytes_in_all
                                             : options.files.bytes_per_address) = *bytes;
    } else if (!ParseHttpLimit(arguments[i], value, options.http)) {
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
  // Large bodies and replies come and go. Kept apart from the heap, each gives its memory back as it goes, so that
  // what the server holds stays what its bounds count.
  mallopt(M_MMAP_THRESHOLD, kOwnMapping);
  Backend backend(options.data / Backend::kFileName, ReadCredentials(), SystemClock(), ReadWorld(options.data));
  // An unusable folder should stop the server now, not fail every request.
  if (backend.Store(); backend.IsScratch()) throw std::runtime_error("cannot keep a store in " + options.data.string());
  backend.LimitFiles(options.files);
  // Each player is bounded as the game that it serves bounds him.
  backend.SetRules(ReadGameRules(InstallFolder() / "content/tables/tabtoyData.bytes"));

  // The backend answers one request at a time, which the server hands it whole.
  HttpServer server(options.http, [&](Request request) { return backend.Handle(request); });
  const int port = server.Listen(options.host, options.port);
  if (port < 0) throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
  std::printf("http://%s:%d\n", options.host.c_str(), port);
  std::fflush(stdout);
  server.Run();
}

/// For a player whose data folder was lost: the key that brings his player and account back to a new one. The server
/// may be running meanwhile.
int GiveNewKey(const Options& options) {
  Backend backend(options.data / Backend::kFileName, ReadCredentials(), SystemClock());
  const std::optional<std::string> key = backend.GiveNewKey(*options.new_key_for);
  if (!key) {
    std::fprintf(stderr, "localcloud: no player %lld in %s\n", static_cast<long long>(*options.new_key_for),
                 options.data.string().c_str());
    return 1;
  }
  std::printf("%s\n", key->c_str());
  return 0;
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
    if (options->new_key_for) return GiveNewKey(*options);
    Serve(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "localcloud: %s\n", error.what());
    return 1;
  }
}
