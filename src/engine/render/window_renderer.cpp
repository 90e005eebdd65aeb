#include "engine/render/window_renderer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

#include "engine/assets/texture.h"
#include "engine/core/log.h"

namespace yx {
namespace {

/// Smaller pictures decode in less time than a thread takes to start.
constexpr int kPixelsWorthDecodingAside = 128 * 128;
constexpr int kMostDecodingsAtOnce = 16;
/// Where the boxes that changed hold more of the window than this, it is drawn whole: only the shapes in front are
/// drawn then, and no part of the kept picture is copied.
constexpr double kMostShareDrawnApart = 0.6;
/// What changes where it changed in the last frame, and in not much more, changes in the same place.
constexpr int64_t kMostGrowthInPlace = 2;

constexpr std::pair<WindowPath, std::string_view> kPathNames[]{{WindowPath::InPart, "in-part"},
                                                               {WindowPath::KeptFrame, "kept-frame"},
                                                               {WindowPath::Whole, "whole"},
                                                               {WindowPath::Software, "software"}};

template <class Boxes>
int64_t AreaOf(const Boxes& boxes) {
  int64_t area = 0;
  for (const auto& box : boxes) area += box.Area();
  return area;
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* CreateTexture(SDL_Renderer* renderer, const Bitmap& bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Color32)));
  return texture;
}

/// A way to show a box of the window's back buffer that leaves the back buffer as it was, or none. Mesa's drivers
/// offer one, its software rasteriser among them.
std::function<void(int, int, int, int)> PartialShowing(SDL_Window* window, SDL_Renderer* renderer) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_RendererInfo about;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetRendererInfo(renderer, &about) != 0 || std::strcmp(about.name, "opengl") != 0 ||
      !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return {};
  }
  using Extensions = const char* (*)(Display*, int);
  using Current = ::Window (*)();
  using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
  const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto current = reinterpret_cast<Current>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  Display* display = info.info.x11.display;
  const ::Window drawable = info.info.x11.window;
  // The window must be drawn through GLX, not through EGL, for the extension to apply to it.
  if (!extensions || !current || !copy || current() != drawable) return {};
  const char* offered = extensions(display, DefaultScreen(display));
  if (!offered || !std::strstr(offered, "GLX_MESA_copy_sub_buffer")) return {};
  return [display, drawable, copy, window](int left, int top, int width, int height) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(window, &windowWidth, &windowHeight);
    // Its rows count up from the bottom.
    copy(display, drawable, left, windowHeight - top - height, width, height);
  };
#else
  return {};
#endif
}

}  // namespace

std::string_view NameOf(WindowPath path) {
  return std::ranges::find(kPathNames, path, &std::pair<WindowPath, std::string_view>::first)->second;
}

std::optional<WindowPath> WindowPathNamed(std::string_view name) {
  const auto found = std::ranges::find(kPathNames, name, &std::pair<WindowPath, std::string_view>::second);
  return found == std::end(kPathNames) ? std::nullopt : std::optional(found->first);
}

/// What the paths share: the graphics card's copies of the pictures, and drawing through it.
class WindowRenderer::Card : public Renderer {
 public:
  Card(SDL_Renderer* renderer, const std::function<void()>& beforeShowing)
      : renderer_(renderer), beforeShowing_(beforeShowing) {}

  virtual WindowPath Path() const = 0;
  /// Draws the list into that part of a window of that size, as `WindowRenderer::Present`.
  void Present(const DrawList& list, const Rect& area, int width, int height, bool lost) {
    const Box viewport = Covered(area.Min(), area.Max(), {0, 0, width, height});
    if (viewport.IsEmpty()) return;
    std::erase_if(uploaded_, [](const auto& entry) { return entry.first.expired(); });
    DecodeNewPictures(list);
    UploadPrepared();
    Present(list, viewport, width, height, lost);
  }
  virtual void Forget() { uploaded_.clear(); }
  virtual void Prepare(const std::shared_ptr<Texture>& texture, float texelsPerPixel) {
    texture->DecodeAhead();
    prepared_.emplace_back(texture, LevelFor(*texture, texelsPerPixel));
  }

 protected:
  /// Draws the list into the window's viewport where it differs from what the window shows, and shows that.
  virtual void Present(const DrawList& list, const Box& viewport, int width, int height, bool lost) = 0;

  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  void Showing() const {
    if (beforeShowing_) beforeShowing_();
  }
  /// The whole window anew: the backdrop, and the list within the viewport.
  void DrawWhole(const DrawList& list, const Box& viewport, int width, int height) {
    ClearAround(viewport, width, height);
    Walk(list, viewport, false);
  }
  /// Fills what lies around the viewport in a window of that size with the backdrop. Within it, a list that is drawn
  /// whole shows the backdrop itself where nothing hides it, and a window filled first would be filled twice.
  /// Unsparing, it fills the whole window, as a picture to hold the others against would.
  void ClearAround(const Box& viewport, int width, int height) {
    const Box window{0, 0, width, height};
    for (const Box& strip : !sparing
                                ? std::vector{window}
                                : std::vector{Box{0, 0, width, viewport.top}, Box{0, viewport.bottom, width, height},
                                              Box{0, viewport.top, viewport.left, viewport.bottom},
                                              Box{viewport.right, viewport.top, width, viewport.bottom}}) {
      if (strip.IsEmpty()) continue;
      Clear(strip);
      CountFilled(strip.Area());
    }
  }

  SDL_Renderer* renderer_;

 private:
  /// The card's copies of one texture, by level.
  struct Uploaded {
    uint32_t version = 0;
    std::map<int, OwnedTexture> levels;
  };

  void Clear(const Box& box) override;
  void Fill(const Run& run) override;
  bool IsOpaque(const std::shared_ptr<Texture>& texture) override {
    if (const std::optional<bool> known = KnownOpaque(texture)) return *known;
    // Pixels at hand, as a layer's new tile has them before the card does, are learnt before they are first drawn.
    if (!texture->HoldsPixels() || !texture->IsReady()) return false;
    LearnOpacity(texture, texture->Level(0));
    return KnownOpaque(texture).value_or(false);
  }
  void Learn(const std::shared_ptr<Texture>& texture, int level) override { Upload(texture, level); }
  /// The pictures that this frame shows for the first time decode side by side, not one after another as the drawing
  /// reaches them.
  void DecodeNewPictures(const DrawList& list);
  /// Uploads the first prepared picture that has decoded.
  void UploadPrepared();
  SDL_Texture* Upload(const std::shared_ptr<Texture>& texture, int level);
  /// False when SDL refuses them, and draws nothing of them.
  bool FillShapes(SDL_Texture* texture, std::span<const Vertex> vertices, bool quads);

  const std::function<void()>& beforeShowing_;
  std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> uploaded_;
  std::vector<std::pair<std::weak_ptr<Texture>, int>> prepared_;  ///< With the level to upload.
  std::vector<int> quadIndices_;
  bool refusalLogged_ = false;  ///< Of shapes that SDL refused, the first is told.
};

namespace {

/// Draws into the window's back buffer, never swapped but on a resize, and shows only the boxes that changed.
class InPartPath final : public WindowRenderer::Card {
 public:
  InPartPath(SDL_Renderer* renderer, const std::function<void()>& beforeShowing,
             std::function<void(int, int, int, int)> showPart)
      : Card(renderer, beforeShowing), showPart_(std::move(showPart)) {}

  WindowPath Path() const override { return WindowPath::InPart; }

  void Present(const DrawList& list, const Box& viewport, int width, int height, bool lost) override {
    const Box window{0, 0, width, height};
    const bool sized = keptWidth_ == width && keptHeight_ == height;
    // A desktop that lost the window's picture may have lost the back buffer's too: it is drawn whole.
    const bool kept = sized && !lost;
    std::vector<Box> changed = Begin(list, viewport, kept);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!kept) {
      // A back buffer that is never swapped keeps the size that it had: a swap gives it the window's, and what it
      // shows meanwhile is drawn over at once.
      if (!sized) SDL_RenderPresent(renderer_);
      ClearAround(viewport, width, height);
    } else if (changed.empty()) {
      CountUnshown();
    }
    for (const Box& box : changed) Draw(list, box);
    End(list);
    keptWidth_ = width;
    keptHeight_ = height;
    if (kept && changed.empty()) return;
    Showing();
    SDL_RenderFlush(renderer_);
    if (!kept) return ShowPart(window);
    for (const Box& box : changed) ShowPart(box);
  }

  void Forget() override {
    Card::Forget();
    keptWidth_ = keptHeight_ = 0;
  }

 private:
  void ShowPart(const Box& box) const { showPart_(box.left, box.top, box.right - box.left, box.bottom - box.top); }

  /// Shows a box of the back buffer, given by its left, top, width and height, without touching what that holds.
  std::function<void(int, int, int, int)> showPart_;
  int keptWidth_ = 0, keptHeight_ = 0;  ///< Of the back buffer, while it holds the last list drawn.
};

/// What keeps a picture of the whole window, copied to the window each frame.
class FramedPath : public WindowRenderer::Card {
 public:
  using Card::Card;

  void Forget() override {
    Card::Forget();
    frame_.reset();
  }

 protected:
  /// The picture of the whole window that frames are drawn into, of that size. False when it is new, or when there
  /// can be none.
  bool KeepFrame(int width, int height, SDL_TextureAccess access) {
    if (frame_ && frameWidth_ == width && frameHeight_ == height) return true;
    frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!frame_) return false;
    frameWidth_ = width;
    frameHeight_ = height;
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
    return false;
  }
  /// Copies the kept frame to the window, but for those boxes.
  void Show(const std::vector<Box>& except);

  OwnedTexture frame_;
  int frameWidth_ = 0, frameHeight_ = 0;
};

void FramedPath::Show(const std::vector<Box>& except) {
  if (!frame_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The window's back buffer holds nothing that can be counted on, so each of its pixels is drawn: these by copying.
  std::vector<int> edges{0, frameHeight_};
  for (const Box& box : except) edges.insert(edges.end(), {box.top, box.bottom});
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  for (size_t band = 0; band + 1 < edges.size(); ++band) {
    const int top = edges[band], bottom = edges[band + 1];
    std::vector<std::pair<int, int>> spans;
    for (const Box& box : except) {
      if (box.top <= top && box.bottom >= bottom) spans.emplace_back(box.left, box.right);
    }
    std::ranges::sort(spans);
    int left = 0;
    const auto copy = [&](int right) {
      if (right <= left) return;
      const SDL_Rect rect{left, top, right - left, bottom - top};
      SDL_RenderCopy(renderer_, frame_.get(), &rect, &rect);
      CountFilled(int64_t{rect.w} * rect.h);
    };
    for (const auto& [from, to] : spans) {
      copy(from);
      left = std::max(left, to);
    }
    copy(frameWidth_);
  }
}

/// Draws into a picture of the whole window on the card, and what changes in the same place frame after frame
/// straight into the window, over the copy of that picture.
class KeptFramePath final : public FramedPath {
 public:
  using FramedPath::FramedPath;

  WindowPath Path() const override { return WindowPath::KeptFrame; }

  void Present(const DrawList& list, const Box& viewport, int width, int height, bool lost) override {
    const bool kept = KeepFrame(width, height, SDL_TEXTUREACCESS_TARGET);
    if (!kept) {
      stale_.clear();
      lastChanged_.clear();
    }
    if (!frame_) {
      // A card that cannot give a picture that large has the window drawn whole.
      DrawWhole(list, viewport, width, height);
    } else if (!DrawKeptAndChanged(list, viewport, kept, lost)) {
      return;
    }
    Showing();
    SDL_RenderPresent(renderer_);
  }

 private:
  /// False when the window shows the list already, and nothing was drawn.
  bool DrawKeptAndChanged(const DrawList& list, const Box& viewport, bool kept, bool lost);

  std::vector<Box> stale_;        ///< Where the kept frame is behind the window.
  std::vector<Box> lastChanged_;  ///< What the last frame drew again.
};

bool KeptFramePath::DrawKeptAndChanged(const DrawList& list, const Box& viewport, bool kept, bool lost) {
  std::vector<Box> changed = Begin(list, viewport, kept);
  if (kept && changed.empty() && !lost) {
    // The window shows this picture already; the kept frame catches up in a later frame.
    End(list);
    CountUnshown();
    return false;
  }
  if (kept && static_cast<double>(AreaOf(changed)) > kMostShareDrawnApart * static_cast<double>(viewport.Area())) {
    changed = {viewport};
  }
  SDL_SetRenderTarget(renderer_, frame_.get());
  if (!kept) {
    ClearAround(viewport, frameWidth_, frameHeight_);
    for (const Box& box : changed) Draw(list, box);
    stale_.clear();
  } else {
    // The kept frame catches up where it was last left behind, unless that is drawn again now.
    const auto drawnAgain = [&changed](const Box& box) {
      return std::ranges::any_of(changed, [&box](const Box& again) { return again.Holds(box); });
    };
    for (const Box& box : stale_) {
      if (!drawnAgain(box)) Draw(list, box);
    }
    stale_.clear();
    if (!lastChanged_.empty() && std::ranges::all_of(lastChanged_, drawnAgain) &&
        AreaOf(changed) <= AreaOf(lastChanged_) * kMostGrowthInPlace) {
      // What changes in the same place frame after frame is drawn straight into the window.
      stale_ = changed;
    } else {
      // What moves on would have to be drawn once more for the kept frame in the next: it is drawn there now.
      for (const Box& box : changed) Draw(list, box);
    }
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  // The kept frame fills the window but for what is drawn straight into it; there the kept frame is behind.
  Show(stale_);
  for (const Box& box : stale_) Draw(list, box);
  lastChanged_ = std::move(changed);
  End(list);
  return true;
}

/// Draws the whole window through the card each frame.
class WholePath final : public WindowRenderer::Card {
 public:
  using Card::Card;

  WindowPath Path() const override { return WindowPath::Whole; }

  void Present(const DrawList& list, const Box& viewport, int width, int height, bool lost) override {
    DrawWhole(list, viewport, width, height);
    Showing();
    SDL_RenderPresent(renderer_);
  }
};

/// Draws by the game's own rasteriser where the list differs, and copies what changed to a picture of the window.
class SoftwarePath final : public FramedPath {
 public:
  using FramedPath::FramedPath;

  WindowPath Path() const override { return WindowPath::Software; }
  // Every frame draws from the pixels themselves.
  void Prepare(const std::shared_ptr<Texture>&, float) override {}

  void Present(const DrawList& list, const Box& viewport, int width, int height, bool lost) override {
    const bool kept = KeepFrame(width, height, SDL_TEXTUREACCESS_STREAMING);
    if (!CopyFromSoftware(list, viewport, kept) && !lost) return;
    Show({});
    Showing();
    SDL_RenderPresent(renderer_);
  }

 private:
  /// False when nothing differs.
  bool CopyFromSoftware(const DrawList& list, const Box& viewport, bool kept) {
    if (!frame_) return true;
    Box changed;
    const int width = viewport.right - viewport.left, height = viewport.bottom - viewport.top;
    const Tally before = software_.Drawn();
    software_.sparing = sparing;
    const Bitmap& picture = software_.Update(list, width, height, &changed);
    CountDrawn(before, software_.Drawn());
    if (!kept) {
      const std::vector<Color32> backdrop(static_cast<size_t>(frameWidth_) * frameHeight_, kBackdrop);
      SDL_UpdateTexture(frame_.get(), nullptr, backdrop.data(), frameWidth_ * static_cast<int>(sizeof(Color32)));
      changed = {0, 0, width, height};
    }
    if (changed.IsEmpty()) return false;
    const SDL_Rect rect{viewport.left + changed.left, viewport.top + changed.top, changed.right - changed.left,
                        changed.bottom - changed.top};
    SDL_UpdateTexture(frame_.get(), &rect, &picture.At(changed.left, changed.top),
                      picture.width * static_cast<int>(sizeof(Color32)));
    return true;
  }

  SoftwareRenderer software_;
};

}  // namespace

// No waiting for the display's refresh: some desktops never grant it to a covered window, and the game would stop.
WindowRenderer::WindowRenderer(SDL_Window* window, std::optional<WindowPath> preferred) {
  if (!preferred) {
    const char* asked = SDL_getenv("YUNXIU_WINDOW_PATH");
    if (asked && *asked) {
      preferred = WindowPathNamed(asked);
      if (!preferred) Log::Warning(std::string("YUNXIU_WINDOW_PATH names no way of drawing the window: ") + asked);
    }
  }
  renderer_ = SDL_CreateRenderer(window, -1, preferred == WindowPath::Software ? SDL_RENDERER_SOFTWARE : 0);
  if (!renderer_ && preferred == WindowPath::Software) renderer_ = SDL_CreateRenderer(window, -1, 0);
  if (!renderer_) throw std::runtime_error(std::string("the window cannot be drawn in: ") + SDL_GetError());
  // SDL's software renderer is the one that refuses this blend.
  const bool accelerated = SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend()) == 0;
  auto showPart =
      accelerated && (!preferred || preferred == WindowPath::InPart) ? PartialShowing(window, renderer_) : nullptr;
  if (!accelerated) {
    path_ = std::make_unique<SoftwarePath>(renderer_, beforeShowing);
  } else if (showPart) {
    path_ = std::make_unique<InPartPath>(renderer_, beforeShowing, std::move(showPart));
  } else if (preferred != WindowPath::Whole && SDL_RenderTargetSupported(renderer_)) {
    path_ = std::make_unique<KeptFramePath>(renderer_, beforeShowing);
  } else {
    path_ = std::make_unique<WholePath>(renderer_, beforeShowing);
  }
  SDL_RendererInfo about{};
  SDL_GetRendererInfo(renderer_, &about);
  std::string line = "The window is drawn by the path " + std::string(NameOf(path_->Path())) + ", through SDL's " +
                     (about.name ? about.name : "unknown") + " renderer";
  if (preferred && *preferred != path_->Path())
    line += "; the driver does not offer " + std::string(NameOf(*preferred));
  Log::Info(line);
}

WindowRenderer::~WindowRenderer() {
  path_.reset();
  SDL_DestroyRenderer(renderer_);
}

WindowPath WindowRenderer::Path() const { return path_->Path(); }

const Renderer::Tally& WindowRenderer::Drawn() const { return path_->Drawn(); }

void WindowRenderer::SetSparing(bool sparing) { path_->sparing = sparing; }

void WindowRenderer::ForgetTextures() { path_->Forget(); }

void WindowRenderer::Prepare(const std::shared_ptr<Texture>& texture, float texelsPerPixel) {
  path_->Prepare(texture, texelsPerPixel);
}

void WindowRenderer::Card::UploadPrepared() {
  std::erase_if(prepared_, [](const auto& entry) { return entry.first.expired(); });
  const auto ready = std::ranges::find_if(prepared_, [](const auto& entry) { return entry.first.lock()->IsReady(); });
  if (ready == prepared_.end()) return;
  Upload(ready->first.lock(), ready->second);
  prepared_.erase(ready);
}

Vector2 WindowRenderer::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void WindowRenderer::Present(const DrawList& list, const Rect& area, bool lost) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  path_->Present(list, area, width, height, lost);
}

Bitmap WindowRenderer::ReadBack() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Bitmap picture = Bitmap::Filled(width, height, kBackdrop);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                       width * static_cast<int>(sizeof(Color32)));
  return picture;
}

void WindowRenderer::Card::DecodeNewPictures(const DrawList& list) {
  int begun = 0;
  for (const DrawList::Batch& batch : list.batches) {
    if (begun == kMostDecodingsAtOnce) return;
    Texture* texture = batch.texture.get();
    if (!texture || texture->Width() * texture->Height() < kPixelsWorthDecodingAside) continue;
    if (const auto found = uploaded_.find(batch.texture); found != uploaded_.end() && !found->second.levels.empty()) {
      continue;
    }
    begun += texture->DecodeAhead() ? 1 : 0;
  }
}

void WindowRenderer::Card::Clear(const Box& box) {
  const SDL_Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
  SDL_RenderSetClipRect(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  SDL_RenderFillRect(renderer_, &rect);
}

void WindowRenderer::Card::Fill(const Run& run) {
  const SDL_Rect clip{run.clip.left, run.clip.top, run.clip.right - run.clip.left, run.clip.bottom - run.clip.top};
  SDL_RenderSetClipRect(renderer_, &clip);
  // What hides all behind it need not be blended with it, which is the dearer part of filling it without a card.
  const SDL_BlendMode blend = run.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
  SDL_Texture* texture = run.texture ? Upload(run.texture, run.level) : nullptr;
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer_, blend);
  // SDL draws nothing of shapes that it refuses, and says why only when asked.
  const auto refused = [this] {
    if (!std::exchange(refusalLogged_, true))
      Log::Fault(std::string("the graphics card refuses the shapes of a picture: ") + SDL_GetError());
  };
  if (run.bands.empty()) {
    if (!FillShapes(texture, run.vertices, run.quads)) refused();
    return;
  }
  // The card fills the bands where the shapes' pictures show anything, in their place; or, should it refuse them,
  // the shapes whole.
  if (FillShapes(texture, run.bands, run.quads)) return;
  refused();
  FillShapes(texture, run.vertices, run.quads);
}

bool WindowRenderer::Card::FillShapes(SDL_Texture* texture, std::span<const Vertex> vertices, bool quads) {
  const int count = static_cast<int>(vertices.size()), indexCount = quads ? count / 4 * 6 : 0;
  while (std::ssize(quadIndices_) < indexCount) {
    const int first = static_cast<int>(quadIndices_.size()) / 6 * 4;
    for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(first + corner);
  }
  const Vertex& first = vertices.front();
  return SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, sizeof(Vertex),
                               reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                               sizeof(Vertex), count, quads ? quadIndices_.data() : nullptr, indexCount,
                               sizeof(int)) == 0;
}

SDL_Texture* WindowRenderer::Card::Upload(const std::shared_ptr<Texture>& texture, int level) {
  Uploaded& uploaded = uploaded_[texture];
  if (const uint32_t version = std::exchange(uploaded.version, texture->Version()); version != texture->Version()) {
    // What changed in part of a full-size picture, such as the glyphs' page, is sent again alone.
    auto full = uploaded.levels.extract(0);
    uploaded.levels.clear();
    const Rect edited = texture->EditedSince(version);
    const Rect all{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    if (full && full.mapped() && !edited.IsEmpty() && edited != all) {
      const Bitmap& pixels = texture->Level(0);
      const SDL_Rect rect{static_cast<int>(edited.x), static_cast<int>(edited.y),
                          static_cast<int>(std::ceil(edited.Max().x)) - static_cast<int>(edited.x),
                          static_cast<int>(std::ceil(edited.Max().y)) - static_cast<int>(edited.y)};
      SDL_UpdateTexture(full.mapped().get(), &rect, &pixels.At(rect.x, rect.y),
                        pixels.width * static_cast<int>(sizeof(Color32)));
      // What this frame has learnt of the same pixels, as it found what they hide, holds.
      if (!KnownOpaque(texture)) LearnOpacity(texture, pixels);
      uploaded.levels.insert(std::move(full));
      // Pixels that can be made again are held by the card alone.
      texture->ReleasePixels();
    }
  }
  OwnedTexture& copy = uploaded.levels[level];
  if (!copy) {
    copy.reset(CreateTexture(renderer_, texture->Level(level)));
    // From the full-size pixels, which making any level has at hand, as finely as they show it, unless this version
    // was learnt already.
    if (!KnownOpaque(texture)) LearnOpacity(texture, texture->Level(0));
    SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(copy.get(), texture->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The card holds the picture now. Should it lose its memory, the file is decoded again.
    texture->ReleasePixels();
  }
  return copy.get();
}

}  // namespace yx
