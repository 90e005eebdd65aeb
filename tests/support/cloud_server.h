#pragma once

#include <filesystem>
#include <string>

namespace yx {

/// The `localcloud` tool, running on a free loopback port for as long as this object lives. A test program that uses
/// it must depend on that tool (tests/CMakeLists.txt).
class CloudServer {
 public:
  /// Throws when the tool does not come up.
  explicit CloudServer(const std::filesystem::path& dataFolder);
  ~CloudServer() { Stop(); }
  CloudServer(const CloudServer&) = delete;
  CloudServer& operator=(const CloudServer&) = delete;

  const std::string& Url() const { return url_; }

  /// Stops the tool, as an outage does. Its store stays.
  void Stop();
  /// Starts it again after `Stop`, on the same port and store.
  void Start();

 private:
  void Launch(const std::string& port);

  std::filesystem::path dataFolder_;
  int process_ = 0;
  std::string url_;
};

}  // namespace yx
