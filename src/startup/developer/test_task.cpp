/*
 * Exercises the task system in one fixed sequence: frame waits, a delay, worker threads and web
 * requests. `Run` awaits each part before it starts the next, so the log lines of the parts do not
 * mix. The workers hand their results back through shared pointers, and the requests are first
 * joined and then raced against a time limit.
 */
#include "startup/developer/test_task.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "cloud/client/service_setting.h"
#include "engine/assets/asset.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "engine/web/web_request.h"
#include "framework/services/content/res_manager.h"
#include "game/model/helper/debug_log.h"

namespace yx {
namespace {

constexpr double kDelaySeconds = 10;
constexpr double kTimeoutSeconds = 3;

Task<> WaitFrames(int count) {
  for (int i = 0; i < count; ++i) co_await NextFrame();
  DebugLine("waited {0} frames", count);
}

void Sleep(float seconds) { std::this_thread::sleep_for(std::chrono::duration<float>(seconds)); }

/// Asks the game's own backend for its time.
Task<int> FetchStatus() {
  const TapTapServiceSetting& backend = TapTapServiceSetting::Require();
  co_return (co_await Web::Send({.url = backend.URL + "/1.1/date", .headers = {{"X-LC-Id", backend.AppId}}})).status;
}

}  // namespace

void TestTask::Start() {
  // A scene change would otherwise destroy the node, and the task that this component owns,
  // halfway through.
  GetNode()->SetParent(World::Get().PersistentScene());
  Spawn(this, Run());
}

Task<> TestTask::Run() {
  const auto text = co_await ResManager::LoadAssetAsync<TextAsset>("foo");
  DebugLine("loaded: {0}", text ? Trim(text->Bytes()) : "nothing");
  co_await WaitFrames(30);
  co_await WaitFrames(70);
  co_await Delay(kDelaySeconds, Clock::Real);
  DebugLine("waited {0} seconds", kDelaySeconds);
  co_await EndOfFrame();
  StaticHelper::DebugGreen("reached the end of the frame");
  co_await RunWorkers();
  co_await RunFetches();
  GetNode()->Destroy();
}

Task<> TestTask::RunWorkers() {
  // Atomic because the worker writes it while the waiting side polls it, and shared so that it
  // lives as long as either side holds it.
  const auto flag = std::make_shared<std::atomic<bool>>(false);
  Spawn(this, RunOnWorker([flag, seconds = flagSeconds] {
          Sleep(seconds);
          *flag = true;
        }));
  co_await WaitUntil([flag] { return flag->load(); });
  StaticHelper::DebugGreen("the worker set its flag");

  // A plain int is enough here: it is read only after the awaited worker has finished. The sum of
  // 1 to 100 gives 5050.
  const auto result = std::make_shared<int>();
  co_await RunOnWorker([result, seconds = computeSeconds] {
    Sleep(seconds);
    for (int i = 1; i <= 100; ++i) *result += i;
  });
  DebugLine("the worker computed {0}", *result);
}

Task<> TestTask::RunFetches() {
  // A task starts at once, so the three run side by side.
  std::array fetches = {FetchStatus(), FetchStatus(), FetchStatus()};
  // Awaited in array order, so a quick third reply is still logged third.
  for (Task<int>& fetch : fetches) DebugLine("joined a fetch: {0}", co_await fetch);

  Task<int> fetch = FetchStatus();
  const double deadline = Time::Now(Clock::Real) + kTimeoutSeconds;
  // Capturing by reference works because both locals live in the coroutine's frame while it is
  // suspended. A reply after one second ends the wait then; without one it ends after three.
  co_await WaitUntil([&] { return fetch.IsDone() || Time::Now(Clock::Real) >= deadline; });
  StaticHelper::DebugGreen(fetch.IsDone() ? "fetched in time" : "the fetch timed out");
}

}  // namespace yx
