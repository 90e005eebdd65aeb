/*
 * Turns bytes into hexadecimal, and to and from Base64. OpenSSL's block functions do the Base64
 * coding, while the code here sizes the buffers and deals with white space and padding.
 */
#include "framework/core/bytes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace yx {

std::string ToHex(ByteView bytes, bool toLower) {
  const char* digits = toLower ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string text;
  text.reserve(2 * bytes.size());
  for (const uint8_t byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 0xF];
  }
  return text;
}

std::string Base64::Encode(ByteView bytes) {
  // The encoder ends with a zero byte, which lands on the string's own.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

Bytes Base64::Decode(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (compact.empty()) return {};
  // Counts from the first '=' to the end: `TQ==` gives 4 - 2 = 2. Without one, `find` returns npos
  // and `min` brings the count to 0.
  const size_t padding = compact.size() - std::min(compact.find('='), compact.size());
  Bytes bytes(compact.size() / 4 * 3);
  const bool well_formed = compact.size() % 4 == 0 && padding <= 2 && compact.ends_with(std::string(padding, '=')) &&
                           EVP_DecodeBlock(bytes.data(), AsBytes(compact).data(), static_cast<int>(compact.size())) ==
                               static_cast<int>(bytes.size());
  if (!well_formed) throw std::invalid_argument("The text is not Base64");
  // The decoder writes zero bytes for padding, so `TQ==` fills 3 bytes and keeps 1.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace yx
