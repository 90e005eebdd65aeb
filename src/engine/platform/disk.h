#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yx {

/// The few file operations that saving is made of. Each throws std::system_error when it fails. They are virtual so
/// that a test can make any one of them fail.
class Disk {
 public:
  /// Whether a write waits until the bytes have reached the device.
  enum class Flush { No, Yes };

  virtual ~Disk() = default;

  /// Nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& path);
  virtual void Write(const std::string& path, std::string_view content, Flush flush);
  /// Gives the content of `from` the further name `to`, without copying where the file system allows. Returns false
  /// when there is no such file.
  virtual bool Link(const std::string& from, const std::string& to);
  /// Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to);
  /// A missing file is no failure.
  virtual void Remove(const std::string& path);
  /// Makes the renames in a folder outlast a power cut, where the file system can.
  virtual void FlushFolder(const std::string& path);

  /// As `Read`, but a missing file is a failure too.
  std::string ReadExisting(const std::string& path);
  /// Leaves either the old or the new content under `path`, whatever happens.
  void Replace(const std::string& path, std::string_view content);

  /// Where the next content of `path` is prepared.
  static std::string StagingPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace yx
