#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace yx {

template <class T>
struct PerEdgeValues {
  T left{}, bottom{}, top{}, right{};
};

/// Whether an edge keeps clear of the unsafe margin, or reaches the screen's edge.
enum class EdgeEvaluationMode { On = 0, Off = 1 };
using PerEdgeEvaluationModes = PerEdgeValues<EdgeEvaluationMode>;

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// Anchors its node to the part of the screen that no cut-out or system bar covers.
class SafeAreaAdapter : public Component {
 public:
  /// In pixels. Every adapter follows it from its next late update.
  static Rect SafeArea;
  /// A desktop reports none.
  static DeviceOrientation Orientation;

  PerEdgeEvaluationModes paddings;
  /// Pads every edge but the one at the device's physical bottom.
  bool autoPadding = false;

  void SetSafeArea(const Rect& safeArea);
  void Bind(TemplateBinder& binder) override;

 protected:
  void Awake() override;

 private:
  /// All that the anchors depend on.
  struct Inputs {
    Rect safeArea;
    Vector2 screenSize;
    DeviceOrientation orientation = DeviceOrientation::Unknown;
    bool autoPadding = false;

    bool operator==(const Inputs&) const = default;
  };

  void LateUpdate() override { Refresh(false); }
  void FollowScreen();
  void Refresh(bool force);
  void ApplySafeArea(const Rect& rect);

  Inputs last_;
};

}  // namespace yx
