#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/platform/input_event.h"

namespace yx {

class AudioDevice;
class Texture;
class WebTransport;
struct DrawList;

enum class Reachability { NotReachable, MobileData, LocalNetwork };

/// All that differs between the player's desktop and a test in virtual time.
class Platform {
 public:
  virtual ~Platform() = default;
  /// The running engine's platform.
  static Platform& Current();

  /// Whether time passes only as frames are run.
  virtual bool IsVirtual() const = 0;
  /// Waits until the next frame is due, and gives the seconds since the last. A timer falls due `dueWithin` seconds
  /// after the start of the last frame, so a platform that waits longer on a still screen wakes for it.
  virtual double WaitForFrame(int targetFrameRate, double dueWithin) = 0;
  virtual std::vector<InputEvent> PollEvents() = 0;
  virtual int64_t UtcNowMilliseconds() const = 0;
  virtual int LocalOffsetSeconds() const = 0;
  /// Local time minus UTC at another instant, which differs in a zone with daylight saving.
  virtual int LocalOffsetSecondsAt(int64_t unixSeconds) const { return LocalOffsetSeconds(); }
  virtual uint64_t RandomSeed() = 0;

  virtual Vector2 ScreenSize() const = 0;
  virtual Rect SafeArea() const { return Rect::Between({}, ScreenSize()); }
  /// False while nobody could see a frame.
  virtual bool IsVisible() const = 0;
  /// Called for every visible frame; `changed` is false when the list is the same as the last one.
  virtual void Present(const DrawList& list, bool changed) = 0;
  /// Readies a picture that a coming frame draws at `scale` screen pixels to one of its own, so that the frame need
  /// not wait for it.
  virtual void Prepare(const std::shared_ptr<Texture>& picture, float scale) {}
  /// Starts the input method beside that box of pixels, or stops it.
  virtual void SetTextInput(std::optional<Rect> caret) = 0;
  virtual void KeepScreenAwake(bool awake) {}
  /// Null when there is no sound.
  virtual AudioDevice* Audio() { return nullptr; }

  virtual WebTransport& Transport() = 0;
  virtual Reachability GetReachability() const = 0;

  /// The persistent data folder, which exists.
  virtual std::filesystem::path DataFolder() const = 0;
  virtual std::filesystem::path ContentFolder() const = 0;
  /// A folder apart from the data folder, which may not exist yet: for word that must reach the next launch when the
  /// data folder cannot be written. Empty when there is none.
  virtual std::filesystem::path SpareFolder() const { return {}; }
  /// Stable for this user on this machine, and at least 16 characters long.
  virtual std::string DeviceId() const = 0;
  virtual std::string SystemLanguage() const { return "zh_CN"; }
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace yx
