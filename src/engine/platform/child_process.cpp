/*
 * Starts a program with its standard output and standard error each on a pipe, reads both to their
 * end, then waits for the process. StartChild hands the write ends to the child while Drain
 * empties the read ends. The exit status is not kept, so a program that fails still yields
 * whatever it printed.
 */
#include "engine/platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>

#include "engine/platform/descriptor.h"

namespace yx {
namespace {

struct Pipe {
  static Pipe Open() {
    int ends[2];
    // Close-on-exec keeps these descriptors out of the started program; the copies that dup2 makes
    // in StartChild lack the flag and stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) ThrowSystemError("pipe");
    return {Descriptor(ends[0]), Descriptor(ends[1])};
  }

  Descriptor reader, writer;
  std::string received;
};

pid_t StartChild(std::vector<std::string>& command, const std::string& folder, const Pipe& output, const Pipe& errors) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output.writer.Number(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.writer.Number(), STDERR_FILENO);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  const int error = posix_spawnp(&child, command.at(0).c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
  return child;
}

// A child blocks as soon as either pipe is full, so both are emptied as they fill.
void Drain(std::array<Pipe, 2>& pipes) {
  while (pipes[0].reader.IsOpen() || pipes[1].reader.IsOpen()) {
    // poll skips a negative descriptor, so a reader that was closed at its end, and now has the
    // number -1, no longer wakes the loop.
    pollfd waits[] = {{pipes[0].reader.Number(), POLLIN, 0}, {pipes[1].reader.Number(), POLLIN, 0}};
    if (poll(waits, std::size(waits), -1) < 0 && errno != EINTR) ThrowSystemError("poll");
    for (size_t i = 0; i < pipes.size(); ++i) {
      if (waits[i].revents != 0 && !pipes[i].reader.ReadSome(pipes[i].received, "pipe")) pipes[i].reader.Close();
    }
  }
}

}  // namespace

std::string RunChildProcess(std::vector<std::string> command, const std::string& workingDirectory) {
  std::array<Pipe, 2> pipes{Pipe::Open(), Pipe::Open()};
  const pid_t child = StartChild(command, workingDirectory, pipes[0], pipes[1]);
  // A pipe ends only once no write end is open, so Drain would wait forever if the parent kept its
  // own.
  for (Pipe& pipe : pipes) pipe.writer.Close();
  Drain(pipes);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  return std::move(pipes[0].received);
}

}  // namespace yx
