#include "engine/platform/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>

#include "engine/core/log.h"

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

namespace yx {
namespace {

std::atomic<bool> lost = false;

#ifdef SDL_VIDEO_DRIVER_X11
constexpr auto kProbeEvery = std::chrono::seconds(1);

Display* display = nullptr;
::Window watched = 0;
std::chrono::steady_clock::time_point nextProbe;

/// A kind of protocol error: its code, and the request and minor code that met it.
struct ErrorKind {
  unsigned char code, request, minor;
  bool operator==(const ErrorKind&) const = default;
};
/// The kinds met so far. Each is logged once, the first time: some recur in every frame.
constexpr size_t kKindsKept = 64;
std::array<ErrorKind, kKindsKept> kinds;
size_t kindCount = 0, kindsLogged = 0;
unsigned long droppedKinds = 0;

// These run inside the display's library, so they only take note; the frame loop acts on it. An error about another
// program's window, as when a clipboard's owner goes, ends nothing.
int OnError(Display*, XErrorEvent* error) {
  const bool isGone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (isGone && error->resourceid == watched) lost = true;
  const ErrorKind kind{error->error_code, error->request_code, error->minor_code};
  if (std::find(kinds.begin(), kinds.begin() + kindCount, kind) != kinds.begin() + kindCount) return 0;
  if (kindCount < kKindsKept) {
    kinds[kindCount++] = kind;
  } else {
    ++droppedKinds;
  }
  return 0;
}

void LogNewErrorKinds() {
  for (; kindsLogged < kindCount; ++kindsLogged) {
    const ErrorKind& kind = kinds[kindsLogged];
    char text[160] = {};
    XGetErrorText(display, kind.code, text, sizeof text);
    Log::Warning(
        fmt::format("The display reports an error: {} (code {}, request {}.{}); later ones of its kind go unlogged",
                    text, kind.code, kind.request, kind.minor));
  }
  static bool isDropTold = false;
  if (droppedKinds > 0 && !std::exchange(isDropTold, true)) {
    Log::Warning("The display reports more kinds of errors than are logged");
  }
}
int OnConnectionLost(Display*) {
  lost = true;
  return 0;
}
// Returning leaves the connection for dead: every later call gives up at once, and the process goes on.
void OnConnectionLostExit(Display*, void*) { lost = true; }
#endif

}  // namespace

void DisplayWatch::Start(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display = info.info.x11.display;
  watched = info.info.x11.window;
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnConnectionLost);
  XSetIOErrorExitHandler(display, OnConnectionLostExit, nullptr);
#endif
}

void DisplayWatch::Probe() {
#ifdef SDL_VIDEO_DRIVER_X11
  if (display) LogNewErrorKinds();
  const auto now = std::chrono::steady_clock::now();
  if (!display || lost || now < nextProbe) return;
  nextProbe = now + kProbeEvery;
  // Another program may destroy the window, and a still screen would not learn of it from drawing.
  XWindowAttributes attributes;
  XGetWindowAttributes(display, watched, &attributes);
#endif
}

bool DisplayWatch::IsLost() { return lost; }

}  // namespace yx
