#pragma once

#include <vector>

#include "engine/widgets/mesh_graphic.h"

namespace yx {

/// Draws a line through points in space, which are in world units from its node and turn with the node's `Spatial`.
class LineRenderer : public MeshGraphic {
 public:
  std::vector<Vector3> positions;
  float lineWidth = 6;  ///< In the node's own units.

  void Bind(TemplateBinder& binder) override;

 private:
  void LateUpdate() override;
};

}  // namespace yx
