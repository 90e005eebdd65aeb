#include "startup/scenes.h"

#include "cloud/platform/plugin_bridge_service.h"
#include "engine/assets/sprite.h"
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

using Pictures = std::vector<std::shared_ptr<Sprite>>;

/// Reads the game scene's template and decodes its pictures on other threads into `pictures`, which holds them until
/// the scene has them, so that building it stalls no frame. The template is the first step of the progress, each
/// picture one more.
Task<> PrepareGameScene(std::shared_ptr<Pictures> held, Action<float> progress) {
  const Pictures& pictures = *held = Template::Load("GameScene")->Pictures();
  const auto steps = static_cast<float>(pictures.size() + 1);
  for (const std::shared_ptr<Sprite>& picture : pictures) picture->GetTexture()->DecodeAhead();
  // In virtual time a decoding takes one frame, as work on another thread does, so that a seed repeats a run.
  for (bool virtualFrameGone = false;; virtualFrameGone = Platform::Current().IsVirtual()) {
    const auto ready = std::ranges::count_if(
        pictures, [&](const auto& each) { return virtualFrameGone || each->GetTexture()->IsReady(); });
    progress(static_cast<float>(ready + 1) / steps);
    if (ready == std::ssize(pictures)) co_return;
    co_await NextFrame();
  }
}

}  // namespace

void DecodeLoaderPicturesAhead() {
  for (const std::string_view key : kLoaderPictures) {
    Texture::DecodeAhead(InstallFolder() / "content" / "art" / (std::string(key) + ".png"));
  }
}

void StartLoaderScene() {
  const auto held = std::make_shared<Pictures>();
  ResManager::RegisterScene(
      "Game",
      [held](Node* scene) {
        BuildScene(scene, "GameScene", kGameLayer);
        held->clear();
      },
      [held](Action<float> progress) { return PrepareGameScene(held, std::move(progress)); });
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
