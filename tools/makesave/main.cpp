// Writes a run into a data folder, so that a screen can be tried in a state that would take hours to reach.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "cloud/account/loader_info.h"
#include "game/model/player/user_data_manager.h"
#include "support/run_builder.h"

namespace yx {
namespace {

constexpr const char* kUsage =
    "usage: makesave DIR [mid|late] [NAME=NUMBER]... [--device ID]\n"
    "names: year month difficulty realm (0 to 4) disciples atWork stones prestige itemsEach conquests yearsLeft points "
    "wins\n"
    "       rebirths recruits topRealmID fastestWinYear gods soars chest (1: a chest waits on the main screen)\n"
    "       won (1: every rival is conquered, so that the run's end leads to the tower)\n"
    "--device ID: the save is that device's, with an account of its own, as `drive --device ID` plays it\n";

/// What the run's setup leaves alone: what outlasts a run (the awakening's points and the counters that achievements
/// are judged by), and a chest that waits to be opened.
struct Extras {
  int points = 0;
  int wins = 0;
  int rebirths = 0;
  int recruits = 0;
  int topRealmID = 0;
  int fastestWinYear = 0;
  int gods = 0;
  int soars = 0;
  bool chest = false;
  bool won = false;
};

/// The same device always gets the same account, whose number lies below those that the backend hands out.
int AccountOf(const std::string& device) {
  uint32_t hash = 2166136261u;
  for (const char c : device) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int>(hash % 99'999'999u) + 1;
}

/// Sects are told apart by this number, in a tower and in the backend, so every save gets one of its own.
int NewSectId() {
  std::random_device source;
  return std::uniform_int_distribution<int>(1, std::numeric_limits<int>::max())(source);
}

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
        set("wins", extras.wins) || set("rebirths", extras.rebirths) || set("recruits", extras.recruits) ||
        set("topRealmID", extras.topRealmID) || set("fastestWinYear", extras.fastestWinYear) ||
        set("gods", extras.gods) || set("soars", extras.soars) || set("chest", extras.chest) ||
        set("won", extras.won))) {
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
    std::optional<std::string> device;
    for (int i = 2; i < argc; ++i) {
      if (std::string(argv[i]) != "--device") {
        yx::Apply(argv[i], setup, extras);
      } else if (++i < argc && argv[i][0] != '\0') {
        device = argv[i];
      } else {
        throw std::invalid_argument("--device needs an id");
      }
    }
    yx::WriteSave(argv[1], setup, [&] {
      yx::UserDataManager& data = yx::UserDataManager::Instance();
      yx::Sect().UID = yx::NewSectId();
      if (device) {
        data.gameSettingUserData->DeviceID = *device;
        // A visitor's login on that device, as the game makes one: the backend knows the account by the device, and
        // the game's first login gives the account the key of the device's player.
        yx::LoaderInfo{.userId = yx::AccountOf(*device), .authId = *device}.Save();
      }
      data.awakeningData->spiritPoint += extras.points;
      yx::AchievementData& counters = *data.achievementData;
      counters.winTimes += extras.wins;
      counters.rebirthTimes += extras.rebirths;
      counters.recruitDisciplesNum += extras.recruits;
      counters.topPeriodID = std::max(counters.topPeriodID, extras.topRealmID);
      if (extras.fastestWinYear > 0) counters.minPassGameAge = extras.fastestWinYear;
      counters.fengShenTimes += extras.gods;
      counters.towerUpTimes += extras.soars;
      data.meipaiData->isHaveChest = data.meipaiData->isHaveChest || extras.chest;
      for (const yx::XianMenDefine* rival : data.listXianMenShow) {
        if (extras.won && !data.meipaiData->IsAttackXianMen(rival->ID)) {
          data.meipaiData->AddXianMen(rival->ID, data.meipaiData->Month);
        }
      }
    });
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "makesave: {}\n{}", error.what(), yx::kUsage);
    return 1;
  }
}
