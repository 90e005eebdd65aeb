#pragma once

#include <string>
#include <string_view>

namespace yx {

/// Small values by key, kept in one file of the data folder. It is written soon after a change and at quit; a damaged
/// file reads as empty. A key that is missing or holds another type gives the fallback.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Writes the changes now. False when that failed.
  static bool Save();
};

}  // namespace yx
