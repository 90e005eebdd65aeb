#include "engine/render/known_opacity.h"

#include <algorithm>

#include "engine/assets/texture.h"

namespace yx {
namespace {

/// Of a picture that is not opaque throughout, which blocks of this many texels square are.
constexpr int kOpacityBlock = 8;

}  // namespace

void KnownOpacity::Learn(const std::shared_ptr<Texture>& texture, const Bitmap& pixels) {
  const bool opaque = std::ranges::all_of(pixels.pixels, [](Color32 pixel) { return pixel.a == 255; });
  Learnt learnt{texture->Version(), opaque};
  if (!opaque && pixels.width > 0 && pixels.height > 0) {
    // The middle of a framed panel may hide what lies behind it, though its corners are clear.
    learnt.width = pixels.width;
    learnt.height = pixels.height;
    learnt.columns = (pixels.width + kOpacityBlock - 1) / kOpacityBlock;
    learnt.opaqueBlocks.assign(
        static_cast<size_t>(learnt.columns) * ((pixels.height + kOpacityBlock - 1) / kOpacityBlock), true);
    for (int y = 0; y < pixels.height; ++y) {
      const Color32* row = &pixels.pixels[static_cast<size_t>(y) * pixels.width];
      for (int x = 0; x < pixels.width; ++x) {
        if (row[x].a != 255) learnt.opaqueBlocks[(y / kOpacityBlock) * learnt.columns + x / kOpacityBlock] = false;
      }
    }
  }
  if (const auto known = learnt_.find(texture);
      known != learnt_.end() && known->second.version == learnt.version && known->second.silhouette) {
    // The silhouette learnt first stays, so that a shape is filled alike however often its picture is learnt again.
    learnt.silhouette = std::move(known->second.silhouette);
  } else if (!opaque) {
    learnt.silhouette.emplace(pixels, texture->Width());
  }
  learnt_.insert_or_assign(texture, std::move(learnt));
}

const Silhouette* KnownOpacity::SilhouetteOf(const std::shared_ptr<Texture>& texture) const {
  const auto found = learnt_.find(texture);
  if (found == learnt_.end() || found->second.version != texture->Version() || !found->second.silhouette) {
    return nullptr;
  }
  return &*found->second.silhouette;
}

std::optional<bool> KnownOpacity::Opaque(const std::shared_ptr<Texture>& texture) const {
  const auto found = learnt_.find(texture);
  if (found == learnt_.end() || found->second.version != texture->Version()) return std::nullopt;
  return found->second.opaque;
}

bool KnownOpacity::OpaqueWithin(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners,
                                int level) const {
  const auto found = learnt_.find(texture);
  if (found == learnt_.end() || found->second.version != texture->Version()) return false;
  const Learnt& learnt = found->second;
  if (learnt.opaque) return true;
  if (learnt.opaqueBlocks.empty()) return false;
  Vector2 min = corners[0].uv, max = min;
  for (const Vertex& corner : corners) {
    min = {std::min(min.x, corner.uv.x), std::min(min.y, corner.uv.y)};
    max = {std::max(max.x, corner.uv.x), std::max(max.y, corner.uv.y)};
  }
  // Smoothing reaches a texel beyond the edge of what is shown, of the halved picture that is drawn.
  const float margin = static_cast<float>(learnt.width) / static_cast<float>(std::max(texture->Width(), 1)) *
                           static_cast<float>(2 << level) +
                       1;
  const auto blocks = [margin](float from, float to, int size) {
    const int first = std::clamp(static_cast<int>(std::floor(from * static_cast<float>(size) - margin)), 0, size - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(to * static_cast<float>(size) + margin)) - 1, 0, size - 1);
    return std::pair{first / kOpacityBlock, last / kOpacityBlock};
  };
  const auto [left, right] = blocks(min.x, max.x, learnt.width);
  const auto [top, bottom] = blocks(min.y, max.y, learnt.height);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (!learnt.opaqueBlocks[static_cast<size_t>(row) * learnt.columns + column]) return false;
    }
  }
  return true;
}

void KnownOpacity::ForgetGone() {
  std::erase_if(learnt_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace yx
