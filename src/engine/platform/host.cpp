#include "engine/platform/host.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <openssl/sha.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace yx::host {
namespace {

namespace fs = std::filesystem;

/// A picture of 256 by 256 pixels, and anything larger.
constexpr int kLargeBlockBytes = 256 << 10;

constexpr size_t kDeviceIdBytes = 16;

/// Empty unless the variable holds an absolute path.
fs::path PathVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : "";
}

fs::path Home() {
  fs::path home = PathVariable("HOME");
  if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr) home = user->pw_dir;
  return home;
}

fs::path DataHome() {
  if (const fs::path chosen = PathVariable("XDG_DATA_HOME"); !chosen.empty()) return chosen;
  return Home() / ".local/share";
}

std::string RandomId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string MachineId(const fs::path& dataFolder) {
  // One that was made up comes first, so that the id stays when the machine gains a real one.
  const fs::path madeUp = dataFolder / "machine-id";
  for (const fs::path& file : {madeUp, fs::path("/etc/machine-id"), fs::path("/var/lib/dbus/machine-id")}) {
    if (std::string id = ReadWholeFile(file).value_or(""); id.size() >= 2 * kDeviceIdBytes) return id;
  }
  const std::string id = RandomId() + "\n";
  // A folder that cannot be written is played from all the same; the id then lasts as long as the process.
  if (!WriteFileAtomically(madeUp, id)) Log::Warning(madeUp.string() + " cannot be written");
  return id;
}

/// The id that a folder had before each kept its own: a digest of the machine's id and the user's, which every user of
/// the machine can work out.
std::string DerivedDeviceId(const fs::path& dataFolder) {
  const std::string facts = fmt::format("yunxiu:{}:{}", getuid(), MachineId(dataFolder));
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(facts.data()), facts.size(), digest);
  return fmt::format("{:02x}", fmt::join(digest, digest + kDeviceIdBytes, ""));
}

}  // namespace

fs::path MakeDataFolder() {
  const fs::path folder = DataHome() / "yunxiu";
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (!fs::is_directory(folder, error))
    throw std::runtime_error("the data folder " + folder.string() + " cannot be made");
  return folder;
}

fs::path StateFolder() {
  if (const fs::path chosen = PathVariable("XDG_STATE_HOME"); !chosen.empty()) return chosen / "yunxiu";
  return Home() / ".local/state/yunxiu";
}

std::string DeviceId(const fs::path& dataFolder) {
  const fs::path kept = dataFolder / "device-id";
  if (std::string id = ReadWholeFile(kept).value_or("");
      id.size() == 2 * kDeviceIdBytes && id.find_first_not_of("0123456789abcdef") == std::string::npos) {
    return id;
  }
  // A folder that has played before ids were kept goes on with the one that its login and its save were made with. Any
  // other gets one of its own, which nobody outside the folder can work out, and two folders of one user are two
  // devices.
  std::error_code unknown;
  const std::string id = fs::exists(dataFolder / "preferences", unknown) ? DerivedDeviceId(dataFolder) : RandomId();
  // A folder that cannot be written is played from all the same; the id then lasts as long as the process.
  if (!WriteFileAtomically(kept, id)) Log::Warning(kept.string() + " cannot be written");
  return id;
}

bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  // When the system will not say, the requests themselves find out.
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    found |=
        (family == AF_INET || family == AF_INET6) && (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return found;
}

void MapLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

namespace {

/// Where the locks kept off the data folder lie: a folder of this user's alone, which outlives the data folder. Every
/// copy of the game that the user starts must find the same one, whatever its environment says: the system's runtime
/// folder of the user when there is one, else a folder in the home that the user database gives.
fs::path KeysFolder() {
  std::error_code error;
  if (const fs::path runtime = fmt::format("/run/user/{}", getuid()); fs::is_directory(runtime, error))
    return runtime / "yunxiu";
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir && user->pw_dir[0] == '/' ? fs::path(user->pw_dir) / ".local/state/yunxiu/locks"
                                                        : fs::path();
}

/// Holds a lock named by the folder's path, in a folder that only this user can write, so that no other user can take
/// it first; the system lets go of it when the process ends. Nothing done to the data folder or its files can free it.
/// Returns the lock's descriptor, -2 when another process holds it, or -1 when there is no room for it: the lock file
/// in the data folder is then all the game has.
int HoldFolderName(const fs::path& folder, const fs::path& keys) {
  std::error_code error;
  fs::path path = fs::weakly_canonical(fs::absolute(folder, error), error);
  if (path.empty()) path = folder.lexically_normal();
  const std::string facts = fmt::format("yunxiu:{}:{}", getuid(), path.string());
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(facts.data()), facts.size(), digest);
  if (keys.empty()) return -1;
  const fs::path file = keys / fmt::format("data-{:02x}", fmt::join(digest, digest + kDeviceIdBytes, ""));

  if (fs::create_directories(keys, error)) fs::permissions(keys, fs::perms::owner_all, error);
  // A folder that others may write into would let them put a file of theirs there under our lock's name.
  struct stat about{};
  if (stat(keys.c_str(), &about) != 0 || !S_ISDIR(about.st_mode) || about.st_uid != getuid() ||
      (about.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    Log::Warning(keys.string() + " cannot hold the data folder's lock");
    return -1;
  }
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (descriptor < 0) {
    Log::Warning(file.string() + " cannot be made to hold the data folder");
    return -1;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
  const int why = errno;
  close(descriptor);
  if (why == EWOULDBLOCK) return -2;
  throw std::system_error(why, std::generic_category(), "a lock to hold the data folder");
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : FolderLock(folder, KeysFolder()) {}

FolderLock::FolderLock(const fs::path& folder, const fs::path& keys) {
  const auto held = [&] { return FolderHeld("another copy of the game is already running on " + folder.string()); };
  // The folder's path is held first: a copy that started on it before the folder was deleted and made again keeps it
  // still, though the lock file below went with the folder.
  name_ = HoldFolderName(folder, keys);
  if (name_ == -2) throw held();
  const auto letGo = [this] {
    if (name_ >= 0) close(name_);
  };
  // The file still keeps a copy off the folder that reaches it by another path.
  const fs::path file = folder / "lock";
  descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // A lock needs no more than reading. Where the file cannot be made either, every copy locks the folder itself.
  if (descriptor_ < 0) descriptor_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    letGo();
    throw std::runtime_error("the data folder " + folder.string() + " cannot be read");
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(descriptor_);
  letGo();
  throw held();
}

FolderLock::~FolderLock() {
  close(descriptor_);
  if (name_ >= 0) close(name_);
}

}  // namespace yx::host
