#pragma once

#include <exception>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/format.h"
#include "engine/core/geometry.h"
#include "engine/core/log.h"

namespace yx {

/// Passes entries to the developer log unchanged. The log is plain text, so a context object adds nothing to it.
class Debugger {
 public:
  static void Log(std::string_view message, const Object* context = nullptr) { Log::Info(message); }
  static void LogWarning(std::string_view message, const Object* context = nullptr) { Log::Warning(message); }
  static void LogError(std::string_view message, const Object* context = nullptr) { Log::Error(message); }
  static void LogException(const std::exception& exception, const Object* context = nullptr) {
    Log::Error(exception.what());
  }

  static void LogFormat(std::string_view format, const auto&... args) { Log(Format(format, args...)); }
  static void LogWarningFormat(std::string_view format, const auto&... args) { LogWarning(Format(format, args...)); }
  static void LogErrorFormat(std::string_view format, const auto&... args) { LogError(Format(format, args...)); }
  static void LogFormat(const Object* context, std::string_view format, const auto&... args) {
    LogFormat(format, args...);
  }
  static void LogWarningFormat(const Object* context, std::string_view format, const auto&... args) {
    LogWarningFormat(format, args...);
  }
  static void LogErrorFormat(const Object* context, std::string_view format, const auto&... args) {
    LogErrorFormat(format, args...);
  }

  // These address a development editor and its console. The game always runs without one, as on a player's device.
  static void Break() {}
  static void ClearDeveloperConsole() {}
  static void DrawLine(Vector3 start, Vector3 end, Color color = {}, float duration = 0, bool depthTest = true) {}
  static void DrawRay(Vector3 start, Vector3 dir, Color color = {}, float duration = 0, bool depthTest = true) {}

  // Assertions are switched off in every build.
  static void Assert(bool condition, const auto&... messageAndContext) {}
  static void AssertFormat(bool condition, const auto&... formatAndArguments) {}
  static void LogAssertion(std::string_view message, const Object* context = nullptr) {}
  static void LogAssertionFormat(const auto&... formatAndArguments) {}
};

}  // namespace yx
