#include "startup/scenes.h"

#include "cloud/platform/plugin_bridge_service.h"
#include "engine/assets/texture.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas.h"
#include "framework/services/content/res_manager.h"
#include "framework/ui/components/safe_area_adapter.h"
#include "startup/loader/loader.h"

namespace yx {
namespace {

constexpr int kFrameRate = 60;
// Both scenes lie below every view, and the game's covers the loader's while the two are loaded.
constexpr int kLoaderLayer = 0, kGameLayer = 1;

void BuildScene(Node* scene, std::string_view templateKey, int sortingLayer) {
  Node* canvas = Node::Create("Canvas", scene);
  canvas->AddComponent<Canvas>()->sortingLayer = sortingLayer;
  canvas->AddComponent<CanvasScaler>();
  Template::Load(templateKey)->Instantiate(canvas);
}

}  // namespace

void DecodeLoaderPicturesAhead() {
  for (const std::string_view key : kLoaderPictures) {
    Texture::DecodeAhead(InstallFolder() / "content" / "art" / (std::string(key) + ".png"));
  }
}

void StartLoaderScene() {
  ResManager::RegisterScene("Game", [](Node* scene) { BuildScene(scene, "GameScene", kGameLayer); });
  Node* loader = World::Get().AddScene(Loader::kSceneName);
  BuildScene(loader, "LoaderScene", kLoaderLayer);
  World::Get().ActivateScene(loader);
}

void PrepareDevice() {
  Engine::Current().targetFrameRate = kFrameRate;
  Platform::Current().KeepScreenAwake(true);
}

void FitToSafeArea(const Node* root, std::string_view caller) {
  if (auto* adapter = root->GetComponentInChildren<SafeAreaAdapter>()) {
    adapter->SetSafeArea(PluginBridgeService::GetSafeArea());
  } else {
    Log::Error(Format("[{0}] Could not found 'safeAreaAdapter'", caller));
  }
}

}  // namespace yx
