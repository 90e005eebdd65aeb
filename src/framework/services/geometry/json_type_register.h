#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "framework/core/json_mapper.h"
#include "framework/core/type_registry.h"
#include "framework/services/geometry/rect_transform_extension.h"

namespace yx {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
};

/// A rotation in space.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
};

/// Whole distances from the four sides of a rectangle.
struct RectOffset {
  int top = 0, left = 0, bottom = 0, right = 0;

  RECORD_FIELDS(top, left, bottom, right)
};

namespace json_detail {

template <class T, class Plain>
concept ConstOrNot = std::same_as<std::remove_const_t<T>, Plain>;

/// Hands a value's members, and their names, to `visit`.
void VisitMembers(ConstOrNot<Vector2> auto& v, auto visit) { visit("x, y", v.x, v.y); }
void VisitMembers(ConstOrNot<Vector3> auto& v, auto visit) { visit("x, y, z", v.x, v.y, v.z); }
void VisitMembers(ConstOrNot<Vector4> auto& v, auto visit) { visit("x, y, z, w", v.x, v.y, v.z, v.w); }
void VisitMembers(ConstOrNot<Quaternion> auto& v, auto visit) { visit("x, y, z, w", v.x, v.y, v.z, v.w); }
void VisitMembers(ConstOrNot<Color> auto& v, auto visit) { visit("r, g, b, a", v.r, v.g, v.b, v.a); }
void VisitMembers(ConstOrNot<Color32> auto& v, auto visit) { visit("r, g, b, a", v.r, v.g, v.b, v.a); }
void VisitMembers(ConstOrNot<Bounds> auto& v, auto visit) { visit("center, size", v.center, v.size); }
void VisitMembers(ConstOrNot<Rect> auto& v, auto visit) { visit("x, y, width, height", v.x, v.y, v.width, v.height); }

inline double Widened(float value) { return value; }
const auto& Widened(const auto& value) { return value; }

}  // namespace json_detail

/// The JSON forms of geometry and colours: objects whose floats are written with the digits of a double. Including this
/// header is what registers them with the mapper.
struct JsonTypeRegister {
  static void Write(JsonWriter& writer, const auto& value) {
    json_detail::VisitMembers(value, [&](std::string_view names, const auto&... members) {
      json_detail::RecordWriter{writer, names}(json_detail::Widened(members)...);
    });
  }
  static void Read(JsonReader& reader, auto& value) {
    json_detail::VisitMembers(
        value, [&](std::string_view names, auto&... members) { json_detail::RecordReader{reader, names}(members...); });
  }
};

template <class T>
  requires requires(T value) { json_detail::VisitMembers(value, [](auto&&...) {}); }
struct JsonConverter<T> : JsonTypeRegister {};

/// A type is written as its full name. A name that the registry does not know reads as null.
template <>
struct JsonConverter<const TypeInfo*> {
  static void Write(JsonWriter& writer, const TypeInfo* type) {
    type ? writer.Write(type->fullName) : writer.WriteNull();
  }
  static void Read(JsonReader& reader, const TypeInfo*& type) {
    type = reader.SkipNull() ? nullptr : TypeRegistry::Find(reader.ReadString());
  }
};

}  // namespace yx
