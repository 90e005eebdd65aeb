/*
 * Makes, writes, reads and checks the proof that goes with a request. Make hashes the key into the
 * secret, draws a nonce and signs the request; ToString joins the fields and Parse takes them
 * apart again. Parse judges only the form, so a parsed proof shows nothing until IsMadeWith has
 * computed the digest anew from the request and found it equal. The proof's age and a repeated
 * nonce are not looked at here.
 */
#include "framework/services/security/request_proof.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

#include "framework/core/bytes.h"
#include "framework/services/security/aes.h"
#include "framework/services/security/digests.h"

namespace yx {
namespace {

constexpr size_t kKeyIdLength = 16;
constexpr size_t kNonceBytes = 12;
// A SHA-256 digest has 32 bytes, written as two characters each.
constexpr size_t kDigestLength = 64;

bool IsHex(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string RequestProof::SecretOf(std::string_view key) { return SHA::GetSHA256Hash(key); }

std::string RequestProof::KeyIdOf(std::string_view secret) { return std::string(secret.substr(0, kKeyIdLength)); }

RequestProof RequestProof::Make(std::string_view key, int64_t milliseconds, std::string_view method,
                                std::string_view target, std::string_view body) {
  const std::string secret = SecretOf(key);
  RequestProof proof{KeyIdOf(secret), milliseconds, ToHex(SecureRandomBytes(kNonceBytes))};
  // Comes last because it covers the nonce drawn above.
  proof.digest = Digest(secret, milliseconds, proof.nonce, method, target, body);
  return proof;
}

std::string RequestProof::Digest(std::string_view secret, int64_t milliseconds, std::string_view nonce,
                                 std::string_view method, std::string_view target, std::string_view body) {
  // The body enters by its hash, so that no separator in it can make two requests read alike.
  const std::string message = std::to_string(milliseconds) + "\n" + std::string(nonce) + "\n" + std::string(method) +
                              "\n" + std::string(target) + "\n" + SHA::GetSHA256Hash(body);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  // The HMAC key is the secret's hexadecimal text itself, not the bytes it spells, and both sides
  // must hold to that.
  if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size)) {
    throw std::runtime_error("The proof could not be computed");
  }
  return ToHex({digest, size});
}

std::optional<RequestProof> RequestProof::Parse(std::string_view header) {
  RequestProof proof;
  std::string_view parts[4];
  // Each turn cuts off the text up to the next colon. With too few colons the remaining parts stay
  // empty and fail the tests below, and text left after the fourth part is refused as well.
  for (std::string_view& part : parts) {
    const size_t end = header.find(':');
    part = header.substr(0, end);
    header.remove_prefix(end == std::string_view::npos ? header.size() : end + 1);
  }
  if (!header.empty() || parts[0].size() != kKeyIdLength || !IsHex(parts[0]) || parts[2].size() != 2 * kNonceBytes ||
      !IsHex(parts[2]) || parts[3].size() != kDigestLength || !IsHex(parts[3])) {
    return std::nullopt;
  }
  // Eighteen digits always fit into 64 bits, so std::stoll cannot throw. The digit test also keeps
  // out the signs and spaces that it would accept.
  if (parts[1].empty() || parts[1].size() > 18 || parts[1].find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  proof.keyId = parts[0];
  proof.milliseconds = std::stoll(std::string(parts[1]));
  proof.nonce = parts[2];
  proof.digest = parts[3];
  return proof;
}

bool RequestProof::IsMadeWith(std::string_view secret, std::string_view method, std::string_view target,
                              std::string_view body) const {
  const std::string expected = Digest(secret, milliseconds, nonce, method, target, body);
  // The sizes go first, since the comparison reads as many bytes from both texts.
  return expected.size() == digest.size() && CRYPTO_memcmp(expected.data(), digest.data(), digest.size()) == 0;
}

// The order of the fields must match the one Parse expects.
std::string RequestProof::ToString() const {
  return keyId + ":" + std::to_string(milliseconds) + ":" + nonce + ":" + digest;
}

std::string TargetOf(std::string_view url) {
  const size_t scheme = url.find("://");
  // Starts behind the scheme, whose own slashes would otherwise be taken for the path. A host
  // followed by /a?b=1 gives /a?b=1, and a bare host gives /.
  const size_t start = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  return start == std::string_view::npos ? "/" : std::string(url.substr(start));
}

}  // namespace yx
