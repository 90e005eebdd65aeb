#pragma once

#include "engine/templates/template_binder.h"
#include "engine/widgets/text.h"

namespace yx {

/// Lays the letters of the one-line text on its node out with a fixed gap, keeping the text's alignment.
class TextSpacingOneLine : public Component, public MeshModifier {
 public:
  WIDGETS(Component, textSpacing)

  void ModifyMesh(std::vector<Rect>& quads) override;

  float textSpacing = 0;  ///< From a letter's right edge to the next one's left.
};

}  // namespace yx
