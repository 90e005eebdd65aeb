#pragma once

#include "engine/render/renderer.h"

namespace yx {

/// Fills pixels in memory: for screenshots, and for a window without a graphics card. SDL's own software renderer
/// does not smooth what it draws as triangles.
class SoftwareRenderer : public Renderer {
 public:
  /// The picture is good until the next call.
  const Bitmap& Render(const DrawList& list, int width, int height);
  /// The same picture, drawn anew only where it differs from the last one rendered, when that was of the same size.
  /// `changed` is the box drawn, from the top left.
  const Bitmap& Update(const DrawList& list, int width, int height, Box* changed = nullptr);
  /// Draws into a picture of its own, anew only where the list differs from the last one drawn into it, and marks
  /// only that part of it edited. Where nothing is drawn it is clear.
  void Update(const DrawList& list, Texture& picture);

  using Renderer::Box;

 private:
  class Sampler;

  void Clear(const Box& box) override;
  void Fill(const Run& run) override;
  bool IsOpaque(const std::shared_ptr<Texture>& texture) override;
  void FillUpright(const Vertex& from, const Vertex& to, const Sampler& sampler, const Box& clip);
  void FillTriangle(Vertex a, Vertex b, Vertex c, const Sampler& sampler, const Box& clip);

  Bitmap own_;
  Bitmap* target_ = &own_;
  Color32 backdrop_ = kBackdrop;
  /// The picture last drawn into, as it was then.
  const Texture* kept_ = nullptr;
  uint32_t keptVersion_ = 0;
};

}  // namespace yx
