#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/silhouette.h"

namespace yx {

/// What is known of pictures' opaque parts, learnt while their pixels were at hand, so that a shape that shows only
/// the opaque part of a picture, as the middle of a framed panel, may hide what lies behind it. What is learnt of a
/// picture holds until the picture changes.
class KnownOpacity {
 public:
  /// Learns from the picture's pixels, at full size or halved.
  void Learn(const std::shared_ptr<Texture>& texture, const Bitmap& pixels);
  /// Whether the whole picture is opaque, if that has been learnt since it last changed.
  std::optional<bool> Opaque(const std::shared_ptr<Texture>& texture) const;
  /// Whether what a shape with these corners shows of the picture, halved that many times, is opaque as far as learnt,
  /// with the texels that smoothing reaches beyond its edge.
  bool OpaqueWithin(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, int level) const;
  /// Where a picture that is not opaque shows anything, if that has been learnt since it last changed; null when it is
  /// opaque or not known.
  const Silhouette* SilhouetteOf(const std::shared_ptr<Texture>& texture) const;
  /// Lets go of what was learnt of pictures that are gone.
  void ForgetGone();

 private:
  struct Learnt {
    uint32_t version;
    bool opaque;
    /// The size of the pixels learnt from, and whether each block of them is opaque, by rows.
    int width = 0, height = 0, columns = 0;
    std::vector<bool> opaqueBlocks;
    std::optional<Silhouette> silhouette;
  };

  std::map<std::weak_ptr<Texture>, Learnt, std::owner_less<>> learnt_;
};

}  // namespace yx
