/*
 * Loads, activates and unloads scenes that were registered with a build function. LoadSceneAsync
 * only queues a request and spawns a run of BuildWaitingScenes, which takes the whole queue in the
 * next frame and prepares and builds its scenes one by one. Each request carries a handle shared
 * with the caller, through which progress and outcome are reported. The builders, the queue and
 * the list of built scenes live in one global Scenes object.
 */
#include <map>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/services/content/res_manager.h"

namespace yx {
namespace {

struct SceneRequest {
  std::string key;
  LoadSceneMode mode;
  bool activateOnLoad;
  SceneHandle handle;
};

struct SceneBuilder {
  std::function<void(Node*)> build;
  ResManager::ScenePreparation prepare;
};

struct Scenes {
  std::map<std::string, SceneBuilder> builders;
  // With priorities 100, 200 and 100 the 200 comes first, then the two others in the order they
  // were asked for.
  std::multimap<int, SceneRequest, std::greater<>> waiting;  ///< By priority.
  std::vector<Ref<Node>> built;
};

void UnloadOtherScenes(const Node* kept) {
  // A copy, so that the active scene can be added without entering the list of built ones. That
  // scene may then occur twice; the IsDoomed check skips it the second time.
  std::vector<Ref<Node>> scenes = Global<Scenes>().built;
  scenes.push_back(World::Get().ActiveScene());
  for (const Node* scene : scenes) {
    if (scene && scene != kept && !scene->IsDoomed()) World::Get().UnloadScene(scene->Name());
  }
}

void Activate(const SceneInstance& instance) {
  if (instance.mode == LoadSceneMode::Single) UnloadOtherScenes(instance.Scene);
  World::Get().ActivateScene(&*instance.Scene);
}

// Takes the instance by value, so the caller's SceneInstance may go away before the task resumes.
Task<> ActivateLater(SceneInstance instance) {
  co_await LaterThisFrame();
  Activate(instance);
}

void Build(const SceneRequest& request) {
  Scenes& scenes = Global<Scenes>();
  // The name is what follows the last slash: "a/b/main" gives "main". Without a slash, rfind gives
  // npos, adding 1 wraps to 0, and the whole key is used.
  const SceneInstance instance{World::Get().AddScene(request.key.substr(request.key.rfind('/') + 1)), request.mode};
  try {
    if (!scenes.builders.contains(request.key)) throw std::invalid_argument("no such scene is registered");
    scenes.builders.at(request.key).build(instance.Scene);
  } catch (...) {
    Log::Fault("loading the scene \"" + request.key + "\"", std::current_exception());
    // The scene was added before its builder was looked up or run, so a failure has to take it out
    // again.
    World::Get().UnloadScene(instance.Scene->Name());
    return request.handle.Fail("cannot load the scene '" + request.key + "'");
  }
  // Scenes destroyed since the last build are dropped here, which keeps the list from growing.
  std::erase_if(scenes.built, [](const Node* scene) { return !scene; });
  scenes.built.push_back(instance.Scene);
  if (request.activateOnLoad) Activate(instance);
  request.handle.Succeed(instance);
}

/// False when the preparation failed, which fails the load.
Task<bool> Prepare(SceneRequest request) {
  const auto found = Global<Scenes>().builders.find(request.key);
  // An unregistered key passes as prepared; Build then fails it.
  if (found == Global<Scenes>().builders.end() || !found->second.prepare) co_return true;
  // Copied because the preparation can last many frames, and registering the key again meanwhile
  // would replace the stored function.
  const ResManager::ScenePreparation prepare = found->second.prepare;
  const SceneHandle handle = request.handle;
  try {
    co_await prepare([handle](float fraction) { handle.ReportProgress(fraction); });
    co_return true;
  } catch (...) {
    Log::Fault("preparing the scene \"" + request.key + "\"", std::current_exception());
  }
  request.handle.Fail("cannot prepare the scene '" + request.key + "'");
  co_return false;
}

Task<> BuildWaitingScenes() {
  co_await NextFrame();
  // The queue is emptied before the first scene is prepared, so later requests wait for their own
  // run. Of several runs spawned in one frame, the first takes all requests and the others find
  // none.
  for (const auto& [priority, request] : std::exchange(Global<Scenes>().waiting, {})) {
    // A load released while its scene was being prepared wants nothing built.
    if (co_await Prepare(request) && !request.handle.IsDone()) Build(request);
  }
}

Task<> UnloadWhenLoaded(SceneHandle load, bool release, SceneHandle unload) {
  // The instance is copied out before Release clears the handle's result. A failed load gives an
  // empty scene, which fails the unload.
  const SceneInstance instance = co_await load.Wait();
  const bool found = instance.Scene && World::Get().UnloadScene(instance.Scene->Name());
  if (release) load.Release();
  co_await NextFrame();
  found ? unload.Succeed(instance) : unload.Fail("the scene is not loaded");
}

}  // namespace

Task<> SceneInstance::ActivateAsync() const { return ActivateLater(*this); }

void ResManager::RegisterScene(const std::string& key, std::function<void(Node* scene)> build,
                               ScenePreparation prepare) {
  Global<Scenes>().builders[key] = {std::move(build), std::move(prepare)};
}

SceneHandle ResManager::LoadSceneAsync(const std::string& key, LoadSceneMode loadMode, bool activateOnLoad,
                                       int priority) {
  const SceneHandle handle;
  Global<Scenes>().waiting.emplace(priority, SceneRequest{key, loadMode, activateOnLoad, handle});
  Spawn(kApplication, BuildWaitingScenes());
  return handle;
}

SceneHandle ResManager::UnloadSceneAsync(const SceneInstance& scene) {
  const SceneHandle load;
  load.Succeed(scene);
  return UnloadSceneAsync(load);
}

SceneHandle ResManager::UnloadSceneAsync(const SceneHandle& handle, bool autoReleaseHandle) {
  const SceneHandle unload;
  Spawn(kApplication, UnloadWhenLoaded(handle, autoReleaseHandle, unload));
  return unload;
}

}  // namespace yx
