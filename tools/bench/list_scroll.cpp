/*
 * Measures engine frames while a disciple list of 50 or 5000 rows scrolls, and counts how many
 * rows are bound again in each.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/virtual_platform.h"
#include "game/sim/disciples/disciple_view.h"
#include "startup/game_types.h"
#include "support/run_builder.h"

namespace yx {
namespace {

/// A frame of the disciple list, up to the draw list, while it is flung from end to end.
void ListScroll(benchmark::State& state) {
  constexpr float kUnitsPerFrame = 60;
  constexpr int kOpeningFrames = 30;
  TemporaryFolder folder;
  // The engine uses the platform and the platform the folder, so they are declared in this order
  // and destroyed in reverse.
  VirtualPlatform platform(folder.Path());
  Engine engine(platform);
  RegisterGameTypes();
  RunSetup setup = RunSetup::LateGame();
  setup.disciples = static_cast<int>(state.range(0));
  UIDiscipleView::Open(ShowDiscipleType::Show, BuildRun(setup).listFriar);
  for (int i = 0; i < kOpeningFrames; ++i) engine.RunFrame();
  const auto view = UIManager::GetSingletonView<UIDiscipleView>();
  if (!view) return state.SkipWithError("the list did not open");

  RecyclingList& list = view->Ui().discipleListAdapter->List();
  int64_t rowsBound = 0;
  // The capture copies the old binder before the assignment replaces it, so the wrapper counts and
  // then binds as before.
  list.bindCell = [&rowsBound, bind = list.bindCell](Node* cell, int index) {
    ++rowsBound;
    bind(cell, index);
  };
  float step = kUnitsPerFrame;
  for (auto _ : state) {
    const float next = list.Offset().y + step;
    // Turns round before passing an end: at offset 30 with step -60, next is -30, so the step
    // becomes 60 and the list goes to 90.
    if (next < 0 || next > list.MaxOffset().y) step = -step;
    list.SetOffset({0, list.Offset().y + step});
    engine.RunFrame();
  }
  state.counters["rowsPerFrame"] = {static_cast<double>(rowsBound), benchmark::Counter::kAvgIterations};
}
BENCHMARK(ListScroll)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yx
