#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yx {

/// Shows that a request comes from whoever holds an account key, without the key: a keyed digest over the request's
/// time, a number used once, its method, target and body. The secret is the key's hash, which is what a backend keeps
/// of it, so the key itself never travels after the login that gave it. A backend takes each proof once, and only
/// within a window of its clock.
struct RequestProof {
  static constexpr const char* kHeader = "X-Yunxiu-Proof";

  std::string keyId;         ///< The front of the secret, by which the backend finds it. It does not open the rest.
  int64_t milliseconds = 0;  ///< When it was made, in the backend's time.
  std::string nonce;
  std::string digest;

  /// The hash of a key: the secret of its proofs.
  static std::string SecretOf(std::string_view key);
  static std::string KeyIdOf(std::string_view secret);
  /// A fresh proof for a request, with a random nonce.
  static RequestProof Make(std::string_view key, int64_t milliseconds, std::string_view method, std::string_view target,
                           std::string_view body);
  /// The digest that the secret gives a request.
  static std::string Digest(std::string_view secret, int64_t milliseconds, std::string_view nonce,
                            std::string_view method, std::string_view target, std::string_view body);
  /// Nothing when the header is not one.
  static std::optional<RequestProof> Parse(std::string_view header);

  /// Whether it was made with `secret` for this request. Takes as long whatever the digest holds.
  bool IsMadeWith(std::string_view secret, std::string_view method, std::string_view target,
                  std::string_view body) const;
  std::string ToString() const;
};

/// The path and query of an address, as a request's target.
std::string TargetOf(std::string_view url);

}  // namespace yx
