// Plays whole runs of the real game by taps alone, and prints a line of JSON for each.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "autoplay/random_player.h"
#include "autoplay/run_watch.h"
#include "autoplay/steady_player.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/virtual_platform.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "startup/start_game.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

// Thrown as the message of std::invalid_argument, so main prints it and ends with exit code 2.
constexpr const char* kUsage = R"(usage: autoplay --policy idle|steady|random [--runs N] [--seed N] [--difficulty 1|2]
                [--data DIR] [--content DIR] [--network steady|flaky] [--trace YEARS]
The runs follow each other on one device. The hard map is taken once a win has opened it.)";

/// With a flaky network, one action in so many switches it on or off.
constexpr int kActionsPerOutage = 150;

/// The command line.
struct Options {
  // An empty data or content leaves the platform's own folder in place.
  std::string policy, data, content, network = "steady";
  // Trace counts game years between progress lines; 0 keeps them off.
  int runs = 1, seed = 1, difficulty = 1, trace = 0;
};

// Arguments come in pairs of name and value, so an odd count is refused before anything is read.
// The maps point into the local options, so a value is written straight to its field, and a name
// given twice keeps the last one.
Options ReadOptions(std::span<char*> arguments) {
  Options options;
  const std::map<std::string, std::string*> texts = {{"--policy", &options.policy},
                                                     {"--data", &options.data},
                                                     {"--content", &options.content},
                                                     {"--network", &options.network}};
  const std::map<std::string, int*> numbers = {{"--runs", &options.runs},
                                               {"--seed", &options.seed},
                                               {"--difficulty", &options.difficulty},
                                               {"--trace", &options.trace}};
  if (arguments.size() % 2 != 0) throw std::invalid_argument(kUsage);
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string name = arguments[i], value = arguments[i + 1];
    const char* end = value.data() + value.size();
    // For a number the whole value has to be used up: "12x" stops from_chars at the x, which is
    // not the end, and the usage text is thrown. The check with contains comes first because at()
    // would throw its own error for an unknown name.
    if (texts.contains(name)) {
      *texts.at(name) = value;
    } else if (!numbers.contains(name) || std::from_chars(value.data(), end, *numbers.at(name)).ptr != end) {
      throw std::invalid_argument(kUsage);
    }
  }
  return options;
}

// Leaving out --policy gives an empty string, which matches none of the three and ends in the
// usage text. Since Sitting makes its player before its engine, that happens before the game is
// started.
std::unique_ptr<IdlePlayer> MakePlayer(const Options& options, Hands& hands) {
  if (options.policy == "idle") return std::make_unique<IdlePlayer>(hands, options.seed, options.difficulty);
  if (options.policy == "steady") return std::make_unique<SteadyPlayer>(hands, options.seed, options.difficulty);
  if (options.policy == "random") return std::make_unique<RandomPlayer>(hands, options.seed, options.difficulty);
  throw std::invalid_argument(kUsage);
}

// Rounds to one decimal for the printout: 12.34 becomes 12.3.
double Tenths(double value) { return std::round(value * 10) / 10; }

/// One device, on which the game is started again whenever it quits.
class Sitting {
 public:
  // The player can take hands_ in the initializer list because hands_ is declared before player_,
  // and members are built in the order of declaration.
  explicit Sitting(const Options& options) : options_(options), player_(MakePlayer(options, hands_)) {
    // Launch raises this after each start, so a restarted game does not repeat the draws of the
    // last one. With --seed 5 the first engine is built while it is 5, the second while it is 6.
    platform_.seed = options.seed;
    if (!options.data.empty()) platform_.dataFolder = std::filesystem::absolute(options.data);
    if (!options.content.empty()) platform_.contentFolder = std::filesystem::absolute(options.content);
    std::filesystem::create_directories(platform_.dataFolder);
    Launch();
  }

  /// False when the player was stuck or the game had a fault.
  bool PlayRun() {
    // Each run has its own watch, which the callback holds by reference. As hands_ outlives it,
    // the next call must put in its own callback before it plays a frame, as it does here.
    RunWatch watch(platform_);
    hands_.afterFrame = [&watch] { watch.Look(); };
    PlayUntil(watch, [&] { return watch.isBackAtTitle; });
    // Lets the player finish what it wants to do between runs; with the default HasBusinessLeft
    // this ends at once. The watch no longer renews its time after the end screen, so the way to
    // the title and this business share one stuck limit.
    PlayUntil(watch, [&] { return !player_->HasBusinessLeft(); });
    const std::vector<std::string> faults = Log::TakeFaults();
    Report(watch, faults);
    if (watch.IsStuck()) hands_.Shot(platform_.dataFolder / "stuck.png");
    return !watch.IsStuck() && faults.empty();
  }

 private:
  void Launch() {
    // The old engine has to be gone before the next is built on the same platform_. Assigning
    // alone would build the new one first, and both would exist for a moment.
    engine_.reset();
    engine_ = std::make_unique<Engine>(platform_);
    ++platform_.seed;
    StartGame({});
    engine_->RunFrame();
  }

  // A DriveError does not end the loop, as the next Act carries on from the screen it left. If
  // nothing helps any more, the game's clock runs on without a new month until IsStuck ends it. A
  // restart in the middle keeps the same watch and player, so the run continues.
  void PlayUntil(const RunWatch& watch, const std::function<bool()>& isDone) {
    for (int tracedYear = 0; !watch.IsStuck() && !isDone();) {
      if (options_.network == "flaky") ShakeNetwork();
      try {
        player_->Act();
      } catch (const DriveError& surprise) {
        if (options_.trace > 0) std::cerr << "year " << watch.year << ": " << surprise.what() << '\n';
      }
      if (engine_->IsQuitting()) Launch();
      // With --trace 5 the first line comes at year 5 or later. If it was printed at year 7, the
      // next waits for year 12.
      if (options_.trace > 0 && watch.year >= tracedYear + options_.trace) {
        tracedYear = watch.year;
        std::cerr << Figures(watch).dump() << '\n';
      }
    }
  }

  // A working network fails one time in 150 actions, and a lost one returns one time in 30, so
  // about a sixth of the actions are played offline. The draws come from weather_ and leave the
  // player's own random numbers untouched.
  void ShakeNetwork() {
    const bool isOn = platform_.reachability != Reachability::NotReachable;
    if (weather_.Index(isOn ? kActionsPerOutage : kActionsPerOutage / 5) == 0) hands_.SetNetwork(!isOn);
  }

  static nlohmann::ordered_json Figures(const RunWatch& watch) {
    return {{"year", watch.year},
            {"disciples", watch.disciples},
            {"force", watch.force},
            {"conquests", watch.conquests},
            {"prestige", watch.prestige},
            {"masters", watch.masters.size()},
            {"minutes", Tenths(watch.minutes)},
            {"firstConquest", Tenths(watch.firstConquest)},
            {"firstConquestYear", watch.firstConquestYear},
            {"longestDrySpell", Tenths(watch.longestDrySpell)}};
  }

  void Report(const RunWatch& watch, const std::vector<std::string>& faults) const {
    size_t maxRepeats = 0;
    std::vector<int> events;  // The story events told, without their follow-ups.
    // Each event holds a set of months, so its size counts the different months in which it was
    // told, however many frames it stayed open.
    for (const auto& [plot, months] : watch.tellings) {
      maxRepeats = std::max(maxRepeats, months.size());
      if (const PlotDefine* row = Tables().GetPlotByID(plot); row && row->pid == 0) events.push_back(plot);
    }
    // The rows of the log that the game's own texts made, and the one told most often.
    std::map<std::string, int> repeats;
    // Starting from an array makes a run without rows print [] and not null. Each row becomes a
    // small array of year, story flag and text.
    nlohmann::json rows = nlohmann::json::array();
    for (const RunWatch::Row& row : watch.rows) {
      ++repeats[row.text];
      rows.push_back({row.year, row.isStory, row.text});
    }
    // Of several rows told equally often, the first in the map's order is taken. With no rows this
    // is end(), which is printed as null below.
    const auto most = std::ranges::max_element(repeats, {}, &std::pair<const std::string, int>::second);
    nlohmann::ordered_json line = {{"result", watch.IsStuck() ? "stuck" : watch.result}};
    line.update(Figures(watch));
    if (const auto& tower = BabelTowerManager::Instance().curBabelTowerData.safeTowerData) {
      line["tower"] = {{"level", tower->lvl}, {"soars", UserDataManager::Instance().achievementData->fengShenTimes}};
    }
    line.update(
        {{"maxRepeats", maxRepeats},
         {"mostRepeatedRow", most == repeats.end() ? nlohmann::json() : nlohmann::json{most->first, most->second}},
         {"events", events},
         {"rows", rows},
         {"faults", faults},
         {"views", watch.views}});
    if (watch.IsStuck()) line["screen"] = {{"views", hands_.Views()}, {"texts", hands_.Texts()}};
    // One line per run, flushed so that a reader sees it while the next run is still being played.
    // Traces and failures go to std::cerr and do not mix with it.
    std::cout << line.dump() << '\n' << std::flush;
  }

  // The order matters: each member is built from those above it, and they are destroyed from the
  // bottom up, so the engine goes while the platform and its folder still exist.
  Options options_;
  TemporaryFolder scratch_;
  VirtualPlatform platform_{scratch_.Path()};
  Hands hands_{platform_};
  Random weather_{static_cast<uint64_t>(options_.seed)};
  std::unique_ptr<IdlePlayer> player_;
  std::unique_ptr<Engine> engine_;
};

int Run(std::span<char*> arguments) {
  const Options options = ReadOptions(arguments);
  Log::SetPrintLevel(LogLevel::Error);
  Sitting sitting(options);
  for (int run = 1; run <= options.runs; ++run) {
    // The first failure ends the series, after its report was printed: a fault in run 3 of 5
    // leaves three lines of JSON and exit code 1.
    if (sitting.PlayRun()) continue;
    std::cerr << "run " << run << " failed; --seed " << options.seed << " repeats it\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace yx

// Exit code 0 means that all runs went through, 1 that a run failed, and 2 that an exception, such
// as bad arguments, stopped the program.
int main(int count, char** arguments) {
  try {
    return yx::Run({arguments + 1, arguments + count});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
