#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "framework/core/enum_names.h"

namespace yx {

enum class StretchMode { Fullscreen = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };
ENUM_NAMES(StretchMode, Fullscreen, Top, Bottom, Left, Right)

/// Sizes its node after a target, or extends it across the unsafe margin of one edge. It does so once, soon after it
/// starts.
class RectTransformSizeFitter : public Component {
 public:
  Ref<Node> target;  ///< The top of its own tree when none is given.
  StretchMode stretchMode = StretchMode::Fullscreen;

  void Fit();
  void Bind(TemplateBinder& binder) override;

 protected:
  void Start() override { Spawn(this, FitSoon()); }

 private:
  Task<> FitSoon();
  void CoverTarget();
  void CrossMargin(int axis, bool farEdge);
};

}  // namespace yx
