#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/bytes.h"

namespace yx {

/// A wrong password or key, bad padding, or an input or size that the cipher cannot take.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Bytes from the system's cryptographic random source. They never repeat, whatever the game's seed.
Bytes SecureRandomBytes(size_t count);

/// The password cipher of the saves, and plain AES for texts. Failures throw `CipherError`; bad Base64 throws
/// std::invalid_argument.
class AES {
 public:
  /// Salt, IV, then Rijndael with a 256-bit block in CBC mode under a PBKDF2 key.
  static Bytes Encrypt(ByteView input, std::string_view password);
  static Bytes Decrypt(ByteView input, std::string_view password);

  /// Base64 around the byte forms.
  static std::string Encrypt(std::string_view input, std::string_view password);
  static std::string Decrypt(std::string_view input, std::string_view password);

  /// AES in CBC mode as Base64, with a key of 16, 24 or 32 bytes and an IV of 16. A blank input is returned unchanged.
  static std::string Encrypt(std::string_view input, std::string_view key, std::string_view iv);
  static std::string Decrypt(std::string_view input, std::string_view key, std::string_view iv);

  /// AES in ECB mode as Base64: the form of the legacy files.
  static std::string EncryptEcb(std::string_view input, std::string_view key);
  static std::string DecryptEcb(std::string_view input, std::string_view key);

  /// Changes the password cipher's sizes for the rest of this launch: salt and key in bytes, block and key in bits.
  static void UpdateEncryptionKeySize(int bufferKeySize, int blockSize, int keySize);
};

}  // namespace yx
