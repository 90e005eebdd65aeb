#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "framework/core/record_fields.h"

namespace yx {

/// Where the ID-card verification service is. This build names none, so nobody's details leave the device.
struct RealAuthSetting {
  std::string host;     ///< An HTTPS base address.
  std::string appcode;  ///< The API key.

  static RealAuthSetting& Instance();

  RECORD_FIELDS(host, appcode)
};

/// Checks a name and a resident ID-card number against a verification web service.
class RealAuthHelper {
 public:
  static constexpr const char* path = "/lianzhuo/idcard";
  static constexpr const char* method = "GET";

  /// True only when the service confirms that the two belong together. Nothing about the holder is logged.
  static Task<bool> VerifyIdCard(std::string idNumber, std::string name);
  /// Whether the text is two to six Chinese characters.
  static bool RegexName(std::string_view str);
};

}  // namespace yx
