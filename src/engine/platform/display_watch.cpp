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
size_t kindCount = 0;
bool isOverflowLogged = false;

/// The core protocol's names of its errors, by code.
constexpr std::array<const char*, 18> kCoreErrors = {
    "",          "BadRequest", "BadValue",    "BadWindow",   "BadPixmap", "BadAtom",
    "BadCursor", "BadFont",    "BadMatch",    "BadDrawable", "BadAccess", "BadAlloc",
    "BadColor",  "BadGC",      "BadIDChoice", "BadName",     "BadLength", "BadImplementation"};

void LogFirstOfKind(const XErrorEvent& error) {
  const ErrorKind kind{error.error_code, error.request_code, error.minor_code};
  if (std::find(kinds.begin(), kinds.begin() + kindCount, kind) != kinds.begin() + kindCount) return;
  if (kindCount == kKindsKept) {
    if (!std::exchange(isOverflowLogged, true)) {
      Log::Warning("The display reports more kinds of errors than are logged");
    }
    return;
  }
  kinds[kindCount++] = kind;
  // Asking the library for the error's text would call into it from inside its handler.
  const char* name = kind.code < kCoreErrors.size() ? kCoreErrors[kind.code] : "an extension's error";
  Log::Warning(
      fmt::format("The display reports an error: {} (code {}, request {}.{}); later ones of its kind go unlogged", name,
                  kind.code, kind.request, kind.minor));
}

// These run inside the display's library, so they only take note and log; the frame loop acts on it. An error about
// another program's window, as when a clipboard's owner goes, ends nothing.
int OnError(Display*, XErrorEvent* error) {
  const bool isGone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (isGone && error->resourceid == watched) lost = true;
  LogFirstOfKind(*error);
  return 0;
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
