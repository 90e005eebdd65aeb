/*
 * Plays a timed animation in place of an ad and reports its course through events. Show spawns
 * Play, which alone builds the player, counts the time and raises the outcome. The flag showing_
 * spans the whole of Play, so one video runs at a time.
 */
#include "kits/ads/ad_kit.h"

#include <algorithm>
#include <limits>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/templates/template.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace yx {
namespace {

/// The last of its type, since an image's background is an image too.
template <class T>
T& Widget(const Node* player, std::string_view name) {
  // The named node must exist and hold at least one T, since back() on an empty list is undefined.
  return *Ref(player->FindDescendant(name))->GetComponentsInChildren<T>().back();
}

}  // namespace

AdKit& AdKit::Instance() { return Global<AdKit>(); }

void AdKit::Init(const std::string& appId, const std::string& appKey) {
  initialised_ = true;
  if (verbose_) Log::Info("The ad kit has started on " + channel_);
}

void AdKit::AddAutoLoadPlacements(const std::vector<std::string>& placementIds) {
  placements_.insert(placements_.end(), placementIds.begin(), placementIds.end());
}

bool AdKit::IsReady(const std::string& placementId) const {
  return initialised_ && hasVideo && !showing_ && std::ranges::count(placements_, placementId) > 0;
}

void AdKit::Show(const std::string& placementId) {
  // A request that is not ready is dropped without an event.
  if (IsReady(placementId)) Spawn(kApplication, Play());
}

Node* AdKit::BuildPlayer() const {
  Node* player = Node::Create("AdKit", World::Get().PersistentScene());
  player->AddComponent<Canvas>()->sortingLayer = std::numeric_limits<int>::max();
  player->AddComponent<CanvasScaler>();
  Template::Load("AdKitPlayer")->Instantiate(player);
  return player;
}

Task<> AdKit::Play() {
  showing_ = true;
  skipped_ = false;
  // Show has returned before any event is raised, and showing_ already refuses a second request in
  // this frame.
  co_await NextFrame();
  if (!playError.empty()) {
    showing_ = false;
    onVideoFailed.Invoke(playError);
    co_return;
  }
  const Ref<Node> player = BuildPlayer();
  Widget<Button>(player, "btnAdClose").onClick.SetListener([this] { skipped_ = true; });
  Widget<Button>(player, "btnAdPicture").onClick.SetListener([this] { onClicked.Invoke(source); });
  Guarded("the start of a video", [this] { onVideoStarted.Invoke(source); });
  // Real time keeps the video running while game time is paused. After 1.5 of the 3 seconds the
  // bar is half full.
  for (float played = 0; played < kVideoSeconds && !skipped_; played += Time::Delta(Clock::Real)) {
    Widget<Image>(player, "imgAdProgress").fillAmount = played / kVideoSeconds;
    co_await NextFrame();
  }
  player->Destroy();
  // Cleared before the last events, so a listener can show the next video. The reward comes before
  // the close.
  showing_ = false;
  if (!skipped_) onReward.Invoke(source);
  onClosed.Invoke(source);
}

}  // namespace yx
