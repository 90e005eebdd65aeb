#include "support/cloud_server.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/files.h"

namespace yx {

CloudServer::CloudServer(const std::filesystem::path& dataFolder) {
  const std::filesystem::path tool = InstallFolder() / "bin/localcloud";
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0 || (process_ = fork()) < 0) throw std::runtime_error("cannot start a process");
  if (process_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes must not leave its server behind.
    dup2(output[1], STDOUT_FILENO);
    execl(tool.c_str(), tool.c_str(), "--port", "0", "--data", dataFolder.c_str(), nullptr);
    _exit(1);
  }
  close(output[1]);
  // The tool prints its address once it listens.
  for (char byte = 0; read(output[0], &byte, 1) == 1 && byte != '\n';) url_ += byte;
  close(output[0]);
  if (url_.empty()) {
    Stop();
    throw std::runtime_error("localcloud did not start");
  }
}

void CloudServer::Stop() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

}  // namespace yx
