#pragma once

#include <functional>
#include <map>

#include "engine/render/software_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace yx {

/// Shows draw lists in a window: through the graphics card, or else as the pictures of a `SoftwareRenderer`.
class WindowRenderer : public Renderer {
 public:
  /// Throws when nothing can be drawn in the window. With `inPart` false, the window is shown whole each time, as
  /// where the driver cannot show part of it.
  explicit WindowRenderer(SDL_Window* window, bool inPart = true);
  ~WindowRenderer() override;

  /// Whether only the part that changed is shown, straight from the window's back buffer.
  bool ShowsInPart() const { return static_cast<bool>(showPart_); }
  /// In pixels, of which a dense display has more than the window has points.
  Vector2 OutputSize() const;
  /// Draws into `area`, given from the window's top left. The rest shows the backdrop. The picture is kept between
  /// frames, and only what differs from the last list is drawn again; a window that still shows it is left alone,
  /// unless `lost`, when the desktop has lost the window's picture.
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

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  /// The card's copies of one texture, by level.
  struct Uploaded {
    uint32_t version = 0;
    std::map<int, OwnedTexture> levels;
  };

  void Clear(const Box& box) override;
  void Fill(const Run& run) override;
  /// The pictures that this frame shows for the first time decode side by side, not one after another as the drawing
  /// reaches them.
  void DecodeNewPictures(const DrawList& list);
  /// Uploads the first prepared picture that has decoded.
  void UploadPrepared();
  /// The picture of the whole window that frames are drawn into, of that size. False when it is new.
  bool KeepFrame(int width, int height);
  /// Draws the list straight into the window's back buffer where it differs from what that holds, and shows only
  /// those boxes of it.
  void DrawIntoKeptWindow(const DrawList& list, const Box& viewport, int width, int height, bool lost);
  void ShowPart(const Box& box) const { showPart_(box.left, box.top, box.right - box.left, box.bottom - box.top); }
  /// False when the window shows the list already, and nothing was drawn.
  bool DrawKeptAndChanged(const DrawList& list, const Box& viewport, bool kept, bool lost);
  /// Draws the list into the kept frame by the software rasteriser, where it differs from that frame. False when
  /// nothing differs.
  bool CopyFromSoftware(const DrawList& list, const Box& viewport, bool kept);
  /// Copies the kept frame to the window, but for those boxes.
  void Show(const std::vector<Box>& except);
  SDL_Texture* Upload(const std::shared_ptr<Texture>& texture, int level);

  SDL_Renderer* renderer_;
  bool accelerated_ = false;
  std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> uploaded_;
  std::vector<std::pair<std::weak_ptr<Texture>, int>> prepared_;  ///< With the level to upload.
  std::vector<int> quadIndices_;
  /// Shows a box of the window's back buffer, given by its left, top, width and height, without touching what that
  /// holds, where the driver can: the back buffer is the kept picture then, and no frame is copied whole to show a
  /// little that changed.
  std::function<void(int, int, int, int)> showPart_;
  int keptWidth_ = 0, keptHeight_ = 0;  ///< Of the back buffer, while it holds the last list drawn.
  OwnedTexture frame_;
  int frameWidth_ = 0, frameHeight_ = 0;
  std::vector<Box> stale_;        ///< Where the kept frame is behind the window.
  std::vector<Box> lastChanged_;  ///< What the last frame drew again.
  SoftwareRenderer software_;
};

}  // namespace yx
