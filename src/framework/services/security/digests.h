/*
 * Gives the digest of a whole input in one call, in lower case unless told otherwise.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/core/bytes.h"

namespace yx {

enum class HashAlgorithm { MD5, SHA1, SHA256, SHA512 };

/// MD5 digests as hexadecimal text.
class MD5 {
 public:
  static std::string GetHash(std::string_view input, bool toLower = true);
  static std::string GetHash(ByteView input, bool toLower = true);
};

/// SHA digests as hexadecimal text.
class SHA {
 public:
  static std::string GetSHA1Hash(std::string_view input, bool toLower = true);
  static std::string GetSHA256Hash(std::string_view input, bool toLower = true);
  static std::string GetSHA512Hash(std::string_view input, bool toLower = true);
  // The general form behind the named ones. It takes MD5 too, which is how the class MD5 gets its
  // result.
  static std::string GetSHAHash(HashAlgorithm algorithm, std::string_view input, bool toLower = true);
};

}  // namespace yx
