#pragma once

#include <functional>
#include <string>

#include "engine/core/global.h"

namespace yx {

/// Stands in for the utility class of a phone package, which knows the package's channel and can open the QQ app.
class AndroidUtil {
 public:
  static AndroidUtil& Instance() { return Global<AndroidUtil>(); }

  const std::string& getChannel() const { return channel; }
  /// False when the QQ app is missing, as it is on a desktop.
  bool joinQQGroup(const std::string& key) const { return qqApp && qqApp(key); }

  std::string channel = "Channel_Editor";  ///< A desktop build comes from no store.
  std::function<bool(const std::string& key)> qqApp;
};

}  // namespace yx
