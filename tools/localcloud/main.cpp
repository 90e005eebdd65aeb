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
#include "localcloud/holdings.h"
#include "localcloud/schema.h"

namespace yx::localcloud {
namespace {

// The defaults and ranges told here are plain text, tied to nothing: a change to Options, to the
// limits or to the parsers below has to be repeated by hand.
constexpr const char* kUsage =
    "usage: localcloud [--port N] [--data DIR] [--host ADDRESS] [--player-files N] [--player-megabytes N]\n"
    "                  [--store-megabytes N] [--address-megabytes N] [--new-accounts-per-hour N]\n"
    "                  [--connections N] [--address-connections N] [--memory-megabytes N] [--slowest-kilobytes N]\n"
    "                  [--wait-seconds N]\n"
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
    "                      given; of the bodies', an eighth is kept for ordinary calls, and one address may take\n"
    "                      half of the rest or one body of the largest size\n"
    "  --slowest-kilobytes the slowest pace, in KB a second, at which a body or a reply may move once its time\n"
    "                      of grace is out; 4 unless given\n"
    "  --wait-seconds      how long a request's head, an idle connection and a body's grace may take; 10 unless "
    "given\n";
constexpr const char* kHostUsage =
    "       localcloud [--data DIR] players\n"
    "       localcloud [--data DIR] remove-player ID\n"
    "       localcloud [--data DIR] new-key ID\n"
    "  players             tells what each player and each network address holds of the store in DIR\n"
    "  remove-player       removes everything of the player ID's game from the store in DIR; the server may run\n"
    "  new-key             gives the player ID a new key and prints it, for a player whose data folder was lost; his\n"
    "                      old key no longer works\n";
constexpr int kMaxPort = 65535;
constexpr int64_t kMegabyte = 1 << 20;
constexpr int64_t kKilobyte = 1 << 10;
// Requests to malloc of 131072 bytes or more get a mapping of their own. Setting the threshold at
// all also stops glibc from raising it as mapped blocks are freed, which would draw later large
// bodies back into the heap.
constexpr int kOwnMapping = 128 << 10;
constexpr int kMaxSeconds = 24 * 60 * 60;
// Keeps the product with kMegabyte far inside 64 bits: 2^30 megabytes are 2^50 bytes. An int can
// reach almost 2^31, so the check does turn some values away.
constexpr int64_t kMaxMegabytes = int64_t{1} << 30;

// What the command line gives, with the value that stands for each option left out. The default
// host is the loopback address, so other machines reach the server only when --host is given. Host
// commands use the same options to find the store.
struct Options {
  int port = 8620;
  std::filesystem::path data = ".";
  std::string host = "127.0.0.1";
  FileLimits files;
  HttpLimits http;
};

// Reads a count of megabytes and gives bytes: "32" becomes 33554432. Zero is accepted here, unlike
// in ParseHttpLimit; text that is no number, a negative one or one past the bound gives nothing.
std::optional<int64_t> ParseSize(const std::string& text) {
  const std::optional<int> megabytes = TryParseInt(text);
  if (!megabytes || *megabytes < 0 || *megabytes > kMaxMegabytes) return std::nullopt;
  return *megabytes * kMegabyte;
}

/// Reads one option of the server's limits; false when it is none, or its value is out of range.
bool ParseHttpLimit(const std::string& name, const std::string& text, HttpLimits& limits) {
  // Zero is refused for each of these limits before the name is even looked at. The upper bounds
  // stand inside the name tests, so a value too large matches no branch and ends in the same false
  // as an unknown name.
  const std::optional<int> value = TryParseInt(text);
  if (!value || *value < 1) return false;
  const auto count = static_cast<size_t>(*value);
  if (name == "--connections") {
    limits.max_connections = count;
  } else if (name == "--address-connections") {
    limits.connections_per_address = count;
  } else if (name == "--memory-megabytes" && *value <= kMaxMegabytes) {
    // One option sets two separate bounds: 64 allows 67108864 bytes for bodies and as much again
    // for replies.
    limits.bodies_in_memory = limits.replies_in_memory = count * kMegabyte;
  } else if (name == "--slowest-kilobytes" && *value <= kMaxMegabytes) {
    limits.min_bytes_per_second = count * kKilobyte;
  } else if (name == "--wait-seconds" && *value <= kMaxSeconds) {
    // One value replaces all three waits, so they cannot be set apart from the command line.
    limits.head_time = limits.idle_time = limits.grace_time = std::chrono::seconds(*value);
  } else {
    return false;
  }
  return true;
}

// Expects strict pairs of name and value, so TakeHostCommand has to have removed its own words
// first. No arguments at all give the defaults, and an option given twice keeps its last value.
// One bad pair refuses the whole line.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  if (arguments.size() % 2 != 0) return std::nullopt;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& value = arguments[i + 1];
    if (arguments[i] == "--port") {
      // Text that is no number becomes -1, which the range check after the loop refuses along with
      // ports above 65535. Zero passes, and lets the system pick a port.
      options.port = TryParseInt(value).value_or(-1);
    } else if (arguments[i] == "--data") {
      options.data = value;
    } else if (arguments[i] == "--host") {
      options.host = value;
    } else if (arguments[i] == "--player-files") {
      // The -1 folds unreadable text into the negative numbers, so one test refuses both. Zero is
      // kept as a real limit.
      options.files.files_per_account = TryParseInt(value).value_or(-1);
      if (options.files.files_per_account < 0) return std::nullopt;
    } else if (arguments[i] == "--new-accounts-per-hour") {
      options.files.new_accounts_per_hour = TryParseInt(value).value_or(-1);
      if (options.files.new_accounts_per_hour < 0) return std::nullopt;
    } else if (arguments[i] == "--player-megabytes" || arguments[i] == "--store-megabytes" ||
               arguments[i] == "--address-megabytes") {
      const std::optional<int64_t> bytes = ParseSize(value);
      if (!bytes) return std::nullopt;
      (arguments[i] == "--player-megabytes"  ? options.files.bytes_per_account
       : arguments[i] == "--store-megabytes" ? options.files.bytes_in_all
                                             : options.files.bytes_per_address) = *bytes;
    } else if (!ParseHttpLimit(arguments[i], value, options.http)) {
      // Names not matched above end up here, so an unknown option is refused by ParseHttpLimit's
      // last branch.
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
  // Thrown up to main, which prints it and exits with 1. The file is looked for in the install
  // folder, not under --data.
  if (!text) throw std::runtime_error("cannot read " + file.string());
  const Json setting = Json::Parse(*text);
  return {setting.Get("AppId").AsString(), setting.Get("AppKey").AsString()};
}

// Pairs a function that reads the time anew at each call with the local offset from UTC, which is
// read once, here. The offset is in seconds, east being positive: 28800 for a zone eight hours
// ahead.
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

// Sets up the backend completely before the port opens, so no request meets it without its limits
// and rules. Failures on the way are thrown to main.
void Serve(const Options& options) {
  // Large bodies and replies come and go. Kept apart from the heap, each gives its memory back as it goes, so that
  // what the server holds stays what its bounds count.
  mallopt(M_MMAP_THRESHOLD, kOwnMapping);
  // Declared before the server, whose handler holds it by reference: locals are destroyed in
  // reverse order, so the backend outlives the handler.
  Backend backend(options.data / Backend::kFileName, ReadCredentials(), SystemClock(), ReadWorld(options.data));
  // An unusable folder should stop the server now, not fail every request.
  if (backend.Store(); backend.IsScratch()) throw std::runtime_error("cannot keep a store in " + options.data.string());
  backend.LimitFiles(options.files);
  // Each player is bounded as the game that it serves bounds him.
  backend.SetRules(ReadGameRules(InstallFolder() / "content/tables/tabtoyData.bytes"));

  // The backend answers one request at a time, which the server hands it whole.
  HttpServer server(options.http, [&](Request request) { return backend.Handle(request); });
  // The port that was really bound, which differs from the option when that is 0; the printed
  // address therefore has to wait for it.
  const int port = server.Listen(options.host, options.port);
  if (port < 0) throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
  std::printf("http://%s:%d\n", options.host.c_str(), port);
  // Standard output is buffered in full when it goes to a pipe or a file, and Run keeps looping,
  // so without this a program waiting for the address might not see it.
  std::fflush(stdout);
  server.Run();
}

/// A command for whoever runs the server, which works on the store and ends.
struct HostCommand {
  std::string name;
  // Stays 0 for "players", which needs no ID, and for a malformed command; a command that names a
  // player carries an ID above 0.
  int64_t player = 0;
};

/// Takes the host's command out of the arguments, leaving the options. Nothing when there is none; an empty name when
/// it is malformed.
std::optional<HostCommand> TakeHostCommand(std::vector<std::string>& arguments) {
  // Steps over pairs, so only places where an option's name may stand are compared: in "--data
  // players" the second word is a folder, not a command. Only the first command is taken; what is
  // left of a second one goes to ParseOptions.
  for (size_t i = 0; i < arguments.size(); i += 2) {
    if (arguments[i] == "players") {
      // Takes out a single word, which restores the pairs: "--data DIR players" has three
      // arguments and leaves two.
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i));
      return HostCommand{"players"};
    }
    if (arguments[i] == "remove-player" || arguments[i] == "new-key") {
      // Copied, not referenced, because the erase below moves or destroys the string in the
      // vector.
      const std::string name = arguments[i];
      const std::optional<int> id = i + 1 < arguments.size() ? TryParseInt(arguments[i + 1]) : std::nullopt;
      // The end is clamped for a command that stands last without its ID: then only the name is
      // erased.
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                      arguments.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, arguments.size())));
      if (!id || *id <= 0) return HostCommand{};
      return HostCommand{name, *id};
    }
  }
  return std::nullopt;
}

// Counts in units of 1024 and changes unit at exactly 1048576 bytes: 1536 gives "1.5 KB", 1048576
// gives "1.00 MB".
std::string Size(int64_t bytes) {
  char text[32];
  if (bytes < kMegabyte) {
    std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(bytes) / kKilobyte);
  } else {
    std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(bytes) / kMegabyte);
  }
  return text;
}

/// For a player whose data folder was lost: the key that brings his player and account back to a new one. The server
/// may be running meanwhile.
int GiveNewKey(const Options& options, int64_t player) {
  Backend backend(options.data / Backend::kFileName, ReadCredentials(), SystemClock());
  const std::optional<std::string> key = backend.GiveNewKey(player);
  if (!key) {
    std::fprintf(stderr, "localcloud: no player %lld in %s\n", static_cast<long long>(player),
                 options.data.string().c_str());
    return 1;
  }
  // The key alone goes to standard output and complaints go to standard error, so a script can
  // capture the key as it is.
  std::printf("%s\n", key->c_str());
  return 0;
}

/// The store is changed in transactions that wait for the server's, so a command is safe while the server runs.
int RunHostCommand(const Options& options, const HostCommand& command) {
  // Handled first because it works through a Backend of its own, while the other commands open the
  // database directly.
  if (command.name == "new-key") return GiveNewKey(options, command.player);
  const std::filesystem::path file = options.data / Backend::kFileName;
  // SQLite reports a user_version of 0 for a database where none was set, so such a file counts as
  // no store. The test for the file comes first and spares opening a path that does not exist.
  // Looking read-only leaves a wrongly chosen folder unchanged, since PrepareStore comes only
  // after this check.
  if (!std::filesystem::exists(file) ||
      Database(file, Database::Access::ReadOnly).First("PRAGMA user_version")->Int(0) == 0) {
    std::fprintf(stderr, "localcloud: no store in %s\n", options.data.string().c_str());
    return 1;
  }
  Database db(file);
  // A store from an older server is brought up to date first, as the server would at its start.
  PrepareStore(db, DateTime());
  if (command.name == "players") {
    const Holdings holdings = ReadHoldings(db);
    // The second figure comes from this command's own options, not from a running server: a server
    // started with another --store-megabytes needs the same option repeated here to show its real
    // bound.
    std::printf("the store holds %s of %s\n", Size(holdings.in_all).c_str(), Size(options.files.bytes_in_all).c_str());
    std::printf("players (what each holds, his id, his tower):\n");
    for (const Holding& player : holdings.players) {
      std::printf("  %12s  %-10s %s\n", Size(player.bytes).c_str(),
                  player.name.empty() ? "(nobody)" : player.name.c_str(), player.tower.c_str());
    }
    std::printf("network addresses (what was sent from each):\n");
    for (const Holding& address : holdings.addresses) {
      std::printf("  %12s  %s\n", Size(address.bytes).c_str(),
                  address.name.empty() ? "(the game's own backend)" : address.name.c_str());
    }
    return 0;
  }
  // Only "remove-player" gets this far: the other two names have returned, and main turns the
  // empty one away. No value means an unknown player, which is different from a known one who
  // frees 0 bytes.
  const std::optional<int64_t> freed = RemovePlayer(db, command.player);
  if (!freed) {
    std::fprintf(stderr, "localcloud: the store knows no player %lld\n", static_cast<long long>(command.player));
    return 1;
  }
  std::printf("removed player %lld and everything of his game: %s let go\n", static_cast<long long>(command.player),
              Size(*freed).c_str());
  return 0;
}

}  // namespace
}  // namespace yx::localcloud

// Exits with 2 for a command line that cannot be read, 1 when the work fails and 0 when a command
// succeeds.
int main(int argc, char** argv) {
  using namespace yx::localcloud;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // Has to run before ParseOptions, which would refuse the command's words as unknown options or
  // as an odd count.
  const std::optional<HostCommand> command = TakeHostCommand(arguments);
  const std::optional<Options> options = ParseOptions(arguments);
  // An empty name marks a command whose ID is missing, unreadable or below 1. It is tested here so
  // that it neither starts the server nor reaches RunHostCommand, where it would fall through to
  // the removal.
  if (!options || (command && command->name.empty())) {
    std::fputs(kUsage, stderr);
    std::fputs(kHostUsage, stderr);
    return 2;
  }
  try {
    // Either a command or the server runs, never both in one process.
    if (command) return RunHostCommand(*options, *command);
    Serve(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "localcloud: %s\n", error.what());
    return 1;
  }
}
