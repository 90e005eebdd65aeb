#include "engine/platform/desktop_platform.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/text/font.h"

namespace yx {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kDefaultFrameRate = 60;
/// A minimised game plays on by the clock, and nobody sees how smoothly.
constexpr int kHiddenFrameRate = 30;
/// A screen that has stood still for this long is looked at less often, until it moves or is touched.
constexpr double kStillAfterSeconds = 0.5;
constexpr double kStillFrameSeconds = 1.0 / 15;
/// Animation in a game that nobody has touched for this long plays at a lower rate, which looks as smooth to one who
/// only watches. Input is still answered at the full rate. It is longer than the loader's bar, which rises a step a
/// frame, takes even when the pointer happens to lie over the window that opens.
constexpr double kCalmAfterSeconds = 3.0;
constexpr int kCalmFrameRate = 30;
/// How often the log tells what has been drawn, when it is asked to.
constexpr double kReportSeconds = 1.0;

double SteadyNow() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::filesystem::path FindContent() {
  if (!Font::IsInstalled()) throw std::runtime_error("the font LXGW WenKai is missing (package fonts-lxgw-wenkai)");
  const std::filesystem::path folder = InstallFolder() / "content";
  if (!is_directory(folder)) throw std::runtime_error("the game's content is missing from " + folder.string());
  return folder;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const char* title)
    : contentFolder_(FindContent()),
      dataFolder_(host::MakeDataFolder()),
      lock_(dataFolder_),
      deviceId_(host::DeviceId(dataFolder_)),
      window_(title, contentFolder_ / "art/ui/app_icon.png"),
      frameStart_(SteadyNow()),
      lastActivity_(frameStart_),
      pacer_(frameStart_),
      reportDrawing_(SDL_getenv("YUNXIU_REPORT_DRAWING") != nullptr) {
  host::MapLargeBlocksApart();
  std::signal(SIGPIPE, SIG_IGN);
  // SDL turns SIGINT and SIGTERM into a request to quit, which saves the game. A closed terminal must do so too.
  if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

double DesktopPlatform::WaitForFrame(int targetFrameRate, double dueWithin) {
  longestFrame_ = std::max(longestFrame_, SteadyNow() - frameStart_);
  const int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
  const bool visible = IsVisible(), still = visible && frameStart_ - lastActivity_ > kStillAfterSeconds;
  // Until the first input, start-up's bars rise a step a frame at the rate that they ask for; a held pointer is input
  // that sends no events.
  const bool calm = visible && lastInput_ && !pointerDown_ && frameStart_ - *lastInput_ > kCalmAfterSeconds;
  const double period = 1.0 / (!visible ? std::min(rate, kHiddenFrameRate)
                               : calm   ? std::min(rate, kCalmFrameRate)
                                        : rate);
  double begin = pacer_.NextDue(period);
  if (still) {
    // What closed screens and their pictures left free goes back to the system once, while nothing moves.
    if (std::exchange(trimmedAfter_, lastActivity_) != lastActivity_) host::ReturnFreeMemory();
    begin = std::max(begin, frameStart_ + std::min(kStillFrameSeconds, dueWithin));
  }
  if (still || calm) {
    // Input that comes meanwhile is answered as soon as a frame at the full rate could be.
    const double soonest = pacer_.NextDue(1.0 / rate);
    std::this_thread::sleep_for(Seconds(soonest - SteadyNow()));
    if (window_.WaitForEvent(std::max(static_cast<int>((begin - SteadyNow()) * 1000), 0))) {
      begin = std::max(soonest, std::min(begin, SteadyNow()));
    }
  }
  std::this_thread::sleep_for(Seconds(begin - SteadyNow()));
  const double previous = std::exchange(frameStart_, SteadyNow());
  pacer_.Began(begin, period, frameStart_);
  if (reportDrawing_ && frameStart_ >= nextReport_) {
    nextReport_ = frameStart_ + kReportSeconds;
    const Renderer::Tally& drawn = window_.Drawn();
    Log::Info(
        fmt::format("Drawn so far: {} frames, {:.0f} pixels filled of {:.0f} in those frames; the longest frame "
                    "since the last report took {:.0f} ms",
                    drawn.frames, drawn.pixels, drawn.framePixels, std::exchange(longestFrame_, 0) * 1000));
  }
  return frameStart_ - previous;
}

std::vector<InputEvent> DesktopPlatform::PollEvents() {
  std::vector<InputEvent> events = window_.PollEvents();
  for (const InputEvent& event : events) {
    // A pointer that passes over the window without a press changes nothing in it, once start-up has been left to
    // its own pace.
    if (event.kind == InputEvent::Kind::PointerMove && !pointerDown_ && lastInput_) continue;
    lastActivity_ = frameStart_;
    // What the desktop does to the window is not the player's doing.
    if (event.kind < InputEvent::Kind::FocusGained) lastInput_ = frameStart_;
    if (event.kind == InputEvent::Kind::PointerDown || event.kind == InputEvent::Kind::PointerUp)
      pointerDown_ = event.kind == InputEvent::Kind::PointerDown;
  }
  return events;
}

void DesktopPlatform::Present(const DrawList& list, bool changed) {
  if (changed) lastActivity_ = frameStart_;
  window_.Present(list, changed);
}

int64_t DesktopPlatform::UtcNowMilliseconds() const {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int DesktopPlatform::LocalOffsetSeconds() const { return LocalOffsetSecondsAt(std::time(nullptr)); }

int DesktopPlatform::LocalOffsetSecondsAt(int64_t unixSeconds) const {
  const std::time_t instant = unixSeconds;
  std::tm local{};
  localtime_r(&instant, &local);
  return static_cast<int>(local.tm_gmtoff);
}

uint64_t DesktopPlatform::RandomSeed() {
  std::random_device random;
  return std::uniform_int_distribution<uint64_t>()(random);
}

void DesktopPlatform::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

AudioDevice* DesktopPlatform::Audio() {
  if (!audio_ && !audio_.emplace(AudioDevice::Open())) Log::Info("There is no sound device; the game is silent.");
  return audio_->get();
}

Reachability DesktopPlatform::GetReachability() const {
  // A backend inside the game can be reached from a machine that is offline.
  return Web::HasRoutes() || host::HasNetwork() ? Reachability::LocalNetwork : Reachability::NotReachable;
}

std::string DesktopPlatform::Clipboard() const {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopPlatform::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopPlatform::OpenUrl(const std::string& url) {
  // An address may come from a server, and the desktop would as readily start a local file.
  const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
  if (!isWeb || SDL_OpenURL(url.c_str()) != 0) Log::Warning("An address could not be opened.");
}

}  // namespace yx
