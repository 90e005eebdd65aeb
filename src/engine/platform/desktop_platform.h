#pragma once

#include "engine/audio/audio_device.h"
#include "engine/platform/host.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/web/curl_transport.h"

namespace yx {

/// Spaces frames by when each was due rather than by when it began, so that what each wait oversleeps does not add up
/// over many frames. A frame that begins more than a period late starts the count anew, and no frames follow back to
/// back to catch up.
class FramePacer {
 public:
  explicit FramePacer(double now) : due_(now) {}
  /// When the frame after the current one is due.
  double NextDue(double period) const { return due_ + period; }
  /// The frame that was due at `due` began at `now`.
  void Began(double due, double period, double now) { due_ = now - due < period ? due : now; }

 private:
  double due_;
};

/// The player's Linux desktop: a window, real time, sound and the network.
class DesktopPlatform : public Platform {
 public:
  /// Throws, with one line for the player, when the game cannot run here.
  explicit DesktopPlatform(const char* title);

  bool IsVirtual() const override { return false; }
  double WaitForFrame(int targetFrameRate, double dueWithin) override;
  std::vector<InputEvent> PollEvents() override;
  int64_t UtcNowMilliseconds() const override;
  int LocalOffsetSeconds() const override;
  int LocalOffsetSecondsAt(int64_t unixSeconds) const override;
  uint64_t RandomSeed() override;

  Vector2 ScreenSize() const override { return window_.ScreenArea().Size(); }
  bool IsVisible() const override { return window_.IsVisible(); }
  void Present(const DrawList& list, bool changed) override;
  void Prepare(const std::shared_ptr<Texture>& picture, float scale) override { window_.Prepare(picture, 1 / scale); }
  void SetTextInput(std::optional<Rect> caret) override { window_.SetTextInput(caret); }
  void KeepScreenAwake(bool awake) override;
  AudioDevice* Audio() override;

  WebTransport& Transport() override { return transport_; }
  Reachability GetReachability() const override;

  std::filesystem::path DataFolder() const override { return dataFolder_; }
  std::filesystem::path ContentFolder() const override { return contentFolder_; }
  std::filesystem::path SpareFolder() const override { return host::StateFolder(); }
  std::string DeviceId() const override { return deviceId_; }
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  /// Opens web addresses only.
  void OpenUrl(const std::string& url) override;

 private:
  std::filesystem::path contentFolder_, dataFolder_;
  host::FolderLock lock_;
  std::string deviceId_;
  Window window_;
  CurlTransport transport_;
  std::optional<std::unique_ptr<AudioDevice>> audio_;  ///< Opened for the first sound.
  double frameStart_, lastActivity_;
  std::optional<double> lastInput_;
  bool pointerDown_ = false;
  FramePacer pacer_;
  /// Set by YUNXIU_REPORT_DRAWING, for measuring what the window costs.
  bool reportDrawing_;
  double nextReport_ = 0;
  double longestFrame_ = 0;   ///< In seconds, from its start to the wait for the next.
  double trimmedAfter_ = -1;  ///< The last activity after which free memory went back to the system.
};

}  // namespace yx
