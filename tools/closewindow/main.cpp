// Asks a window to close, as the close box of a window manager does: closewindow WINDOW (its number, as xdotool gives
// it).

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int count, char** arguments) {
  char* end = nullptr;
  const unsigned long window = count == 2 ? std::strtoul(arguments[1], &end, 0) : 0;
  if (window == 0 || *end != '\0') {
    std::fputs("usage: closewindow WINDOW\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("closewindow: there is no display\n", stderr);
    return 1;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool isSent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
  XCloseDisplay(display);
  return isSent ? 0 : 1;
}
