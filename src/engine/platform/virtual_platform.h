#pragma once

#include <memory>

#include "engine/platform/platform.h"

namespace yx {

/// A device without a window, whose time passes only as frames are run. Its facts are fields that may be set at will.
class VirtualPlatform : public Platform {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Makes the data folder if need be.
  explicit VirtualPlatform(std::filesystem::path dataFolder);

  uint64_t seed = 1;
  std::filesystem::path dataFolder, contentFolder;
  std::filesystem::path spareFolder;  ///< None unless set.
  std::string deviceId = "0123456789abcdef0123456789abcdef";
  std::string language = "zh_CN";
  Vector2 screenSize{1080, 2160};
  std::optional<Rect> safeArea;
  int localOffsetSeconds = 8 * 3600;
  Reachability reachability = Reachability::LocalNetwork;
  /// The real network, unless replaced.
  std::shared_ptr<WebTransport> transport;

  std::string clipboard;
  std::vector<std::string> openedUrls;
  /// Where the input method was last put, while it is on.
  std::optional<Rect> textInput;

  /// Delivers the event in the next frame.
  void Queue(InputEvent event) { events_.push_back(std::move(event)); }
  /// Sets the calendar clock, which runs on with the frames. It starts at noon of 2 March 2026, local time.
  void SetUtcNow(int64_t milliseconds);
  /// Makes the next frame longer, as when the machine has slept.
  void Stall(double seconds) { stall_ += seconds; }

  bool IsVirtual() const override { return true; }
  double WaitForFrame(int targetFrameRate, double dueWithin) override;
  std::vector<InputEvent> PollEvents() override;
  int64_t UtcNowMilliseconds() const override;
  int LocalOffsetSeconds() const override { return localOffsetSeconds; }
  uint64_t RandomSeed() override { return seed; }
  Vector2 ScreenSize() const override { return screenSize; }
  Rect SafeArea() const override { return safeArea.value_or(Platform::SafeArea()); }
  bool IsVisible() const override { return false; }
  void Present(const DrawList& list, bool changed) override {}
  void SetTextInput(std::optional<Rect> caret) override { textInput = caret; }
  WebTransport& Transport() override { return *transport; }
  Reachability GetReachability() const override { return reachability; }
  std::filesystem::path DataFolder() const override { return dataFolder; }
  std::filesystem::path ContentFolder() const override { return contentFolder; }
  std::filesystem::path SpareFolder() const override { return spareFolder; }
  std::string DeviceId() const override { return deviceId; }
  std::string SystemLanguage() const override { return language; }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

 private:
  std::vector<InputEvent> events_;
  int64_t clockSetTo_ = 1'772'424'000'000;
  double sinceClockSet_ = 0, stall_ = 0;
};

}  // namespace yx
