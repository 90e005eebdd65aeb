/*
 * Gathers a frame's vertices in one array, which batches divide into consecutive runs.
 */
#include "engine/render/draw_list.h"

#include "engine/assets/texture.h"

namespace yx {

void DrawList::Add(const std::shared_ptr<Texture>& texture, const Rect& clip, bool quads,
                   std::span<const Vertex> added) {
  // Only the last batch may grow: joining an earlier one would break the order from back to front.
  const bool continues = !batches.empty() && batches.back().texture == texture && batches.back().clip == clip &&
                         batches.back().quads == quads;
  if (!continues) batches.push_back({texture, clip, quads, vertices.size(), 0, texture ? texture->Version() : 0});
  batches.back().count += added.size();
  vertices.insert(vertices.end(), added.begin(), added.end());
}

void DrawList::Clear() {
  vertices.clear();
  batches.clear();
}

}  // namespace yx
