/*
 * Opens the game's SDL window and stands between SDL and the engine. Events come in through
 * WaitForEvent, which holds those it reads, and PollEvents, which hands each one to ReportRaw and
 * then to Translate; drawing goes out through Present to the renderer. ScreenArea is the upright
 * part of the window that the game uses, and both input positions and the caret box are converted
 * against it. Once DisplayWatch reports the display lost, drawing stops, PollEvents gives Quit,
 * and the destructor leaves the SDL objects alone.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/display_watch.h"
#include "engine/render/window_renderer.h"
#include "engine/ui/raw_input.h"

namespace yx {
namespace {

using Kind = InputEvent::Kind;

/// The game's screen is at least this many times as high as it is wide.
constexpr int kHeightPerWidth = 2;
/// The rest is for the title bar.
constexpr float kShareOfDesktopHeight = 0.93f;
constexpr int kLeastHeight = 480;

SDL_Window* OpenWindow(const char* title) {
  // These bounds stand if SDL cannot tell the real ones.
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A usable height of 1080 gives 1004, and so a width of 502.
  const int height = std::max(static_cast<int>(static_cast<float>(desktop.h) * kShareOfDesktopHeight), kLeastHeight);
  const int width = height / kHeightPerWidth;
  // The height is computed again from the width, so an odd one loses a pixel and the ratio stays
  // exact. The window stays hidden until the constructor has set its least size and icon.
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, width * kHeightPerWidth,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw std::runtime_error(std::string("the window cannot be opened: ") + SDL_GetError());
  return window;
}

// Letters count only with Control held; without it they give None here, and typed text arrives
// through SDL_TEXTINPUT instead.
Key KeyOf(const SDL_Keysym& key) {
  const bool control = key.mod & KMOD_CTRL;
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_INSERT:
      return key.mod & KMOD_SHIFT ? Key::Paste : Key::None;
    case SDLK_v:
      return control ? Key::Paste : Key::None;
    case SDLK_c:
      return control ? Key::Copy : Key::None;
    case SDLK_a:
      return control ? Key::SelectAll : Key::None;
    default:
      return Key::None;
  }
}

}  // namespace

Window::Video::Video() {
  constexpr const char* kNoDisplay = "there is no display to open a window on (see DISPLAY or WAYLAND_DISPLAY)";
  const bool chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) throw std::runtime_error(kNoDisplay);
  // Left alone, SDL would fall back on a display that nobody can see. Wayland goes first for its dense pixels.
  if (!chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  // SDL holds the screen saver off by default, and this lets it run.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Translate does not handle finger events, so a touch reaches the game's pointer through the
  // mouse events that SDL makes from it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Long unfinished text then comes whole in SDL_TEXTEDITING_EXT.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);
}

// A display that is gone would be asked to let go of what it no longer holds.
Window::Video::~Video() {
  if (!DisplayWatch::IsLost()) SDL_Quit();
}

Window::Window(const char* title, const std::filesystem::path& icon)
    : window_(OpenWindow(title), SDL_DestroyWindow), renderer_(std::make_unique<WindowRenderer>(window_.get())) {
  SDL_SetWindowMinimumSize(window_.get(), kLeastHeight / kHeightPerWidth, kLeastHeight);
  if (SDL_Surface* picture = IMG_Load(icon.c_str())) {
    SDL_SetWindowIcon(window_.get(), picture);
    SDL_FreeSurface(picture);
  }
  SDL_ShowWindow(window_.get());
  // SDL may start text input by itself with the video system; it stays off until SetTextInput asks
  // for it.
  SDL_StopTextInput();
  DisplayWatch::Start(window_.get());
}

Window::~Window() {
  // With the display lost, both pointers are released without being destroyed, since their
  // clean-up would call on it.
  if (!DisplayWatch::IsLost()) return;
  (void)renderer_.release();
  (void)window_.release();
}

// The area takes the full height, is at most half as wide, and is centred. An output of 1920 by
// 1080 gives a width of 540 at x = 690; one of 500 by 1200 is used in full.
Rect Window::ScreenArea() const {
  const Vector2 size = renderer_->OutputSize();
  const float width = std::min(size.x, std::floor(size.y / kHeightPerWidth));
  return {std::floor((size.x - width) / 2), 0, width, size.y};
}

bool Window::IsVisible() const {
  return !DisplayWatch::IsLost() && !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Present(const DrawList& list, bool changed) {
  if (DisplayWatch::IsLost()) return;
  // Damage is taken and cleared here, and forces a drawing even when the list has not changed,
  // because the window's old content may be gone.
  const bool lost = std::exchange(damaged_, false);
  if (lost || changed) renderer_->Present(list, ScreenArea(), lost);
}

void Window::Prepare(const std::shared_ptr<Texture>& texture, float texelsPerPixel) {
  renderer_->Prepare(texture, texelsPerPixel);
}

// SDL gives events in window points, while the renderer works in pixels. A window 1000 points high
// with 2000 pixels of output gives 2. The lower bounds keep the result above zero, as SetTextInput
// divides by it.
float Window::PixelsPerPoint() const {
  int height = 0;
  SDL_GetWindowSize(window_.get(), nullptr, &height);
  return std::max(renderer_->OutputSize().y, 1.f) / static_cast<float>(std::max(height, 1));
}

Vector2 Window::ToScreen(int x, int y) const {
  const Rect area = ScreenArea();
  // Half a point is added to aim at its centre, and y is turned to point up. At one pixel per
  // point in a 1920 by 1080 output, (700, 100) becomes (10.5, 979.5).
  const Vector2 pixel = Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * PixelsPerPoint();
  return {pixel.x - area.x, area.height - pixel.y};
}

void Window::SetTextInput(std::optional<Rect> caret) {
  // An unchanged caret returns early, so this may be called in every frame.
  if (std::exchange(caret_, caret) == caret) return;
  if (!caret) {
    // A word left unfinished here would otherwise keep Translate dropping key presses.
    composing_ = false;
    return SDL_StopTextInput();
  }
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  const Rect area = ScreenArea();
  const auto points = [scale = PixelsPerPoint()](float pixels) { return static_cast<int>(pixels / scale); };
  // The way back from ToScreen: the upper edge of the box becomes its distance from the top. With
  // a height of 1080 and two pixels per point, an upper edge at 300 gives (1080 - 300) / 2 = 390.
  const SDL_Rect box{points(area.x + caret->x), points(area.height - caret->Max().y), points(caret->width),
                     points(caret->height)};
  SDL_SetTextInputRect(&box);
}

bool Window::WaitForEvent(int milliseconds) {
  if (DisplayWatch::IsLost()) return false;
  // A pointer that passes over the window without a press changes nothing in it, and is not answered early; its
  // events wait for the next frame.
  const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(std::max(milliseconds, 0));
  // The times are unsigned, so the smaller is subtracted: past the deadline the wait is 0 rather
  // than a huge number.
  for (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(until - std::min(until, SDL_GetTicks64())));) {
    // The event has left SDL's queue, so it is kept for PollEvents, which would otherwise miss it.
    held_.push_back(event);
    // A nonzero motion state means that a button is down, so a drag does end the wait.
    if (event.type != SDL_MOUSEMOTION || event.motion.state != 0) return true;
    // Without this check, a steady stream of moves could hold the loop past the deadline.
    if (SDL_GetTicks64() >= until) return false;
  }
  return false;
}

const Renderer::Tally& Window::Drawn() const { return renderer_->Drawn(); }

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  DisplayWatch::Probe();
  // The game ends as though the window had been closed, and keeps the run.
  if (DisplayWatch::IsLost()) {
    // The warning is logged once, though Quit is given at each call from then on.
    if (!std::exchange(isLostTold_, true))
      Log::Warning("The window's display is gone: the game keeps the run and ends.");
    return {InputEvent{Kind::Quit}};
  }
  std::vector<SDL_Event> held = std::exchange(held_, {});
  // Held events are older than those in SDL's queue and go first. While some are left,
  // SDL_PollEvent is not called, as the event it fetched would be overwritten.
  for (SDL_Event event; !held.empty() || SDL_PollEvent(&event);) {
    if (!held.empty()) {
      event = held.front();
      held.erase(held.begin());
    }
    ReportRaw(event);
    if (std::optional<InputEvent> translated = Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void Window::ReportRaw(const SDL_Event& event) const {
  const auto reportFinger = [this, &finger = event.tfinger](Touch::Phase phase) {
    // SDL gives finger positions as shares of the window from 0 to 1. They are scaled to pixels
    // and then to points, because ToScreen expects points: 0.5 of 2000 pixels at two per point is
    // 500.
    const Vector2 points = Vector2{finger.x, finger.y} * renderer_->OutputSize() / PixelsPerPoint();
    RawInput::ReportTouch({finger.fingerId, ToScreen(static_cast<int>(points.x), static_cast<int>(points.y)), phase});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_RIGHT) RawInput::ReportButton(1, event.button.state == SDL_PRESSED);
      if (event.button.button == SDL_BUTTON_MIDDLE) RawInput::ReportButton(2, event.button.state == SDL_PRESSED);
      return;
    case SDL_MOUSEMOTION:
      // SDL counts y downwards, so it is negated to point up.
      return RawInput::ReportMovement({static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)});
    case SDL_MOUSEWHEEL:
      return RawInput::ReportWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL's codes for these keys are the lower-case ASCII letters, so the cast below gives the
      // letter itself.
      if (event.key.keysym.sym < SDLK_a || event.key.keysym.sym > SDLK_z) return;
      return RawInput::ReportKey(static_cast<char>(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_FINGERDOWN:
      return reportFinger(Touch::Phase::Began);
    case SDL_FINGERMOTION:
      return reportFinger(Touch::Phase::Moved);
    case SDL_FINGERUP:
      return reportFinger(Touch::Phase::Ended);
    default:
      return;
  }
}

InputEvent Window::Compose(const char* text, int caret) {
  // Empty text means that the composition is over, and key presses count again.
  composing_ = *text != '\0';
  return {.kind = Kind::Composition, .text = text, .compositionCaret = caret};
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                        ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The pointer's place is asked of SDL, in the same window points that the other events
      // carry.
      SDL_GetMouseState(&x, &y);
      return InputEvent{Kind::Wheel, ToScreen(x, y), {event.wheel.preciseX, event.wheel.preciseY}};
    }
    case SDL_KEYDOWN:
      // While a word is being composed, the keys are the input method's.
      if (composing_ || KeyOf(event.key.keysym) == Key::None) return std::nullopt;
      return InputEvent{.kind = Kind::Key, .key = KeyOf(event.key.keysym)};
    case SDL_TEXTINPUT:
      // Finished text ends the composition, so the next key press is the game's again.
      composing_ = false;
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
      return Compose(event.edit.text, event.edit.start);
    case SDL_TEXTEDITING_EXT:
      // The receiver of this event must free its text. The temporary owner lives until the
      // statement ends, by when Compose has copied the text into the event.
      return Compose(std::unique_ptr<char, void (*)(void*)>(event.editExt.text, SDL_free).get(), event.editExt.start);
    case SDL_WINDOWEVENT:
      return Translate(event.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The textures' content is lost with the device, so they are forgotten and the next Present
      // draws afresh.
      renderer_->ForgetTextures();
      damaged_ = true;
      return std::nullopt;
    case SDL_QUIT:
      return InputEvent{Kind::Quit};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> Window::Translate(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return InputEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The word may never be finished once the focus is gone, and keys would stay blocked on
      // return.
      composing_ = false;
      return InputEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // No event goes to the game; the flag makes the next Present draw, even if the list is the
      // same.
      damaged_ = true;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace yx
