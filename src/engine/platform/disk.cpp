/*
 * Carries out file operations with direct system calls and turns their errors into exceptions.
 * Replace writes and flushes a staging file, then renames it over the target, so the target is
 * never open for writing. It does not call FlushFolder; a caller that needs the rename itself to
 * outlast a power cut does so afterwards.
 */
#include "engine/platform/disk.h"

#include <fcntl.h>

#include <cstdio>

#include "engine/platform/descriptor.h"

namespace yx {

std::optional<std::string> Disk::Read(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // ENOENT also stands for a missing folder on the way to the file.
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
  if (!file.IsOpen()) ThrowSystemError(path);
  std::string content;
  while (file.ReadSome(content, path)) continue;
  return content;
}

void Disk::Write(const std::string& path, std::string_view content, Flush flush) {
  Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.IsOpen()) ThrowSystemError(path);
  while (!content.empty()) {
    const ssize_t count = write(file.Number(), content.data(), content.size());
    if (count < 0 && errno != EINTR) ThrowSystemError(path);
    // One write may take only part: if 4 of 10 bytes went out, the next round offers the other 6.
    if (count > 0) content.remove_prefix(count);
  }
  if (flush == Flush::Yes && fdatasync(file.Number()) != 0) ThrowSystemError(path);
  // Closed by hand because a file system may report a late write error here, and the destructor
  // would drop it.
  if (!file.Close()) ThrowSystemError(path);
}

bool Disk::Link(const std::string& from, const std::string& to) {
  // A leftover `to` may itself be a link to `from`, so it is never written through.
  Remove(to);
  if (link(from.c_str(), to.c_str()) == 0) return true;
  // Linking fails across file systems, for one, and then a flushed copy serves instead. A missing
  // `from` also ends up here and gives false, with `to` already removed.
  const std::optional<std::string> content = Read(from);
  if (content) Write(to, *content, Flush::Yes);
  return content.has_value();
}

void Disk::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowSystemError(to);
}

void Disk::Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) ThrowSystemError(path);
}

void Disk::FlushFolder(const std::string& path) {
  const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // EINVAL is how fsync says that the file system cannot sync a folder.
  if (!folder.IsOpen() || (fsync(folder.Number()) != 0 && errno != EINVAL)) ThrowSystemError(path);
}

std::string Disk::ReadExisting(const std::string& path) {
  std::optional<std::string> content = Read(path);
  if (!content) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path);
  return std::move(*content);
}

void Disk::Replace(const std::string& path, std::string_view content) {
  Write(StagingPath(path), content, Flush::Yes);
  Rename(StagingPath(path), path);
}

}  // namespace yx
