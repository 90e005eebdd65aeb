#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace yx {

/// Where a video came from.
struct AdCallbackInfo {
  int networkFirmId = 0;
  std::string adSourceId;
  double adSourcePrice = 0;
};

/// Stands in for an ad-mediation kit. Its one "video" is a short ink animation above everything else, which earns the
/// reward and closes itself at its end. The button "btnAdClose" ends it early, without the reward.
class AdKit {
 public:
  static constexpr float kVideoSeconds = 3;

  static AdKit& Instance();

  void SetChannel(std::string channel) { channel_ = std::move(channel); }
  void SetLogDebug(bool enabled) { verbose_ = enabled; }
  void Init(const std::string& appId, const std::string& appKey);
  /// Keeps a video loaded for each of these placements.
  void AddAutoLoadPlacements(const std::vector<std::string>& placementIds);
  bool IsReady(const std::string& placementId) const;
  /// The video starts, or fails, on the next frame.
  void Show(const std::string& placementId);
  bool IsShowing() const { return showing_; }

  Event<const AdCallbackInfo&> onVideoStarted, onClicked, onReward, onClosed;
  Event<const std::string&> onVideoFailed;

  bool hasVideo = true;   ///< Tests clear this, so that nothing is ready...
  std::string playError;  ///< ...or set this, so that a video fails to play.
  AdCallbackInfo source{.adSourceId = "local"};

 private:
  Task<> Play();
  Node* BuildPlayer() const;

  std::vector<std::string> placements_;
  std::string channel_;
  bool initialised_ = false, verbose_ = true, showing_ = false, skipped_ = false;
};

}  // namespace yx
