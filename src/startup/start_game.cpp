#include "startup/start_game.h"

#include "cloud/client/service_setting.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "startup/cloud_setup.h"
#include "startup/game_types.h"

namespace yx {
namespace {

void ShowTitle() {
  World::Get().ActivateScene(World::Get().AddScene("Title"));
  Node* canvas = Node::Create("Canvas");
  canvas->AddComponent<Canvas>()->sortingLayer = INT32_MIN;
  canvas->AddComponent<CanvasScaler>();

  auto* painting = Node::Create("Painting", canvas)->AddComponent<Image>();
  painting->GetNode()->Stretch();
  painting->fit = Image::Fit::Cover;
  painting->SetSprite("scenery/title_painting");

  auto* title = Node::Create("Title", canvas)->AddComponent<Text>();
  title->GetNode()->SetAnchors({0.1f, 0.55f}, {0.45f, 0.9f});
  title->SetStyle({.size = 190, .bold = true, .horizontal = HorizontalAlign::Center});
  title->color = *Color::Parse("ink");
  title->SetText("云\n岫\n录");
}

}  // namespace

void StartGame(const LaunchOptions& options) {
  TapTapServiceSetting* backend = TapTapServiceSetting::Instance();
  if (backend && !options.cloudUrl.empty()) backend->URL = options.cloudUrl;
  RegisterGameTypes();
  InstallCloud();
  ShowTitle();
}

}  // namespace yx
