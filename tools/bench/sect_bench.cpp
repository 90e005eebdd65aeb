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
  int64_t members = 0, breakthroughs = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PassMonth());
    // Both sizes must do the same work for each disciple: the two shares below show that none is mostly dead or idle.
    members += std::ssize(Sect().listFriar);
    breakthroughs += std::ssize(Sect().listFriarInfoBreak);
    if (++months % kMonthsPerSect != 0) continue;
    state.PauseTiming();
    BuildRun(run.setup);
    state.ResumeTiming();
  }
  const double recruited = static_cast<double>(state.range(0)) * static_cast<double>(state.iterations());
  state.counters["alive"] = static_cast<double>(members) / recruited;
  state.counters["breaking"] = static_cast<double>(breakthroughs) / recruited;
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
