#pragma once

#include <algorithm>
#include <cmath>

namespace yx {

/// A point or a size in the plane, y up. Arithmetic works on each axis.
struct Vector2 {
  float x = 0, y = 0;

  float& operator[](int axis) { return axis == 0 ? x : y; }
  float operator[](int axis) const { return axis == 0 ? x : y; }
  float Length() const { return std::hypot(x, y); }
  bool operator==(const Vector2&) const = default;

  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
  Vector2 operator*(float k) const { return {x * k, y * k}; }
  Vector2 operator/(float k) const { return {x / k, y / k}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
};

/// A point in space. Scenes are flat; this is for the values that are stored with a depth.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  bool operator==(const Vector3&) const = default;
};

/// An upright rectangle, given by its lower-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Rect Intersection(const Rect& o) const {
    return Between({std::max(x, o.x), std::max(y, o.y)}, {std::min(Max().x, o.Max().x), std::min(Max().y, o.Max().y)});
  }
  bool operator==(const Rect&) const = default;
};

/// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Transform2D {
  Vector2 xAxis{1, 0}, yAxis{0, 1}, origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Transform2D From(Vector2 position, float degrees, Vector2 scale);
  Vector2 Apply(Vector2 p) const { return ApplyToVector(p) + origin; }
  Vector2 ApplyToVector(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
  /// The upright box around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A flattened transform has no inverse and gives one that maps everything to the origin.
  Transform2D Inverse() const;
  /// `inner` first, then this.
  Transform2D operator*(const Transform2D& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

}  // namespace yx
