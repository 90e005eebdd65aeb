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
#include <sys/un.h>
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

/// Holds a name that no file stands for, and that the system lets go of when the process ends: an abstract socket's,
/// made of the user's id and the folder's path. Nothing done to the folder or its files can free it. Returns the
/// socket, or -1 when another process holds the name.
int HoldFolderName(const fs::path& folder) {
  std::error_code ignored;
  fs::path path = fs::weakly_canonical(fs::absolute(folder, ignored), ignored);
  if (path.empty()) path = folder.lexically_normal();
  const std::string facts = fmt::format("yunxiu:{}:{}", getuid(), path.string());
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(facts.data()), facts.size(), digest);
  const std::string name = fmt::format("yunxiu-data-{:02x}", fmt::join(digest, digest + kDeviceIdBytes, ""));

  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // The leading NUL makes the name abstract.
  name.copy(address.sun_path + 1, sizeof(address.sun_path) - 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) throw std::system_error(errno, std::generic_category(), "a socket to hold the data folder");
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (bind(socket, reinterpret_cast<const sockaddr*>(&address), size) == 0) return socket;
  const int error = errno;
  close(socket);
  if (error == EADDRINUSE) return -1;
  throw std::system_error(error, std::generic_category(), "a socket to hold the data folder");
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
  const auto held = [&] { return FolderHeld("another copy of the game is already running on " + folder.string()); };
  // The folder's path is held first: a copy that started on it before the folder was deleted and made again keeps it
  // still, though the lock file below went with the folder.
  name_ = HoldFolderName(folder);
  if (name_ < 0) throw held();
  // The file still keeps a copy off the folder that reaches it by another path.
  const fs::path file = folder / "lock";
  descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // A lock needs no more than reading. Where the file cannot be made either, every copy locks the folder itself.
  if (descriptor_ < 0) descriptor_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    close(name_);
    throw std::runtime_error("the data folder " + folder.string() + " cannot be read");
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(descriptor_);
  close(name_);
  throw held();
}

FolderLock::~FolderLock() {
  close(descriptor_);
  close(name_);
}

}  // namespace yx::host
