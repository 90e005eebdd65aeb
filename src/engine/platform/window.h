#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace yx {

class Texture;
class WindowRenderer;
struct DrawList;

/// The game's portrait window, with its pointer and keyboard.
class Window {
 public:
  /// Throws when there is no display.
  Window(const char* title, const std::filesystem::path& icon);
  ~Window();

  /// Where the game's screen lies, in pixels from the top left: all of the window, or its middle if it is too wide.
  Rect ScreenArea() const;
  bool IsVisible() const;
  /// Draws when the picture changed or the desktop has lost it.
  void Present(const DrawList& list, bool changed);
  void Prepare(const std::shared_ptr<Texture>& texture, float texelsPerPixel);

  std::vector<InputEvent> PollEvents();
  /// Returns early, and true, when an event comes, but for a pointer that moves without a press.
  bool WaitForEvent(int milliseconds);
  const Renderer::Tally& Drawn() const;
  void SetTextInput(std::optional<Rect> caret);

 private:
  /// SDL's video, for as long as the window needs it.
  struct Video {
    Video();
    ~Video();
  };

  float PixelsPerPoint() const;
  Vector2 ToScreen(int x, int y) const;
  std::optional<InputEvent> Translate(const SDL_Event& event);
  std::optional<InputEvent> Translate(const SDL_WindowEvent& event);
  void ReportRaw(const SDL_Event& event) const;
  InputEvent Compose(const char* text, int caret);

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<WindowRenderer> renderer_;
  std::optional<Rect> caret_;
  std::vector<SDL_Event> held_;  ///< Taken while waiting, for the next frame.
  bool damaged_ = true, composing_ = false, isLostTold_ = false;
};

}  // namespace yx
