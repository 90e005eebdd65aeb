#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace yx {

/// The `localcloud` tool, running on a free loopback port for as long as this object lives. A test program that uses
/// it must depend on that tool (tests/CMakeLists.txt).
class CloudServer {
 public:
  /// Throws when the tool does not come up. `arguments` are given to it besides its port and folder.
  explicit CloudServer(const std::filesystem::path& dataFolder, std::vector<std::string> arguments = {});
  ~CloudServer() { Stop(); }
  CloudServer(const CloudServer&) = delete;
  CloudServer& operator=(const CloudServer&) = delete;

  const std::string& Url() const { return url_; }
  int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }
  /// The tool's process id, 0 while it is stopped.
  int Process() const { return process_; }

  /// Stops the tool, as an outage does. Its store stays.
  void Stop();
  /// Starts it again after `Stop`, on the same port and store.
  void Start();

 private:
  void Launch(const std::string& port);

  std::filesystem::path dataFolder_;
  std::vector<std::string> arguments_;
  int process_ = 0;
  std::string url_;
};

}  // namespace yx
