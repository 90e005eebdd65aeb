#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace yx {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// The same memory seen as bytes or as text; nothing is copied.
inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// Two hexadecimal digits per byte.
std::string ToHex(ByteView bytes, bool toLower = true);

/// The standard Base64 alphabet, with padding.
class Base64 {
 public:
  static std::string Encode(ByteView bytes);
  static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }
  /// Ignores white space. Throws std::invalid_argument for anything else that is not Base64.
  static Bytes Decode(std::string_view text);
  static std::string DecodeText(std::string_view text) { return std::string(AsText(Decode(text))); }
};

}  // namespace yx
