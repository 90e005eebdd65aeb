#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/node.h"
#include "framework/services/content/content_key.h"
#include "framework/services/content/operation_handle.h"

namespace yx {

class Image;
class Sprite;
class SpriteAtlas;

enum class LoadSceneMode { Single, Additive };

/// A scene that has been built. Nothing in it wakes until it is activated.
struct SceneInstance {
  Ref<Node> Scene;
  LoadSceneMode mode = LoadSceneMode::Additive;

  /// Wakes the scene in the next frame. In single mode the other scenes go.
  Task<> ActivateAsync() const;
};

using SceneHandle = OperationHandle<SceneInstance>;

/// The answer of `ResManager::CheckUpdate`.
struct ContentUpdate {
  bool isUpdate = false;
  std::string size;  ///< Megabytes with two decimals.
  std::vector<std::string> keys;
};

/// Loads content by key, once however many ask. A first load answers on a later frame and a cached key at once; a load
/// that failed gives null until its key is unloaded. Make a callback that captures a widget with its owner:
/// `{this, [this](auto asset) {...}}`.
class ResManager {
 public:
  template <class T>
  static Task<std::shared_ptr<T>> LoadAssetAsync(ContentKey key) {
    co_return std::dynamic_pointer_cast<T>(co_await TryLoadAssetAsync(key.text, typeid(T)).Wait());
  }
  template <class T>
  static void LoadAssetAsync(ContentKey key, Action<std::shared_ptr<T>> callback) {
    Deliver(LoadAssetAsync<T>(std::move(key)), std::move(callback));
  }

  /// The component on the root of a template, in a copy that never wakes and lasts until the key is unloaded. Its
  /// absence throws, except for the request that starts the load, which gets null.
  template <class T>
  static Task<T*> LoadComponentAsync(ContentKey key) {
    const bool known = IsLoaded(key.text) || IsLoading(key.text);
    Node* prototype = co_await LoadPrototype(key.text);
    T* component = prototype->GetComponent<T>();
    if (!component && known) ThrowMissingComponent(typeid(T));
    co_return component;
  }
  template <class T>
  static void LoadComponentAsync(ContentKey key, Action<T*> callback) {
    Deliver(LoadComponentAsync<T>(std::move(key)), std::move(callback));
  }

  /// A tracked copy of a template at a world position and rotation. Null when the template fails to load; asking again
  /// for that key throws.
  static Task<Node*> InstantiateAsync(ContentKey key, Vector2 position, float rotation, Ref<Node> parent);
  static Task<Node*> InstantiateAsync(ContentKey key, Node* parent) {
    return InstantiateAsync(std::move(key), {}, 0, parent);
  }
  static void InstantiateAsync(ContentKey key, Vector2 position, float rotation, Node* parent, Action<Node*> callback) {
    Deliver(InstantiateAsync(std::move(key), position, rotation, parent), std::move(callback));
  }
  static void InstantiateAsync(ContentKey key, Node* parent, Action<Node*> callback) {
    InstantiateAsync(std::move(key), {}, 0, parent, std::move(callback));
  }

  /// The same, giving the copy's component, which it must have.
  template <class T>
  static Task<T*> InstantiateAsync(ContentKey key, Vector2 position, float rotation, Ref<Node> parent) {
    Node* instance = co_await InstantiateAsync(std::move(key), position, rotation, parent);
    if (!instance) co_return nullptr;
    if (T* component = instance->GetComponent<T>()) co_return component;
    instance->Destroy();
    ThrowMissingComponent(typeid(T));
  }
  template <class T>
  static Task<T*> InstantiateAsync(ContentKey key, Node* parent) {
    return InstantiateAsync<T>(std::move(key), {}, 0, parent);
  }
  template <class T>
  static void InstantiateAsync(ContentKey key, Vector2 position, float rotation, Node* parent, Action<T*> callback) {
    Deliver(InstantiateAsync<T>(std::move(key), position, rotation, parent), std::move(callback));
  }
  template <class T>
  static void InstantiateAsync(ContentKey key, Node* parent, Action<T*> callback) {
    InstantiateAsync<T>(std::move(key), {}, 0, parent, std::move(callback));
  }

  /// Also destroys the key's tracked instances. Those who wait for a load in flight get null.
  static void Unload(ContentKey key);
  static void DestroyAllInstances(const AssetReference& aRef);
  /// Whether a key is unloaded with its last tracked instance.
  static inline bool AutoReleaseInstantiatedAssets = true;

  static bool IsLoaded(const std::string& key);
  static bool IsLoading(const std::string& key);
  static bool IsInstantiated(const std::string& key);
  static int InstantiatedCount(const std::string& key);
  static bool IsSpriteAtlas(const std::string& key);
  static std::vector<std::shared_ptr<Asset>> LoadedAssets();
  static int LoadedAssetsCount();
  static int LoadingAssetsCount();
  static int InstantiatedObjectsCount();

  /// Raised for a failed load too.
  static inline Event<const std::string&, AssetHandle> OnAssetLoaded;
  static inline Event<const std::string&> OnAssetUnloaded;

  // A label is the name of a folder. Its assets are cached under their full keys, not their bare names.
  static OperationHandle<std::vector<AssetHandle>> LoadAssetsByLabelAsync(const std::string& label);
  static void UnloadByLabel(const std::string& label);

  static Task<std::shared_ptr<SpriteAtlas>> LoadSpriteAtlasAsync(std::string atlasName);
  static void LoadSpriteAtlasAsync(std::string atlasName, Action<std::shared_ptr<SpriteAtlas>> callback);
  static Task<std::shared_ptr<Sprite>> LoadSpriteAsync(std::string atlasName, std::string spriteName);
  static void LoadSpriteAsync(std::string atlasName, std::string spriteName, Action<std::shared_ptr<Sprite>> callback);
  /// For list cells: the image is blank until the sprite is there, and is left alone if it has been given or asked for
  /// another meanwhile. An empty key or sprite name only blanks it.
  static void LoadSpriteInto(Image* image, const std::string& key);
  static void LoadSpriteInto(Image* image, const std::string& atlasName, const std::string& spriteName);

  /// What a scene reads before it is built, over as many frames as that takes, telling how far it has come (0 to 1).
  using ScenePreparation = std::function<Task<>(Action<float> progress)>;
  /// Says how the scene of a key is built, below the node that `build` is given. It is named by the key's last segment.
  /// Its load reports the preparation's progress.
  static void RegisterScene(const std::string& key, std::function<void(Node* scene)> build,
                            ScenePreparation prepare = {});
  /// Loads that fall in one frame are built from the highest priority down.
  static SceneHandle LoadSceneAsync(const std::string& key, LoadSceneMode loadMode = LoadSceneMode::Single,
                                    bool activateOnLoad = true, int priority = 100);
  static SceneHandle UnloadSceneAsync(const SceneInstance& scene);
  static SceneHandle UnloadSceneAsync(const SceneHandle& handle, bool autoReleaseHandle = true);

  /// Asks the content server, if the settings name one, what has to be downloaded.
  static Task<ContentUpdate> CheckUpdate();
  static Task<int64_t> GetDownloadSize(std::vector<std::string> keys);
  /// Ends normally after a failure too: only `CompletionEvent` tells. `ProgressEvent` may never reach 1.
  static Task<> DownloadAssets(std::vector<std::string> keys, bool showPercent);
  static std::string ByteToM(int64_t bytes);
  static void DeleteCatalogCache();
  static inline Action<float, const std::string&> ProgressEvent;
  static inline Action<bool> CompletionEvent;

 private:
  /// The key's one load, which is done already if the key is cached.
  static AssetHandle TryLoadAssetAsync(const std::string& key, const std::type_info& type);
  static Task<Node*> LoadPrototype(std::string key);
  [[noreturn]] static void ThrowMissingComponent(const std::type_info& type);

  /// Calls back, or throws, before it returns when the task is already done.
  template <class T>
  static void Deliver(Task<T> task, Action<T> callback) {
    if (task.IsDone()) return callback(task.Result());
    Spawn(kApplication, [](Task<T> pending, Action<T> then) -> Task<> {
      then(co_await pending);
    }(std::move(task), std::move(callback)));
  }
};

}  // namespace yx
