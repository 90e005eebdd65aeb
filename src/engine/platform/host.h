#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// Facts about the Linux machine and its user.
namespace yx::host {

/// The game's folder under the XDG data home, made if need be. Throws when it cannot be.
std::filesystem::path MakeDataFolder();
/// The game's folder under the XDG state home, which may not exist yet.
std::filesystem::path StateFolder();
/// The id of the device that plays from `dataFolder`, kept in it: random for a new folder, so that nobody outside the
/// folder can work it out and each folder is a device of its own.
std::string DeviceId(const std::filesystem::path& dataFolder);
/// Whether an interface other than the loopback is up and has an address.
bool HasNetwork();

/// Has the allocator map each large block on its own, so that freeing one gives its pages back to the system at once.
/// Left to itself, it raises that size after every such block freed and keeps later pictures in a heap that seldom
/// shrinks.
void MapLargeBlocksApart();
/// Gives back to the system the pages that the allocator holds free. It takes a few milliseconds: for a still screen.
void ReturnFreeMemory();

/// Another copy of the game holds the data folder.
class FolderHeld : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps other copies of the game off a folder, whatever becomes of the folder while it lives: one deleted in play and
/// made again is still held. The system lets go of it however the process ends. A folder that cannot be written is
/// locked all the same, since the game plays on from it.
class FolderLock {
 public:
  /// Throws `FolderHeld` when another copy holds it, and runtime_error when the folder cannot be read.
  explicit FolderLock(const std::filesystem::path& folder);
  /// Keeps the lock that outlives the folder in `keys`, a folder that only this user may write.
  FolderLock(const std::filesystem::path& folder, const std::filesystem::path& keys);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int name_;
  int descriptor_;
};

}  // namespace yx::host
