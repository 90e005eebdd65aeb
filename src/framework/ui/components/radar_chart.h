#pragma once

#include <vector>

#include "engine/tasks/task.h"
#include "engine/ui/graphic.h"

namespace yx {

/// A spider chart: rings and spokes in the line colour, under a polygon of values in the graphic's own colour.
class RadarChart : public Graphic {
 public:
  /// Three vertices a triangle.
  struct Mesh {
    std::vector<Vertex> frame, data;
  };

  int SideCount() const { return static_cast<int>(_values.size()); }
  /// Keeps the values that still have an axis.
  void SetSideCount(int count) { _values.resize(std::max(count, 0)); }
  const std::vector<float>& Values() const { return _values; }
  /// The chart takes as many sides as there are values.
  void SetData(std::vector<float> values, bool useAnim);
  Mesh BuildMesh() const;

  void Bind(TemplateBinder& binder) override;
  void Draw(Painter& painter) override;

  int SplitCount = 3;  ///< Of rings.
  float Radius = 50;
  Color LineColor{1, 0, 0, 1};
  float LineWidth = 1;  ///< Half the thickness.

 private:
  std::vector<Vector2> OuterPoints() const;
  void AddRing(const std::vector<Vector2>& outer, float share, std::vector<Vertex>& triangles) const;
  void AddSpokes(const std::vector<Vector2>& outer, std::vector<Vertex>& triangles) const;
  void AddData(const std::vector<Vector2>& outer, std::vector<Vertex>& triangles) const;
  Task<> AnimateTo(std::vector<float> end);

  float _minValue = -0.33333f;  ///< At the centre.
  float _maxValue = 1;          ///< On the outer ring.
  std::vector<float> _values = std::vector<float>(6);
  Scope animation_;
};

}  // namespace yx
