#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/platform/desktop_platform.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/preferences.h"
#include "engine/web/curl_transport.h"
#include "framework/services/security/digests.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, PreferencesAreWrittenSoonAndAtQuit) {
  const std::string awkward("a \"b\"\\\n.\0\xff", 10);
  Preferences::SetString(awkward, awkward);
  Wait(1);
  EXPECT_TRUE(exists(DataFolder() / "preferences"));
  Preferences::SetInt("count", INT32_MIN);
  Preferences::SetFloat("volume", 0.1f);
  Relaunch();
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetInt("count"), INT32_MIN);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetInt("volume", 7), 7);

  Quit();
  resize_file(DataFolder() / "preferences", file_size(DataFolder() / "preferences") - 5);
  Relaunch();
  EXPECT_FALSE(Preferences::HasKey("count"));
}

// A data folder deleted in play takes the file along, though no value changes again.
TEST_F(PlatformTest, PreferencesWhoseFileHasGoneAreWrittenAgainWhole) {
  Preferences::SetInt("music", 0);
  Preferences::SetInt("effects", 0);
  Wait(1);
  std::filesystem::remove_all(DataFolder());
  Wait(3);
  EXPECT_TRUE(exists(DataFolder() / "preferences")) << "a kill now would lose them";
  Quit();
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("music", 1), 0);
  EXPECT_EQ(Preferences::GetInt("effects", 1), 0);
}

TEST_F(PlatformTest, EachNewDataFolderIsADeviceOfItsOwnAndOneThatPlayedKeepsItsId) {
  // Of one user on one machine, whose id they could all read.
  const std::string machine = "0123456789abcdef0123456789abcdef\n";
  const std::filesystem::path first = DataFolder() / "first", second = DataFolder() / "second";
  for (const auto& folder : {first, second}) {
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteFileAtomically(folder / "machine-id", machine));
  }
  const std::string id = host::DeviceId(first);
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(host::DeviceId(second), id);
  EXPECT_EQ(host::DeviceId(first), id);

  // A folder that played before each kept its id goes on with the one that its login was made with, which followed
  // from the machine's id (here one made up for the folder) and the user's.
  const std::filesystem::path played = DataFolder() / "played";
  std::filesystem::create_directories(played);
  ASSERT_TRUE(WriteFileAtomically(played / "machine-id", machine));
  ASSERT_TRUE(WriteFileAtomically(played / "preferences", "s \"Tarn.LoginKey\" \"k\"\n.\n"));
  const std::string derived = SHA::GetSHA256Hash("yunxiu:" + std::to_string(getuid()) + ":" + machine).substr(0, 32);
  EXPECT_EQ(host::DeviceId(played), derived);
  std::filesystem::remove(played / "machine-id");
  EXPECT_EQ(host::DeviceId(played), derived);
}

/// The locks of the data folder, with the folder of this user's own in which the lock that outlives it lies.
class FolderLockTest : public PlatformTest {
 protected:
  host::FolderLock Lock(const std::filesystem::path& folder) const { return host::FolderLock(folder, keys_.Path()); }
  const std::filesystem::path& Keys() const { return keys_.Path(); }

 private:
  TemporaryFolder keys_;
};

TEST_F(FolderLockTest, OneCopyAtATimeHoldsTheDataFolder) {
  {
    const host::FolderLock first = Lock(DataFolder());
    EXPECT_THROW(Lock(DataFolder()), host::FolderHeld);
  }
  EXPECT_NO_THROW(Lock(DataFolder()));
}

// The folder may be deleted in play, and made again by a second copy, or by the first one's next save.
TEST_F(FolderLockTest, AFolderDeletedUnderTheCopyThatHoldsItIsStillHeld) {
  const std::filesystem::path folder = DataFolder() / "data";
  std::filesystem::create_directories(folder);
  const host::FolderLock first = Lock(folder);
  std::filesystem::remove_all(folder);
  EXPECT_THROW(Lock(folder), host::FolderHeld) << "a copy starting on no folder at all";
  std::filesystem::create_directories(folder);
  EXPECT_THROW(Lock(folder), host::FolderHeld);
  EXPECT_THROW(Lock(folder / "."), host::FolderHeld) << "the same folder named otherwise";
  std::filesystem::create_directories(DataFolder() / "another");
  EXPECT_NO_THROW(Lock(DataFolder() / "another"));
}

TEST_F(FolderLockTest, AFolderWhoseLockCannotBeWrittenIsLockedAllTheSame) {
  // A lock that cannot be opened for writing stands for a read-only folder, which a test run by root cannot make.
  std::filesystem::create_directory(DataFolder() / "lock");
  const host::FolderLock first = Lock(DataFolder());
  EXPECT_THROW(Lock(DataFolder()), host::FolderHeld);
}

// Any user of the machine may bind a name in the sockets' abstract space, and such a name made of our user's id and
// the folder's path can be worked out by anyone: none of it may keep the game off its folder.
TEST_F(FolderLockTest, NothingThatAnotherUserCanTakeKeepsTheGameOffItsFolder) {
  const std::filesystem::path folder = std::filesystem::weakly_canonical(DataFolder());
  const std::string facts = fmt::format("yunxiu:{}:{}", getuid(), folder.string());
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(facts.data()), facts.size(), digest);
  const std::string name = fmt::format("yunxiu-data-{:02x}", fmt::join(digest, digest + 16, ""));
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  name.copy(address.sun_path + 1, sizeof(address.sun_path) - 1);
  const int squatter = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(squatter, 0);
  ASSERT_EQ(bind(squatter, reinterpret_cast<const sockaddr*>(&address),
                 static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())),
            0);
  EXPECT_NO_THROW(Lock(DataFolder()));
  close(squatter);

  // A folder of keys that others may write into is not ours to trust; the lock in the data folder still holds.
  for (const std::filesystem::directory_entry& key : std::filesystem::directory_iterator(Keys()))
    std::filesystem::remove(key);
  std::filesystem::permissions(Keys(), std::filesystem::perms::all);
  const host::FolderLock first = Lock(DataFolder());
  EXPECT_THROW(Lock(DataFolder()), host::FolderHeld);
  EXPECT_TRUE(std::filesystem::is_empty(Keys()));
}

TEST_F(PlatformTest, ABackendInsideTheGameAnswersInTheFrameThatAsked) {
  class Echo : public WebTransport {
    Task<WebResponse> Send(WebRequest request) override { co_return WebResponse{.status = 200, .body = request.url}; }
  };
  Web::Route("local://echo", std::make_shared<Echo>());
  Task<std::string> chain = []() -> Task<std::string> {
    std::string bodies;
    for (const char* path : {"/a", "/b", "/c"})
      bodies += (co_await Web::Send({.url = "local://echo" + std::string(path)})).body;
    co_return bodies;
  }();
  EXPECT_FALSE(chain.IsDone());
  RunFrames(1);
  ASSERT_TRUE(chain.IsDone());
  EXPECT_EQ(chain.Result(), "local://echo/alocal://echo/blocal://echo/c");
}

TEST(FramePacerTest, OversleepingDoesNotAddUpAndAFrameFarBehindStartsAnew) {
  constexpr double kPeriod = 1.0 / 60;
  FramePacer pacer(0);
  double now = 0;
  for (int frame = 0; frame < 100; ++frame) {
    const double due = pacer.NextDue(kPeriod);
    now = std::max(now + 0.004, due) + 0.0004;  // some work, then a wait that oversleeps
    pacer.Began(due, kPeriod, now);
  }
  EXPECT_NEAR(pacer.NextDue(kPeriod), 101 * kPeriod, 1e-9);

  // A frame that took two periods: the next is due a period after it began, not straight away.
  const double late = pacer.NextDue(kPeriod) + 2 * kPeriod;
  pacer.Began(pacer.NextDue(kPeriod), kPeriod, late);
  EXPECT_NEAR(pacer.NextDue(kPeriod), late + kPeriod, 1e-9);
}

/// A loopback port that takes connections, and answers only when told to.
class TransportTest : public EngineTest {
 protected:
  TransportTest() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_, generic, size) | listen(listener_, 1) | getsockname(listener_, generic, &size), 0);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/path";
  }
  ~TransportTest() override {
    close(peer_);
    close(listener_);
  }

  /// Gives the request, which must end with `ending`.
  std::string Answer(std::string_view ending, std::string_view reply) {
    RunUntil([this] { return (peer_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; });
    std::string request;
    RunUntil([&] {
      for (char byte; read(peer_, &byte, 1) == 1;) request += byte;
      return request.ends_with(ending);
    });
    EXPECT_EQ(write(peer_, reply.data(), reply.size()), std::ssize(reply));
    return request;
  }

  std::string url;

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), peer_ = -1;
};

TEST_F(TransportTest, CarriesMethodOrderedHeadersAndBytes) {
  const std::string body("a\0b", 3);
  std::pair<int64_t, int64_t> progress;
  Task<WebResponse> sending = Web::Send(
      {"PUT", url, {{"Z", "1"}, {"A", "2"}}, body, [&](int64_t got, int64_t total) { progress = {got, total}; }});
  const std::string request = Answer(body, "HTTP/1.1 404 No\r\nContent-Length: 3\r\nWhy: gone\r\n\r\n" + body);
  EXPECT_THAT(request, testing::AllOf(testing::StartsWith("PUT /path "), testing::HasSubstr("Z: 1\r\nA: 2\r\n")));
  const WebResponse response = Await(std::move(sending));
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, body);
  EXPECT_THAT(response.headers, testing::Contains(testing::Pair("Why", "gone")));
  EXPECT_THAT(progress, testing::Pair(3, 3));
}

TEST_F(TransportTest, EndsADeadConnectionAndRefusesWhatIsNotAWebRequest) {
  EXPECT_THAT(Await(Web::Send({.url = "file:///etc/passwd"})).error, testing::HasSubstr("protocol"));
  EXPECT_THAT(Await(Web::Send({.url = url, .headers = {{"A", "1\r\nB: 2"}}})).error, testing::HasSubstr("line break"));
  platform.transport = std::make_shared<CurlTransport>(CurlTransport::Pace::HoldFrames, 1);
  EXPECT_THAT(Await(Web::Send({.url = url})).error, testing::HasSubstr("Timeout"));
}

}  // namespace
}  // namespace yx
