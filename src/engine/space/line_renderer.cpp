/*
 * Redraws the line every frame as flat segments between neighbouring points.
 */
#include "engine/space/line_renderer.h"

#include "engine/space/spatial.h"
#include "engine/templates/template_binder.h"

namespace yx {

void LineRenderer::Bind(TemplateBinder& binder) {
  MeshGraphic::Bind(binder);
  BIND_FIELDS(binder, lineWidth);
}

void LineRenderer::LateUpdate() {
  // Applies the heading in space, drops the depth and returns to the node's own units, in which
  // AddLine draws. Fewer than two points leave the mesh empty.
  const auto flatten = [this, &spatial = Spatial::Of(GetNode())](Vector3 position) {
    const Vector3 world = spatial.TransformPoint(position);
    return GetNode()->InverseTransformPoint({world.x, world.y});
  };
  Clear();
  for (size_t i = 1; i < positions.size(); ++i) AddLine(flatten(positions[i - 1]), flatten(positions[i]), lineWidth);
}

}  // namespace yx
