// Writes a run into a data folder, so that a screen can be tried in a state that would take hours to reach.

#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "game/model/player/user_data_manager.h"
#include "support/run_builder.h"

namespace yx {
namespace {

constexpr const char* kUsage =
    "usage: makesave DIR [mid|late] [NAME=NUMBER]...\n"
    "names: year month difficulty realm (0 to 4) disciples atWork stones prestige itemsEach conquests yearsLeft points "
    "wins\n"
    "       chest (1: a chest waits on the main screen)\n";

/// What the run's setup leaves alone: what outlasts a run, and a chest that waits to be opened.
struct Extras {
  int points = 0;
  int wins = 0;
  bool chest = false;
};

void Apply(const std::string& argument, RunSetup& setup, Extras& extras) {
  if (argument == "mid" || argument == "late") {
    setup = argument == "mid" ? RunSetup::MidGame() : RunSetup::LateGame();
    return;
  }
  const auto set = [&]<class Field>(const std::string& name, Field& field) {
    if (!argument.starts_with(name + "=")) return false;
    field = static_cast<Field>(std::stoll(argument.substr(name.size() + 1)));
    return true;
  };
  if (!(set("year", setup.year) || set("month", setup.month) || set("difficulty", setup.difficulty) ||
        set("realm", setup.realm) || set("disciples", setup.disciples) || set("atWork", setup.atWork) ||
        set("stones", setup.stones) || set("prestige", setup.prestige) || set("itemsEach", setup.itemsEach) ||
        set("conquests", setup.conquests) || set("yearsLeft", setup.yearsLeft) || set("points", extras.points) ||
        set("wins", extras.wins) || set("chest", extras.chest))) {
    throw std::invalid_argument("unknown argument " + argument);
  }
}

}  // namespace
}  // namespace yx

int main(int argc, char** argv) {
  try {
    if (argc < 2 || argv[1][0] == '-') throw std::invalid_argument("no data folder");
    yx::RunSetup setup;
    yx::Extras extras;
    for (int i = 2; i < argc; ++i) yx::Apply(argv[i], setup, extras);
    yx::WriteSave(argv[1], setup, [&] {
      yx::UserDataManager& data = yx::UserDataManager::Instance();
      data.awakeningData->spiritPoint += extras.points;
      data.achievementData->winTimes += extras.wins;
      data.meipaiData->isHaveChest = data.meipaiData->isHaveChest || extras.chest;
    });
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "makesave: {}\n{}", error.what(), yx::kUsage);
    return 1;
  }
}
