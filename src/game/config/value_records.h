#pragma once

#include <cstdint>
#include <string>

#include "framework/core/record_fields.h"

namespace yx {

/// A pair of whole numbers: a range, a position, or an id with a count or a weight.
struct Vec2 {
  int X = 0;
  int Y = 0;

  bool operator==(const Vec2&) const = default;
  RECORD_FIELDS(X, Y)
};

/// A range of large numbers.
struct Vec2Long {
  std::int64_t X = 0;
  std::int64_t Y = 0;

  bool operator==(const Vec2Long&) const = default;
  RECORD_FIELDS(X, Y)
};

/// A triple: (item, count, chance) in a drop list, (item, weight, count) in a weighted pick.
struct Vec3 {
  int X = 0;
  int Y = 0;
  int Z = 0;

  bool operator==(const Vec3&) const = default;
  RECORD_FIELDS(X, Y, Z)
};

/// Four factors.
struct Vec4Float {
  float X = 0;
  float Y = 0;
  float W = 0;
  float H = 0;

  bool operator==(const Vec4Float&) const = default;
  RECORD_FIELDS(X, Y, W, H)
};

/// An item with a large count. The file format has it, though no table uses it yet.
struct GoodIDCount {
  int ID = 0;
  std::int64_t Count = 0;

  bool operator==(const GoodIDCount&) const = default;
  RECORD_FIELDS(ID, Count)
};

/// A name with a type. The file format has it, though no table uses it yet.
struct PeerData {
  std::string Name;
  std::string Type;

  bool operator==(const PeerData&) const = default;
  RECORD_FIELDS(Name, Type)
};

}  // namespace yx
