#include "engine/platform/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

// These run inside the display's library, so they only take note; the frame loop acts on it. An error about another
// program's window, as when a clipboard's owner goes, ends nothing.
int OnError(Display*, XErrorEvent* error) {
  const bool isGone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (isGone && error->resourceid == watched) lost = true;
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
