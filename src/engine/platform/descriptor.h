#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace yx {

/// Throws the failure of the last system call.
[[noreturn]] inline void ThrowSystemError(const std::string& subject) {
  throw std::system_error(errno, std::generic_category(), subject);
}

/// Owns a file descriptor, or the -1 of a failed open.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  int Number() const { return number_; }
  bool IsOpen() const { return number_ >= 0; }

  bool Close() {
    const bool closed = !IsOpen() || close(number_) == 0;
    number_ = -1;
    return closed;
  }

  /// Appends what one read gives. Returns false at the end of the stream.
  bool ReadSome(std::string& text, const std::string& subject) const {
    char buffer[1 << 16];
    const ssize_t count = read(number_, buffer, sizeof(buffer));
    if (count < 0 && errno != EINTR) ThrowSystemError(subject);
    if (count > 0) text.append(buffer, count);
    return count != 0;
  }

 private:
  int number_;
};

}  // namespace yx
