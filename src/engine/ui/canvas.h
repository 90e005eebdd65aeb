#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace yx {

class FlatLayer;
class Graphic;
struct DrawList;

/// What a graphic inherits from the nodes above it.
struct Placement {
  Transform2D toScreen;
  Rect clip;
  float alpha = 1, brightness = 1;
  bool interactable = true;
  bool blocksTaps = true;
  int sortingLayer = 0, sortingOrder = 0;
  bool onCanvas = false;
  /// The flat layer that draws it, if any, and the pixels and clip of the layer's own picture.
  FlatLayer* layer = nullptr;
  Transform2D toLayer;
  Rect layerClip;
};

/// A component that has a say in how its node and those below it are drawn and tapped.
class CanvasElement : public Component {
 public:
  struct Placed {
    Graphic* graphic;
    Placement placement;
  };

  /// Every graphic that can be seen or tapped, back to front.
  static std::vector<Placed> PlaceAll();
  static void DrawAll(DrawList& list);
  /// The front-most graphic that takes a tap at that pixel; its `graphic` is null when there is none.
  static Placed HitTest(Vector2 pixel);

 private:
  /// Changes what the node's graphics and children inherit. False leaves them all out.
  virtual bool Place(Placement& placement) { return true; }
  virtual Graphic* AsGraphic() { return nullptr; }
  static void Collect(const Node& node, Placement placement, std::vector<Placed>& placed);

  CanvasElement* AsCanvasElement() final { return this; }
};

/// Graphics are drawn only below a canvas. Canvases are sorted by (layer, order), and by the tree within those.
/// A disabled canvas neither draws nor takes taps, but what is below it still updates.
class Canvas : public CanvasElement {
 public:
  /// A nested canvas keeps its parent's place in the sorting unless this is set.
  bool overrideSorting = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  /// Screen pixels per unit of this canvas.
  float ScaleFactor() const;

 private:
  bool Place(Placement& placement) override;
};

/// Makes a top-level node cover the screen, measured in the units of a reference resolution.
class CanvasScaler : public Component {
 public:
  void SetReferenceResolution(Vector2 resolution);
  /// Matches the reference width (0), height (1) or a blend. Until this is set the canvas expands: both of its sides
  /// are at least the reference's.
  void SetMatchWidthOrHeight(float match);

 protected:
  void Awake() override;

 private:
  void Fit();

  Vector2 reference_{1080, 2160};
  float match_ = -1;
};

/// Fades or disarms everything below it.
class CanvasGroup : public CanvasElement {
 public:
  float alpha = 1;
  /// When false, taps are still swallowed but nothing answers them.
  bool interactable = true;
  /// When false, taps pass through.
  bool blocksRaycasts = true;

 private:
  bool Place(Placement& placement) override;
};

/// Cuts drawing and taps off at the node's rectangle.
class RectClip : public CanvasElement {
 private:
  bool Place(Placement& placement) override;
};

}  // namespace yx
