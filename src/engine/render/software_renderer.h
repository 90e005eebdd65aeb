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

  using Renderer::Box;

  /// For a picture of the size of `whole` that is kept in parts elsewhere, each drawn when it is needed: begins a
  /// frame, and gives the boxes that differ from the last list compared, or all of it when not `kept`.
  std::vector<Box> Compare(const DrawList& list, const Box& whole, bool kept) { return Begin(list, whole, kept); }
  /// Between `Compare` and `Finish`: draws what lies within `region` into the pixels of the part `part`, which holds
  /// that region. Where nothing is drawn they are clear.
  void DrawPart(const DrawList& list, const Box& region, const Box& part, Bitmap& pixels);
  /// Keeps the list to compare the next one with.
  void Finish(const DrawList& list) { End(list); }
  /// The part `part` of the list's picture of the size of `whole`, drawn alone.
  Bitmap RenderPart(const DrawList& list, const Box& whole, const Box& part);

 private:
  class Sampler;
  class Triangle;

  void Clear(const Box& box) override;
  void Fill(const Run& run) override;
  bool IsOpaque(const std::shared_ptr<Texture>& texture) override;
  void Learn(const std::shared_ptr<Texture>& texture, int level) override;
  /// Fills an upright picture. When `within` is given, only the pixels that one of those triangles holds.
  void FillUpright(const Vertex& from, const Vertex& to, const Sampler& sampler, const Box& clip,
                   std::span<const Triangle> within = {});

  Bitmap own_;
  Bitmap* target_ = &own_;
  Color32 backdrop_ = kBackdrop;
  /// Of the target's top left pixel, in the picture that it is part of.
  int left_ = 0, top_ = 0;
  /// Whether `own_` is left as the last list drew it.
  bool ownKept_ = false;
};

}  // namespace yx
