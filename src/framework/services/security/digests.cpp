/*
 * Computes digests with OpenSSL and writes them as hexadecimal text. Each public function ends in
 * SHA::GetSHAHash, MD5 included, so computing and failing happen in one place.
 */
#include "framework/services/security/digests.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace yx {
namespace {

const EVP_MD* DigestOf(HashAlgorithm algorithm) {
  switch (algorithm) {
    case HashAlgorithm::MD5:
      return EVP_md5();
    case HashAlgorithm::SHA1:
      return EVP_sha1();
    case HashAlgorithm::SHA256:
      return EVP_sha256();
    case HashAlgorithm::SHA512:
      return EVP_sha512();
  }
  // Reached only by a value outside the enumeration, since each named one returns above.
  throw std::invalid_argument("Unknown hash algorithm");
}

}  // namespace

std::string MD5::GetHash(std::string_view input, bool toLower) {
  return SHA::GetSHAHash(HashAlgorithm::MD5, input, toLower);
}

std::string MD5::GetHash(ByteView input, bool toLower) { return GetHash(AsText(input), toLower); }

std::string SHA::GetSHA1Hash(std::string_view input, bool toLower) {
  return GetSHAHash(HashAlgorithm::SHA1, input, toLower);
}

std::string SHA::GetSHA256Hash(std::string_view input, bool toLower) {
  return GetSHAHash(HashAlgorithm::SHA256, input, toLower);
}

std::string SHA::GetSHA512Hash(std::string_view input, bool toLower) {
  return GetSHAHash(HashAlgorithm::SHA512, input, toLower);
}

std::string SHA::GetSHAHash(HashAlgorithm algorithm, std::string_view input, bool toLower) {
  // Has room for the longest digest OpenSSL offers; `size` tells how much was filled. MD5 fills 16
  // bytes and gives 32 characters, SHA512 fills 64 and gives 128.
  uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(input.data(), input.size(), digest, &size, DigestOf(algorithm), nullptr)) {
    throw std::runtime_error("The digest could not be computed");
  }
  return ToHex({digest, size}, toLower);
}

}  // namespace yx
