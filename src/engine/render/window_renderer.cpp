#include "engine/render/window_renderer.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/assets/texture.h"

namespace yx {
namespace {

/// Smaller pictures decode in less time than a thread takes to start.
constexpr int kPixelsWorthDecodingAside = 128 * 128;
constexpr int kMostDecodingsAtOnce = 16;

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

}  // namespace

void WindowRenderer::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

// No waiting for the display's refresh: some desktops never grant it to a covered window, and the game would stop.
WindowRenderer::WindowRenderer(SDL_Window* window) : renderer_(SDL_CreateRenderer(window, -1, 0)) {
  if (!renderer_) throw std::runtime_error(std::string("the window cannot be drawn in: ") + SDL_GetError());
  // SDL's software renderer is the one that refuses this blend.
  accelerated_ = SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend()) == 0;
}

WindowRenderer::~WindowRenderer() {
  ForgetTextures();
  SDL_DestroyRenderer(renderer_);
}

void WindowRenderer::ForgetTextures() { uploaded_.clear(); }

void WindowRenderer::Prepare(const std::shared_ptr<Texture>& texture, float texelsPerPixel) {
  // Without the card every frame draws from the pixels themselves.
  if (!accelerated_) return;
  texture->DecodeAhead();
  prepared_.emplace_back(texture, LevelFor(*texture, texelsPerPixel));
}

void WindowRenderer::UploadPrepared() {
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

void WindowRenderer::Present(const DrawList& list, const Rect& area) {
  std::erase_if(uploaded_, [](const auto& entry) { return entry.first.expired(); });
  const Box viewport = Covered(area.Min(), area.Max(), {0, 0, INT16_MAX, INT16_MAX});
  if (viewport.IsEmpty()) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  SDL_RenderClear(renderer_);
  DecodeNewPictures(list);
  UploadPrepared();
  if (accelerated_) {
    Walk(list, viewport);
  } else {
    CopyFromSoftware(list, viewport);
  }
  SDL_RenderPresent(renderer_);
}

void WindowRenderer::DecodeNewPictures(const DrawList& list) {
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

void WindowRenderer::CopyFromSoftware(const DrawList& list, const Box& viewport) {
  const SDL_Rect area{viewport.left, viewport.top, viewport.right - viewport.left, viewport.bottom - viewport.top};
  const OwnedTexture picture(CreateTexture(renderer_, software_.Render(list, area.w, area.h)));
  SDL_RenderCopy(renderer_, picture.get(), nullptr, &area);
}

void WindowRenderer::Fill(const Run& run) {
  const SDL_Rect clip{run.clip.left, run.clip.top, run.clip.right - run.clip.left, run.clip.bottom - run.clip.top};
  SDL_RenderSetClipRect(renderer_, &clip);
  const int count = static_cast<int>(run.vertices.size()), indexCount = run.quads ? count / 4 * 6 : 0;
  while (std::ssize(quadIndices_) < indexCount) {
    const int first = static_cast<int>(quadIndices_.size()) / 6 * 4;
    for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(first + corner);
  }
  const Vertex& first = run.vertices.front();
  SDL_RenderGeometryRaw(renderer_, run.texture ? Upload(run.texture, run.level) : nullptr, &first.position.x,
                        sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                        sizeof(Vertex), count, run.quads ? quadIndices_.data() : nullptr, indexCount, sizeof(int));
}

SDL_Texture* WindowRenderer::Upload(const std::shared_ptr<Texture>& texture, int level) {
  Uploaded& uploaded = uploaded_[texture];
  if (std::exchange(uploaded.version, texture->Version()) != texture->Version()) uploaded.levels.clear();
  OwnedTexture& copy = uploaded.levels[level];
  if (!copy) {
    copy.reset(CreateTexture(renderer_, texture->Level(level)));
    SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(copy.get(), texture->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The card holds the picture now. Should it lose its memory, the file is decoded again.
    texture->ReleasePixels();
  }
  return copy.get();
}

}  // namespace yx
