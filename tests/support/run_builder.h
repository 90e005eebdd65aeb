#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "game/model/sect/men_pai.h"

// Puts the model into any state of a run without playing up to it. It needs a running engine but no screen and no test
// framework, so the benchmarks and `makesave` use it too.
namespace yx {

/// The state of a run. The defaults are a young sect at the end of its first year of months.
struct RunSetup {
  int year = 21;   ///< The game year; up to 20 it is a founding year, and `month` is ignored.
  int month = 12;  ///< The last month that has passed.
  int difficulty = 1;
  TypePeriod realm = TypePeriod::Lianqi;  ///< The master's. Disciples spread over the steps up to his.
  int disciples = 5;                      ///< Besides the master.
  bool atWork = false;                    ///< Whether they are spread over the four tasks.
  int64_t stones = 10'000;
  int prestige = 100;
  int itemsEach = 0;   ///< Pieces of every pill, equipment and diagram in the store house.
  int conquests = 0;   ///< Rivals conquered, in table order. One is always left, so the run is not won.
  int yearsLeft = -1;  ///< The master's years to live; when negative, half his life.

  static RunSetup MidGame();
  static RunSetup LateGame();
};

/// Reads the game's own tables into `StaticHelper::configExcel`.
void LoadShippedTables();

/// What start-up does with the player's data, given tables, no cloud and no legacy files. It also sets the gameplay
/// clock and switches the debug log off.
void LoadPlayerData();

/// Founds the player's sect as the creation screen and the talent pick do. Loads tables and player data if need be.
MenPai& FoundSect(int difficulty = 1);

/// Founds a sect and moves it to that state. It replaces any run in progress; nothing is saved.
MenPai& BuildRun(const RunSetup& setup = {});

/// The sect's own rules of one monthly turn, without plots. Returns the month report.
std::string PassMonth();

/// Writes a run into a data folder, for the game to continue from. `adjust` may change any record before it is written.
/// It makes a launch of its own, so no engine may be running.
void WriteSave(const std::filesystem::path& dataFolder, const RunSetup& setup = {},
               const std::function<void()>& adjust = {});

}  // namespace yx
