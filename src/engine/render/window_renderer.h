#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/software_renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace yx {

/// The ways of drawing a window, from the cheapest for the processor. Each draws only what differs from the last
/// frame but `Whole`, and each shows the same picture.
enum class WindowPath {
  /// Into the window's back buffer, which is kept between frames, showing only the boxes that changed. Mesa's
  /// drivers offer it, its software rasteriser among them.
  InPart,
  /// Into a picture of the whole window kept on the graphics card, which is copied to the window each frame.
  KeptFrame,
  /// The whole window each frame, through the graphics card, for one that cannot draw into a picture.
  Whole,
  /// By the game's own rasteriser, into a picture that is copied to the window, where there is no graphics card.
  Software,
};
/// As the log and the setting `YUNXIU_WINDOW_PATH` name it: "in-part", "kept-frame", "whole" or "software".
std::string_view NameOf(WindowPath path);
std::optional<WindowPath> WindowPathNamed(std::string_view name);

/// Shows draw lists in a window, by the cheapest path that its driver offers, or by the one that the environment's
/// `YUNXIU_WINDOW_PATH` asks for where the driver offers that. The path is chosen once, and named in the log.
class WindowRenderer {
 public:
  /// Throws when nothing can be drawn in the window. Without `preferred`, the environment's is taken.
  explicit WindowRenderer(SDL_Window* window, std::optional<WindowPath> preferred = std::nullopt);
  ~WindowRenderer();
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  WindowPath Path() const;
  /// In pixels, of which a dense display has more than the window has points.
  Vector2 OutputSize() const;
  /// Draws into `area`, given from the window's top left. The rest shows the backdrop. Only what differs from the
  /// last list is drawn again, and a window that still shows it is left alone, unless `lost`, when the desktop has
  /// lost the window's picture and it is drawn whole.
  void Present(const DrawList& list, const Rect& area, bool lost = false);
  /// Copies a picture to the graphics card ahead of the frame that first draws it with that many of its pixels to one
  /// of the window's: once it has decoded, and one picture a frame. It is not held for that.
  void Prepare(const std::shared_ptr<Texture>& texture, float texelsPerPixel);
  /// After the graphics card has lost its memory, or the pictures drawn into.
  void ForgetTextures();

  /// Called before each picture is shown, while `ReadBack` can read it.
  std::function<void()> beforeShowing;
  /// The picture about to be shown, of the whole window.
  Bitmap ReadBack() const;
  const Renderer::Tally& Drawn() const;
  /// Off draws every shape, hidden or not, and all the window each time: the picture is the same, only dearer.
  void SetSparing(bool sparing);

  class Card;

 private:
  SDL_Renderer* renderer_;
  std::unique_ptr<Card> path_;
};

}  // namespace yx
