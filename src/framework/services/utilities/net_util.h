#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "framework/core/record_fields.h"

namespace yx {

struct NetSetting {
  std::string publicIPUrl;  ///< A service that answers with the caller's address as plain text.

  RECORD_FIELDS(publicIPUrl)
};

/// This device's addresses. Each is empty when there is none.
class NetUtil {
 public:
  static std::string GetLocalIPv4();
  static std::string GetLocalIPv6();
  /// Of the first interface that is up, else of the first: twelve upper-case hexadecimal digits.
  static std::string GetMacAddress();
  /// The service's answer as it came. A failed request fails the task.
  static Task<std::string> GetPublicIP();
};

}  // namespace yx
