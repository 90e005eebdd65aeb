#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "framework/core/bytes.h"

namespace yx {

/// Creates or replaces whole files and flushes them. A failure is logged and gives false. The "WithMD5" forms read the
/// file back and compare digests.
class FileUtil {
 public:
  static bool WriteFile(const std::string& filePath, std::string_view content);
  static bool WriteFile(const std::string& filePath, ByteView content) { return WriteFile(filePath, AsText(content)); }
  static bool WriteFileWithMD5(const std::string& filePath, std::string_view content);
  static bool WriteFileWithMD5(const std::string& filePath, ByteView content) {
    return WriteFileWithMD5(filePath, AsText(content));
  }

  /// These work on another thread and finish on a later frame.
  static Task<bool> WriteFileAsync(std::string filePath, std::string content);
  static Task<bool> WriteFileAsync(std::string filePath, ByteView content);
  static Task<bool> WriteFileWithMD5Async(std::string filePath, std::string content);
  static Task<bool> WriteFileWithMD5Async(std::string filePath, ByteView content);
};

}  // namespace yx
