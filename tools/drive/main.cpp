// Runs the real game without a window, in virtual time: a command on each line in, a line of JSON for each out.

#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/core/number_parsing.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/virtual_platform.h"
#include "startup/start_game.h"

namespace yx {
namespace {

// The text doubles as the message of each DriveError thrown while the arguments are read, so main
// prints it to stderr and ends with status 2.
constexpr const char* kUsage = R"(usage: drive [--data DIR] [--seed N] [--device ID] [--cloud URL] [--content DIR]
commands: wait SECONDS | until NAME | screen | tap NAME | tap LABEL | tap X Y | hold NAME SECONDS | drag NAME DX DY
          type NAME TEXT | where NAME | shot FILE | record NAME | open VIEW | net on | net off | quit
NAME#2 is the second reachable widget of that name. Coordinates are a screenshot's, from the top left.)";

uint64_t ParseSeed(std::string_view text) {
  const std::optional<uint64_t> seed = ParseExactly<uint64_t>(text);
  if (!seed) throw DriveError(kUsage);
  return *seed;
}

// Options come in pairs of name and value. An odd count is refused before the loop, which is what
// keeps `arguments[i + 1]` in range. When an option is repeated, the last one wins.
void ReadArguments(std::span<char*> arguments, VirtualPlatform& platform, LaunchOptions& options) {
  if (arguments.size() % 2 != 0) throw DriveError(kUsage);
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string name = arguments[i], value = arguments[i + 1];
    if (name == "--data") {
      platform.dataFolder = std::filesystem::absolute(value);
    } else if (name == "--seed") {
      platform.seed = ParseSeed(value);
    } else if (name == "--device") {
      platform.deviceId = value;
    } else if (name == "--cloud") {
      options.cloudUrl = value;
    } else if (name == "--content" && std::filesystem::is_directory(value)) {
      // A value that is not an existing folder fails the condition above and ends in the usage
      // error, whereas --data may name a folder that does not exist yet, because Run creates it.
      platform.contentFolder = std::filesystem::absolute(value);
    } else {
      throw DriveError(kUsage);
    }
  }
}

/// The game's own writer escapes every Chinese character, as its saves require.
std::string Readable(const Json& answer) { return nlohmann::ordered_json::parse(answer.ToString()).dump(); }

// `scratch` is declared first and so destroyed last, after the engine and the platform that were
// given its path.
void Run(std::span<char*> arguments) {
  const TemporaryFolder scratch;
  VirtualPlatform platform(scratch.Path());
  LaunchOptions options;
  ReadArguments(arguments, platform, options);
  // This waits for ReadArguments, which may have changed the data folder, and comes before the
  // engine is built on the platform.
  std::filesystem::create_directories(platform.dataFolder);

  Engine engine(platform);
  StartGame(options);
  // One frame runs after StartGame, before the driver exists and before any command is read.
  engine.RunFrame();
  Driver driver(platform);
  // IsQuitting is tested before the read, so after a command that quits the loop ends without
  // waiting for another line. An empty line gets no answer. The flush lets a caller on a pipe read
  // each answer before it sends the next command.
  for (std::string line; !engine.IsQuitting() && std::getline(std::cin, line);) {
    if (!line.empty()) std::cout << Readable(RunCommand(driver, line)) << '\n' << std::flush;
  }
}

}  // namespace
}  // namespace yx

int main(int count, char** arguments) {
  try {
    yx::Run({arguments + 1, arguments + count});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
