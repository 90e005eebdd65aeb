#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/utf8.h"

namespace yx {

/// A piece of a text that is kept elsewhere, so that looking up a path's segment copies nothing.
class RangeString {
 public:
  /// The bytes from `startIndex` to `endIndex`, both included.
  RangeString(std::string_view source, int startIndex, int endIndex)
      : range_(source.empty() ? source : source.substr(startIndex, std::max(endIndex - startIndex + 1, 0))),
        _isSourceNullOrEmpty(source.empty()) {}
  RangeString(std::string_view source) : range_(source), _isSourceNullOrEmpty(source.empty()) {}

  std::string ToString() const { return std::string(range_); }
  bool operator==(const RangeString&) const = default;

  int GetHashCode() const {
    uint32_t hash = 0;
    for (std::string_view rest = range_; !rest.empty();) hash = hash * 31 + utf8::Pop(rest);
    return static_cast<int>(hash);
  }

  struct Hash {
    size_t operator()(const RangeString& key) const { return static_cast<uint32_t>(key.GetHashCode()); }
  };

 private:
  std::string_view range_;
  bool _isSourceNullOrEmpty;
};

}  // namespace yx
