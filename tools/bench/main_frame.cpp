#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/virtual_platform.h"
#include "framework/ui/ui.h"
#include "game/config/config.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/sim/main_screen/main_view.h"
#include "startup/game_types.h"
#include "support/run_builder.h"

namespace yx {
namespace {

/// A late run in which nothing waits for the player, so that every frame measured is one of running time.
void StartUnattendedRun(int disciples) {
  UIManager::CloseView<UIMainView>();
  RunSetup setup = RunSetup::LateGame();
  setup.disciples = disciples;
  MenPai& sect = BuildRun(setup);
  sect.isAutoMemberMeetingSelected = sect.isAutoAssignTaskSelected = true;
  sect.countAssignTask = sect.iMasterBreakSelect = 2;
  sect.GetMaster()->taskType = TypeTask::TaskPractice;
  Config& tables = *StaticHelper::configExcel;
  for (PlotDefine& plot : tables.Plot) plot.isHaveEvent = false;
  tables.Vertical.front().ageShowGuaJiADInit.clear();
  tables.Vertical.front().monthSettlement = 0;  // Lost expeditions would thin the sect out.
  tables.Achievement.clear();
  tables.BuildIndexes();
  UserDataManager::Instance().isAutoClick = true;
  UIManager::ShowView<UIMainView>();
}

/// A frame of automatic play up to the draw list; its share of the turns and the save points is included.
void MainFrame(benchmark::State& state) {
  constexpr int kFramesPerRun = 3600;
  constexpr int kMostFramesPerMonth = 120;
  TemporaryFolder folder;
  VirtualPlatform platform(folder.Path());
  Engine engine(platform);
  RegisterGameTypes();
  int frames = 0, firstMonth = 0;
  for (auto _ : state) {
    if (frames++ % kFramesPerRun == 0) {
      if (frames > 1 && Sect().Month - firstMonth < kFramesPerRun / kMostFramesPerMonth) {
        return state.SkipWithError("automatic play stood still");
      }
      state.PauseTiming();
      StartUnattendedRun(static_cast<int>(state.range(0)));
      firstMonth = Sect().Month;
      state.ResumeTiming();
    }
    engine.RunFrame();
  }
}
BENCHMARK(MainFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yx
