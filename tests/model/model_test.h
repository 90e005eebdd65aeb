#pragma once

#include <gmock/gmock.h>

#include "game/model/main_screen.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "support/engine_test.h"
#include "support/run_builder.h"

namespace yx {

// Rows of the small tables. Every realm has a fight factor of 1, so a disciple's strength is his cultivation.
inline constexpr int kQi1 = 101, kQi2 = 102, kFoundation = 201, kLastRealm = 2404;
inline constexpr int kStone = 1, kXwPill = 2, kRealmPill = 3, kStepPill = 4, kLifePill = 5, kSword = 6, kCharm = 7;
inline constexpr int kTalisman = 8, kNoSuchId = 999;
inline constexpr int kSeat = 1, kRival = 2, kBeast = 3;

/// A main screen that notes what it is asked to show.
struct RecordingScreen : IMainScreen {
  RecordingScreen() { Attach(); }
  void EnqueueFloatFone(FloatFont shown) override { floats.push_back(shown.name + std::to_string(shown.value)); }
  void AddTips(int id) override { tips.insert(id); }
  void RemoveTips(int id) override { tips.erase(id); }

  std::vector<std::string> floats;
  std::set<int> tips;
};

/// A launch with small tables of its own.
class SmallTablesTest : public EngineTest {
 protected:
  SmallTablesTest() { InstallTables(); }

  static void InstallTables();
  static UserDataManager& Data() { return UserDataManager::Instance(); }
  static Config& Rows() { return *StaticHelper::configExcel; }
  static VerticalDefine& Values() { return Rows().Vertical.front(); }
};

/// The same with a sect in month 2 of year 21: a master without cultivation, no disciples and no stones.
class SectTest : public SmallTablesTest {
 protected:
  SectTest();

  FriarPtr Recruit(int64_t xw, int realm = kQi1, TypeTask task = TypeTask::Idle);
  int InStore(int itemId) const;

  MenPai& sect = FoundSect();
  FriarPtr master = sect.GetMaster();
  RecordingScreen screen;
};

}  // namespace yx
