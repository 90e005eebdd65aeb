#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace yx {

/// A content key as a setting or a template stores it.
struct AssetReference {
  std::string RuntimeKey;

  /// Whether the catalog knows the key.
  bool RuntimeKeyIsValid() const;
  std::string ToString() const { return "[" + RuntimeKey + "]"; }
};

/// What the content loader takes for a key: any text, or a reference, which must be valid.
struct ContentKey {
  template <std::convertible_to<std::string_view> Text>
  ContentKey(const Text& key) : text(std::string_view(key)) {}
  /// Throws std::invalid_argument for an invalid reference.
  ContentKey(const AssetReference& aRef);

  std::string text;
};

}  // namespace yx
