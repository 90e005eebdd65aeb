/*
 * Turns a list of values into a radar chart, with one axis per value. SetData stores the values or
 * starts AnimateTo, which writes them step by step. Draw builds the whole mesh anew from what they
 * are at that moment, so a half-finished animation needs no handling of its own. The corners from
 * OuterPoints serve rings, spokes and value polygon alike, which keeps the three aligned.
 */
#include "framework/ui/components/radar_chart.h"

#include <numbers>

#include "engine/core/log.h"
#include "engine/templates/template_binder.h"

namespace yx {
namespace {

constexpr int kAnimationSteps = 50;
constexpr double kStepSeconds = 0.01;
// Shorter vectors count as zero, so that Direction never divides by a zero length.
constexpr float kShortest = 0.00001f;

Vector2 Direction(Vector2 v) { return v.Length() > kShortest ? v / v.Length() : Vector2{}; }

void AddCorners(std::vector<Vertex>& triangles, Color color, std::initializer_list<Vector2> corners) {
  for (const Vector2 corner : corners) triangles.push_back({.position = corner, .color = color.ToBytes()});
}

}  // namespace

void RadarChart::Bind(TemplateBinder& binder) {
  // The side count is stored only as the number of values, so reading it resizes them; without the
  // entry the present count stays.
  if (int sides = 0; binder.Read("sideCount", sides)) SetSideCount(sides);
  binder.Read("splitCount", SplitCount);
  binder.Read("radius", Radius);
  binder.Read("lineColor", LineColor);
  binder.Read("lineWidth", LineWidth);
  binder.Read("minValue", _minValue);
  binder.Read("maxValue", _maxValue);
  binder.Read("color", color);
}

void RadarChart::SetData(std::vector<float> values, bool useAnim) {
  // A different count is logged but still accepted. Resizing first gives the animation a starting
  // value for each new one; added axes grow from 0.
  if (values.size() != _values.size()) {
    Log::Error("数据应尽量和雷达图边数保持一致");
    _values.resize(values.size());
  }
  // A running animation would otherwise go on overwriting the new values.
  animation_.Cancel();
  if (useAnim) {
    Spawn(&animation_, AnimateTo(std::move(values)));
  } else {
    _values = std::move(values);
  }
}

Task<> RadarChart::AnimateTo(std::vector<float> end) {
  const std::vector<float> start = _values;
  // 50 steps of 0.01 seconds take about half a second. The last step has a share of 1 and so lands
  // on the end values.
  for (int step = 1; step <= kAnimationSteps; ++step) {
    co_await Delay(kStepSeconds);
    // The number of sides can shrink while the animation waits, so the bound is checked afresh at
    // each step.
    for (size_t i = 0; i < std::min(end.size(), _values.size()); ++i) {
      _values[i] = Lerp(start[i], end[i], static_cast<float>(step) / kAnimationSteps);
    }
  }
}

void RadarChart::Draw(Painter& painter) {
  const Mesh mesh = BuildMesh();
  // The frame's vertices already hold LineColor, so it is drawn untinted, and first, so that the
  // values lie over it.
  painter.Untinted().DrawTriangles(nullptr, mesh.frame);
  painter.DrawTriangles(nullptr, mesh.data);
}

RadarChart::Mesh RadarChart::BuildMesh() const {
  Mesh mesh;
  const std::vector<Vector2> outer = OuterPoints();
  // With SplitCount 3 the rings lie at 1/3, 2/3 and all of the radius.
  for (int ring = 1; ring <= SplitCount; ++ring) AddRing(outer, static_cast<float>(ring) / SplitCount, mesh.frame);
  if (SplitCount > 0) AddSpokes(outer, mesh.frame);
  // Equal limits would make AddData divide by zero.
  if (_maxValue != _minValue) AddData(outer, mesh.data);
  return mesh;
}

std::vector<Vector2> RadarChart::OuterPoints() const {
  std::vector<Vector2> points;
  for (int i = 0; i < SideCount(); ++i) {
    const float clockwiseFromTop = 2 * std::numbers::pi_v<float> * i / SideCount();
    // Sine for x and cosine for y start at the top and go clockwise: with 6 sides and radius 50,
    // the first two corners are (0, 50) and about (43.3, 25).
    points.push_back(Vector2{std::sin(clockwiseFromTop), std::cos(clockwiseFromTop)} * Radius);
  }
  return points;
}

void RadarChart::AddRing(const std::vector<Vector2>& outer, float share, std::vector<Vertex>& triangles) const {
  for (size_t i = 0; i < outer.size(); ++i) {
    // The remainder joins the last corner to the first and closes the ring.
    const Vector2 from = outer[i] * share, to = outer[(i + 1) % outer.size()] * share;
    // The thickness is laid off along the axes, not across the edge, so neighbouring edges share
    // their end points and leave no gap.
    const Vector2 fromOut = Direction(from) * LineWidth, toOut = Direction(to) * LineWidth;
    AddCorners(triangles, LineColor, {from - fromOut, from + fromOut, to - toOut});
    AddCorners(triangles, LineColor, {to - toOut, from + fromOut, to + toOut});
  }
}

void RadarChart::AddSpokes(const std::vector<Vector2>& outer, std::vector<Vertex>& triangles) const {
  const size_t count = outer.size();
  for (size_t i = 0; i < count; ++i) {
    const Vector2 tip = outer[i], across = Direction({tip.y, -tip.x}) * LineWidth;
    // Each spoke starts at points halfway between its own direction and its neighbours'. One
    // spoke's nextRoot is the next one's root, so they meet round the centre.
    const Vector2 root = Direction(tip + outer[(i + count - 1) % count]) * LineWidth;
    const Vector2 nextRoot = Direction(tip + outer[(i + 1) % count]) * LineWidth;
    AddCorners(triangles, LineColor, {root, tip - across, tip + across});
    AddCorners(triangles, LineColor, {root, tip + across, nextRoot});
  }
}

void RadarChart::AddData(const std::vector<Vector2>& outer, std::vector<Vertex>& triangles) const {
  // Values are not clamped: one above _maxValue reaches past the outer ring. With limits -0.33333
  // and 1, a value of 0 lies at about a quarter of the radius.
  const auto point = [&](size_t i) { return outer[i] * ((_values[i] - _minValue) / (_maxValue - _minValue)); };
  for (size_t i = 0; i < outer.size(); ++i) AddCorners(triangles, {}, {{}, point(i), point((i + 1) % outer.size())});
}

}  // namespace yx
