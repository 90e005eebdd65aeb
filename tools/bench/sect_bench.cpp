#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/virtual_platform.h"
#include "game/model/player/user_data_manager.h"
#include "support/run_builder.h"

namespace yx {
namespace {

/// A launch with a late-game sect of that many disciples.
struct LateRun {
  explicit LateRun(int64_t disciples) {
    setup.disciples = static_cast<int>(disciples);
    BuildRun(setup);
  }

  TemporaryFolder folder;
  VirtualPlatform platform{folder.Path()};
  Engine engine{platform};
  RunSetup setup = RunSetup::LateGame();
};

void Month(benchmark::State& state) {
  // Breakthroughs kill, and cultivation ends at the realm limit; a fresh sect every few years keeps the work typical.
  constexpr int kMonthsPerSect = 120;
  LateRun run(state.range(0));
  int months = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PassMonth());
    if (++months % kMonthsPerSect != 0) continue;
    state.PauseTiming();
    BuildRun(run.setup);
    state.ResumeTiming();
  }
}
BENCHMARK(Month)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// One save point: mapping, cipher and files of the sect, the auction and the achievements.
void Save(benchmark::State& state) {
  LateRun run(state.range(0));
  for (auto _ : state) UserDataManager::Instance().SaveMenpaiChengjiuPaimaiData();
}
BENCHMARK(Save)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yx
