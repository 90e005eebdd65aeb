/*
 * Keeps one shared handle per content key and hands it to whoever asks for that key. A key sits in
 * the cache's loading map until RunLoad ends it, then in the loaded map, whether the load
 * succeeded or failed. Copies made from a template are listed under its key and carry a tracker,
 * so the end of the last copy can unload the key. Unload takes everything held for a key apart
 * again: instances, sprites, prototype and finally the handle.
 */
#include "framework/services/content/res_manager.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/templates/template.h"
#include "framework/core/extensions/node_extensions.h"
#include "framework/core/extensions/string_extension.h"
#include "framework/core/mono_tracker.h"
#include "framework/core/type_registry.h"
#include "framework/services/content/content_cache.h"

namespace yx {
namespace {

const ResetAtShutdown kReset(ResManager::AutoReleaseInstantiatedAssets, ResManager::OnAssetLoaded,
                             ResManager::OnAssetUnloaded, ResManager::ProgressEvent, ResManager::CompletionEvent);

ContentCache& Cache() { return ContentCache::Get(); }

/// Content is read from the install folder, so a load ends later in the frame that asked for it.
Task<> RunLoad(std::string key, const std::type_info* type, AssetHandle handle) {
  // The wait lets the caller get its handle before there is an outcome. A key unloaded in between
  // has a released handle, so nothing is loaded or cached for it.
  co_await LaterThisFrame();
  if (!handle.IsValid()) co_return;
  const std::shared_ptr<Asset> asset = Assets::Load(key, *type);
  // Finish runs this after the result is set but before the waiters are completed, so listeners
  // and waiters find the key already among the loaded ones. A failed load is entered too, which is
  // why later requests for it get null without another try.
  const auto enterCache = [&] {
    Cache()._loadingAssets.erase(key);
    Cache()._loadedAssets[key] = handle;
    Guarded("OnAssetLoaded", [&] { ResManager::OnAssetLoaded.Invoke(key, handle); });
  };
  handle.Finish(asset ? OperationStatus::Succeeded : OperationStatus::Failed, asset,
                asset ? "" : "cannot load '" + key + "'", enterCache);
}

// The list leaves the map before the first Destroy. A tracker that reports during the loop then
// finds no entry and returns, so it neither changes the list being walked nor unloads the key a
// second time. The newest instance goes first.
void DestroyInstancesOf(const std::string& key) {
  const auto entry = Cache()._instantiatedObjects.extract(key);
  if (!entry) return;
  for (auto instance = entry.mapped().rbegin(); instance != entry.mapped().rend(); ++instance) {
    if (*instance) (*instance)->Destroy();
  }
}

void OnTrackerDestroyed(MonoTracker& tracker) {
  const auto key = std::any_cast<std::string>(tracker.Key);
  const auto found = Cache()._instantiatedObjects.find(key);
  if (found == Cache()._instantiatedObjects.end()) return;
  // Entries that have become null are dropped along with the dying node. Of two instances, the
  // first to go leaves one behind; the second empties the list and, with auto release on, unloads
  // the key.
  std::erase_if(found->second, [&tracker](Node* instance) { return !instance || instance == tracker.GetNode(); });
  if (ResManager::AutoReleaseInstantiatedAssets && found->second.empty()) ResManager::Unload(key);
}

// The key has to be stored as a std::string, because OnTrackerDestroyed casts it back to exactly
// that type.
void Track(const std::string& key, Node* instance) {
  auto* tracker = SceneObjectExtension::GetOrAddComponent<MonoTracker>(instance);
  tracker->Key = key;
  tracker->OnDestroyed.AddListener({&Cache(), &OnTrackerDestroyed});
  Cache()._instantiatedObjects[key].push_back(instance);
}

Task<> GatherLoads(std::vector<AssetHandle> loads, OperationHandle<std::vector<AssetHandle>> operation) {
  co_await NextFrame();
  // All the loads are already running, so waiting for them in turn takes no longer than the
  // slowest. A failed one does not fail the operation: its handle is in the list and has to be
  // checked by itself.
  for (const AssetHandle& load : loads) co_await load.Wait();
  if (loads.empty()) co_return operation.Fail("no content carries the label");
  operation.Succeed(std::move(loads));
}

}  // namespace

// Only the request that starts a load decides the type. A later request for another type shares
// the same handle, and the cast in LoadAssetAsync gives null if the asset does not fit.
AssetHandle ResManager::TryLoadAssetAsync(const std::string& key, const std::type_info& type) {
  ContentCache& cache = Cache();
  if (const auto loaded = cache._loadedAssets.find(key); loaded != cache._loadedAssets.end()) {
    if (loaded->second.IsValid()) return loaded->second;
    cache._loadedAssets.erase(loaded);
  }
  const auto loading = cache._loadingAssets.find(key);
  if (loading != cache._loadingAssets.end() && loading->second.IsValid()) return loading->second;
  const AssetHandle handle = cache._loadingAssets[key] = AssetHandle();
  // The key is copied into the task, since the caller's string may be gone when it resumes. The
  // type can go as a pointer because type_info objects last until the program ends.
  Spawn(&cache, RunLoad(key, &type, handle));
  return handle;
}

Task<Node*> ResManager::LoadPrototype(std::string key) {
  const std::shared_ptr<Template> source = co_await LoadAssetAsync<Template>(key);
  if (!source) throw std::invalid_argument("The content of '" + key + "' cannot be converted to a scene object.");
  // Several callers may have waited for the same load. The first to resume makes the copy and the
  // others find it here.
  if (!Cache().prototypes[key]) Cache().prototypes[key] = source->Instantiate(World::Get().PersistentScene(), false);
  co_return Cache().prototypes[key];
}

void ResManager::ThrowMissingComponent(const std::type_info& type) {
  throw std::invalid_argument(Format("Cannot {0} of Type {1}.", "GetComponent", SimpleTypeName(type)));
}

Task<Node*> ResManager::InstantiateAsync(ContentKey key, Vector2 position, float rotation, Ref<Node> parent) {
  // Both facts are taken before the wait, as both can change during it. A key already loaded makes
  // a null template an error, while the request that started the load gets null. A parent that was
  // given but destroyed meanwhile also gives null, instead of a copy without a parent.
  const bool cached = IsLoaded(key.text), hadParent = parent;
  const std::shared_ptr<Template> source = co_await LoadAssetAsync<Template>(key);
  if (!source && cached) throw std::invalid_argument(Format("Instantiated Object of type '{0}' is null.", key.text));
  if (!source || (hadParent && !parent)) co_return nullptr;

  Node* instance = source->Instantiate(parent);
  instance->SetWorldPosition(position);
  instance->SetWorldRotation(rotation);
  Track(key.text, instance);
  co_return instance;
}

// The entry is taken out first and keeps the handle alive through the clean-up. Copies and
// prototype are destroyed before Release lets go of the asset they came from. For a load still in
// flight, Release completes the waiters with null and makes RunLoad stop at its validity check.
void ResManager::Unload(ContentKey key) {
  ContentCache& cache = Cache();
  auto entry = cache._loadingAssets.extract(key.text);
  if (!entry) entry = cache._loadedAssets.extract(key.text);
  if (!entry) return Log::Warning(Format("Cannot Unload '{0}': It is not loading or loaded.", key.text));

  DestroyInstancesOf(key.text);
  cache._atlasSprites.erase(key.text);
  if (const auto prototype = cache.prototypes.extract(key.text); prototype && prototype.mapped()) {
    prototype.mapped()->Destroy();
  }
  entry.mapped().Release();
  OnAssetUnloaded.Invoke(key.text);
}

void ResManager::DestroyAllInstances(const AssetReference& aRef) {
  const ContentKey key(aRef);
  if (IsInstantiated(key.text)) return DestroyInstancesOf(key.text);
  Log::Warning(
      Format("{0} '{1}' has not been instantiated. 0 Instances destroyed.", "AssetReference", aRef.ToString()));
}

OperationHandle<std::vector<AssetHandle>> ResManager::LoadAssetsByLabelAsync(const std::string& label) {
  std::vector<AssetHandle> loads;
  for (const std::string& key : Assets::KeysWithLabel(label)) loads.push_back(TryLoadAssetAsync(key, typeid(Asset)));
  const OperationHandle<std::vector<AssetHandle>> operation;
  Spawn(&Cache(), GatherLoads(std::move(loads), operation));
  return operation;
}

void ResManager::UnloadByLabel(const std::string& label) {
  if (StringExtension::IsNullOrEmptyOrWhiteSpace(label)) return Log::Error("Label cannot be empty.");
  const std::vector<std::string> keys = Assets::KeysWithLabel(label);
  if (keys.empty()) return Log::Error("Cannot Unload by label '" + label + "'");
  for (const std::string& key : keys) {
    // Checked as each key's turn comes, so assets of the label that are not in the cache cause no
    // warning.
    if (IsLoaded(key) || IsLoading(key)) Unload(key);
  }
}

bool ResManager::IsLoaded(const std::string& key) { return Cache()._loadedAssets.contains(key); }

bool ResManager::IsLoading(const std::string& key) { return Cache()._loadingAssets.contains(key); }

bool ResManager::IsInstantiated(const std::string& key) { return Cache()._instantiatedObjects.contains(key); }

int ResManager::InstantiatedCount(const std::string& key) {
  return IsInstantiated(key) ? static_cast<int>(Cache()._instantiatedObjects.at(key).size()) : 0;
}

bool ResManager::IsSpriteAtlas(const std::string& key) { return Cache()._atlasSprites.contains(key); }

// Failed loads are cached as well, so the list can hold null pointers, and LoadedAssetsCount
// counts them.
std::vector<std::shared_ptr<Asset>> ResManager::LoadedAssets() {
  std::vector<std::shared_ptr<Asset>> assets;
  for (const auto& [key, handle] : Cache()._loadedAssets) assets.push_back(handle.Result());
  return assets;
}

int ResManager::LoadedAssetsCount() { return static_cast<int>(Cache()._loadedAssets.size()); }

int ResManager::LoadingAssetsCount() { return static_cast<int>(Cache()._loadingAssets.size()); }

int ResManager::InstantiatedObjectsCount() {
  size_t count = 0;
  for (const auto& [key, instances] : Cache()._instantiatedObjects) count += instances.size();
  return static_cast<int>(count);
}

}  // namespace yx
