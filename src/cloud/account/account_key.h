#pragma once

#include <string>

namespace yx {

/// The key that a backend of our own gives the device's accounts at a login, kept with the login record. The game sends
/// a proof of it (`RequestProof`) with every call, so that nobody else can act for its player; a backend that gives
/// none is sent none. The key itself never leaves the device again, and is never logged or shown.
struct AccountKey {
  static constexpr const char* kPreference = "Tarn.LoginKey";

  /// Empty when there is none.
  static std::string Get();
  /// Keeps a key that a reply brought, and writes it out at once: the backend will not give it again.
  static void Keep(const std::string& key);
};

}  // namespace yx
