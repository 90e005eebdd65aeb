/*
 * Runs the tool as a child process and learns its address from the first line it prints, which
 * also signals that it is ready.
 */
#include "support/cloud_server.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/files.h"

namespace yx {

CloudServer::CloudServer(const std::filesystem::path& dataFolder, std::vector<std::string> arguments)
    : dataFolder_(dataFolder), arguments_(std::move(arguments)) {
  // Port 0 lets the system pick a free one; Start later reuses the port found in the address.
  Launch("0");
}

void CloudServer::Start() {
  if (process_ == 0) Launch(url_.substr(url_.rfind(':') + 1));
}

void CloudServer::Launch(const std::string& port) {
  const std::filesystem::path tool = InstallFolder() / "bin/localcloud";
  std::vector<std::string> arguments = {tool, "--port", port, "--data", dataFolder_};
  arguments.insert(arguments.end(), arguments_.begin(), arguments_.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0 || (process_ = fork()) < 0) throw std::runtime_error("cannot start a process");
  if (process_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes must not leave its server behind.
    dup2(output[1], STDOUT_FILENO);
    execv(tool.c_str(), argv.data());
    _exit(1);
  }
  // Without this the read below would never see the end of the pipe if the tool died silently.
  close(output[1]);
  // The tool prints its address once it listens.
  std::string url;
  for (char byte = 0; read(output[0], &byte, 1) == 1 && byte != '\n';) url += byte;
  close(output[0]);
  if (url.empty()) {
    Stop();
    throw std::runtime_error("localcloud did not start");
  }
  url_ = url;
}

void CloudServer::Stop() {
  // Also covers the -1 of a failed fork, which kill would take as every process it may signal.
  if (process_ <= 0) return;
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  process_ = 0;
}

}  // namespace yx
