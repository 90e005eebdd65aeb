#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/platform/files.h"
#include "engine/web/url.h"
#include "framework/core/json.h"
#include "framework/services/security/digests.h"
#include "framework/services/security/request_proof.h"
#include "localcloud/backend.h"
#include "localcloud/database.h"
#include "support/cloud_server.h"

namespace yx {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr size_t kKilobyte = 1 << 10;
constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kBodyCap = 32 * kMegabyte;
#if defined(__has_feature) && __has_feature(address_sanitizer)
/// The address sanitizer holds freed memory back for a while, so a peak there tells nothing of what is held.
constexpr bool kPeakIsHeld = false;
#else
constexpr bool kPeakIsHeld = true;
#endif

const Json& Setting() {
  static const Json setting =
      Json::Parse(ReadWholeFile(InstallFolder() / "content/settings/TapTapServiceSetting.json").value());
  return setting;
}

/// A signature of this moment, as the game signs with its clock set by the server's date. Both run on this machine.
std::string Sign() {
  const int64_t now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  char time[32];
  std::snprintf(time, sizeof time, "%lld.%03lld", static_cast<long long>(now / 1000),
                static_cast<long long>(now % 1000));
  return MD5::GetHash(time + Setting().Get("AppKey").AsString(), true) + "," + time;
}

/// The head of a request as the game sends it; `headers` come before its end.
std::string Head(std::string_view method, std::string_view target, std::string_view headers = "") {
  return std::string(method) + " " + std::string(target) +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-LC-Id: " + Setting().Get("AppId").AsString() + "\r\nX-LC-Sign: " + Sign() +
         "\r\n" + std::string(headers) + "\r\n";
}

int64_t NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

/// The header with which the game proves its key for a request, made at that time.
std::string ProofHeader(const std::string& key, std::string_view method, std::string_view target, std::string_view body,
                        int64_t milliseconds = NowMilliseconds()) {
  return std::string(RequestProof::kHeader) + ": " +
         RequestProof::Make(key, milliseconds, method, target, body).ToString() + "\r\n";
}

std::string Request(std::string_view method, std::string_view target, std::string_view body = "",
                    std::string_view headers = "") {
  return Head(method, target, "Content-Length: " + std::to_string(body.size()) + "\r\n" + std::string(headers)) +
         std::string(body);
}

struct Answer {
  int status = 0;  ///< 0 when none came in time.
  std::string body;
};

/// A connection that a test writes to byte by byte, as a slow or a hostile caller would.
class Caller {
 public:
  /// From `from`, one of the loopback addresses, which the server counts as another machine's each.
  explicit Caller(int port, const char* from = "127.0.0.1") : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect to the server");
    }
  }
  Caller(Caller&& other) noexcept : fd_(std::exchange(other.fd_, -1)), in_(std::move(other.in_)) {}
  ~Caller() {
    if (fd_ >= 0) close(fd_);
  }

  /// False once the server takes no more.
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(sent);
    }
    return true;
  }

  /// Whether the server has said something, or closed.
  bool HasNews() {
    pollfd entry{fd_, POLLIN, 0};
    return !in_.empty() || poll(&entry, 1, 0) > 0;
  }

  /// The next final reply, if it comes in time. One that is due has long: a busy machine may be slow.
  Answer Read(std::chrono::milliseconds wait = 60s) {
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
      const size_t end = in_.find("\r\n\r\n");
      if (end != std::string::npos) {
        const int status = std::stoi(in_.substr(9, 3));
        const size_t length_at = in_.find("Content-Length: ");
        const size_t length = length_at < end ? std::stoul(in_.substr(length_at + 16)) : 0;
        if (status < 200) {
          in_.erase(0, end + 4);
          continue;
        }
        if (in_.size() >= end + 4 + length) {
          Answer answer{status, in_.substr(end + 4, length)};
          in_.erase(0, end + 4 + length);
          return answer;
        }
      }
      if (Receive(deadline) != News::Bytes) return {};
    }
  }

  /// Whether the server tells the caller to go on with its body, in time.
  bool Continued(std::chrono::milliseconds wait = 60s) {
    const Clock::time_point deadline = Clock::now() + wait;
    while (in_.find("\r\n\r\n") == std::string::npos) {
      if (Receive(deadline) != News::Bytes) return false;
    }
    const bool continued = in_.starts_with("HTTP/1.1 100 ");
    in_.erase(0, in_.find("\r\n\r\n") + 4);
    return continued;
  }

  /// Whether the server closes the connection in time. What it says before is passed over.
  bool IsClosedBy(Clock::time_point deadline) {
    for (;;) {
      in_.clear();
      const News news = Receive(deadline);
      if (news != News::Bytes) return news == News::End;
    }
  }

 private:
  enum class News { Bytes, End, None };

  News Receive(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd entry{fd_, POLLIN, 0};
    if (left <= 0ms || poll(&entry, 1, static_cast<int>(left.count())) <= 0) return News::None;
    char buffer[64 * kKilobyte];
    const ssize_t received = recv(fd_, buffer, sizeof buffer, 0);
    if (received <= 0) return News::End;
    in_.append(buffer, received);
    return News::Bytes;
  }

  int fd_;
  std::string in_;
};

class ServerTest : public testing::Test {
 protected:
  void Start(std::vector<std::string> arguments = {}) { server.emplace(folder.Path(), std::move(arguments)); }

  /// A call from the game whose player holds `key`, with a proof of it, or from a stranger when it is empty.
  Answer Ask(std::string_view method, std::string_view target, std::string_view body = "", const std::string& key = "",
             const char* from = "127.0.0.1") {
    return AskAs(Request(method, target, body, key.empty() ? "" : ProofHeader(key, method, target, body)), from);
  }
  /// The same for a request as it stands.
  Answer AskAs(std::string_view request, const char* from = "127.0.0.1") {
    Caller caller(server->Port(), from);
    caller.Send(request);
    return caller.Read();
  }

  int64_t FilesInStore() {
    localcloud::Database store(folder.Path() / localcloud::Backend::kFileName, localcloud::Database::Access::ReadOnly);
    return store.First("SELECT count(*) FROM files")->Int(0);
  }

  /// The most memory that the server has taken so far.
  size_t PeakBytes() const {
    std::ifstream status("/proc/" + std::to_string(server->Process()) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) * kKilobyte;
    }
    throw std::runtime_error("the server's memory is not shown");
  }

  TemporaryFolder folder;
  std::optional<CloudServer> server;
};

TEST_F(ServerTest, ABodyOverTheCapIsRefusedHoweverItIsFramedAndNothingOfItIsKept) {
  Start();
  const struct {
    const char* what;
    std::string headers;
    std::string body;
    int status;
  } cases[] = {
      {"a length over the cap", "Content-Length: " + std::to_string(kBodyCap + 1) + "\r\n", "", 413},
      {"a length over the cap that waits to go on",
       "Content-Length: " + std::to_string(kBodyCap + 1) + "\r\nExpect: 100-continue\r\n", "", 413},
      {"a chunk over the cap", "Transfer-Encoding: chunked\r\n", "2000001\r\n", 413},
      {"a chunk beyond any number", "Transfer-Encoding: chunked\r\n", "FFFFFFFFFFFFFFFFFFFFFFFF\r\n", 413},
      {"no length", "", "abcdef", 411},
      {"a length and chunks", "Content-Length: 6\r\nTransfer-Encoding: chunked\r\n", "6\r\nabcdef\r\n0\r\n\r\n", 400},
      {"two lengths", "Content-Length: 6\r\nContent-Length: 7\r\n", "abcdef", 400},
      {"another coding", "Transfer-Encoding: gzip\r\n", "abcdef", 501},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Caller caller(server->Port());
    caller.Send(Head("POST", "/1.1/files/7_Archive", each.headers) + each.body);
    EXPECT_EQ(caller.Read().status, each.status);
    EXPECT_TRUE(caller.IsClosedBy(Clock::now() + 5s));
  }

  // A body in chunks that would never end is refused once it passes the cap, and is not kept meanwhile.
  Caller caller(server->Port());
  caller.Send(Head("POST", "/1.1/files/7_Archive", "Transfer-Encoding: chunked\r\nContent-Type: application/json\r\n"));
  const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
  size_t sent = 0;
  while (sent < 200 * kMegabyte && !caller.HasNews() && caller.Send(chunk)) sent += 0x10000;
  EXPECT_EQ(caller.Read().status, 413);
  EXPECT_LT(sent, 2 * kBodyCap);
  if (kPeakIsHeld) EXPECT_LT(PeakBytes(), 150 * kMegabyte);

  EXPECT_EQ(FilesInStore(), 0);
  EXPECT_EQ(Ask("GET", "/1.1/date").status, 200);
}

TEST_F(ServerTest, BodiesThatComeTogetherHaveABoundInMemoryAndTheServerSaysItIsBusy) {
  Start();
  // Two bodies of two machines, not yet whole, hold what the server keeps of large bodies: each has room as its bytes
  // come, and one machine may take only half of it.
  const size_t declared = 28 * kMegabyte, almost = 24 * kMegabyte;
  std::vector<Caller> uploads;
  for (const char* from : {"127.0.0.1", "127.0.0.2"}) {
    uploads.emplace_back(server->Port(), from);
    uploads.back().Send(Head("POST", "/1.1/files/7_Archive", "Content-Length: " + std::to_string(declared) + "\r\n") +
                        std::string(almost, 'u'));
  }
  const auto refusal = [&](std::string headers, std::string body) {
    Caller caller(server->Port(), "127.0.0.4");
    caller.Send(Head("POST", "/1.1/files/8_Archive", headers) + body);
    return caller.Read(100ms).status;
  };
  // The server may not have read all of them yet.
  const Clock::time_point deadline = Clock::now() + 60s;
  int status = 0;
  while (status != 503 && Clock::now() < deadline) {
    status = refusal("Content-Length: " + std::to_string(4 * kMegabyte) + "\r\n", std::string(4 * kMegabyte, 'c'));
  }
  EXPECT_EQ(status, 503);
  const std::string chunk = "400000\r\n" + std::string(4 * kMegabyte, 'c') + "\r\n";
  EXPECT_EQ(refusal("Transfer-Encoding: chunked\r\n", chunk), 503);
  // A third machine's ordinary calls still have their room.
  EXPECT_EQ(Ask("POST", "/1.1/files/save.zip", std::string(30 * kKilobyte, 's'), "", "127.0.0.3").status, 200);

  // Once they are whole and kept, there is room again.
  for (Caller& upload : uploads) {
    upload.Send(std::string(declared - almost, 'u'));
    EXPECT_EQ(upload.Read().status, 200);
  }
  EXPECT_EQ(Ask("POST", "/1.1/files/8_Archive", std::string(4 * kMegabyte, 'c'), "", "127.0.0.4").status, 200);
}

TEST_F(ServerTest, ALengthThatIsOnlyDeclaredHoldsNoRoomFromTheOthers) {
  Start();
  // Heads that declare the largest body, each of two machines, and their bytes never come. Their whole lengths were
  // once charged as they arrived, and every other machine's call was busy until they timed out, to come back.
  std::vector<Caller> holders;
  for (const char* from : {"127.0.0.1", "127.0.0.1", "127.0.0.2", "127.0.0.2"}) {
    holders.emplace_back(server->Port(), from);
    holders.back().Send(Head("POST", "/1.1/files/7_Archive",
                             "Content-Length: " + std::to_string(kBodyCap) + "\r\nExpect: 100-continue\r\n"));
    // The server has read the head once it asks for the body.
    EXPECT_TRUE(holders.back().Continued());
  }
  for (const char* from : {"127.0.0.3", "127.0.0.1"}) {
    SCOPED_TRACE(from);
    EXPECT_EQ(Ask("POST", "/1.1/files/save.zip", std::string(30 * kKilobyte, 's'), "", from).status, 200);
    EXPECT_EQ(Ask("GET", "/1.1/date", "", "", from).status, 200);
  }
}

TEST_F(ServerTest, ManyBodiesAtOnceTakeNoMoreMemoryThanTheirBound) {
  Start();
  // Bodies in chunks have no length to be refused by: each grows into the room it is given, and a refused one gives
  // its own back at once. Counted by the bytes they held, not the memory they took, 200 took twice the bound.
  const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
  std::atomic<int> answered = 0;
  std::vector<std::thread> callers;
  for (int i = 0; i < 200; ++i) {
    callers.emplace_back([&, i] {
      const std::string from = "127.0.1." + std::to_string(1 + i % 8);
      Caller caller(server->Port(), from.c_str());
      caller.Send(Head("POST", "/1.1/files/" + std::to_string(i) + ".zip", "Transfer-Encoding: chunked\r\n"));
      for (int sent = 0; sent < 64 && !caller.HasNews() && caller.Send(chunk); ++sent) {
      }
      caller.Send("0\r\n\r\n");
      const int status = caller.Read(60s).status;
      answered += status == 200 || status == 503;
    });
  }
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(answered, 200);
  if (kPeakIsHeld) EXPECT_LT(PeakBytes(), 150 * kMegabyte);
}

TEST_F(ServerTest, BodiesOfEveryFramingWithinTheCapArriveWholeOnOneConnection) {
  Start();
  const std::string bytes(100 * kKilobyte + 7, '\0');
  std::string chunked;
  for (size_t at = 0; at < bytes.size(); at += 30 * kKilobyte) {
    const std::string part = bytes.substr(at, 30 * kKilobyte);
    char size[32];
    std::snprintf(size, sizeof size, "%zx;part=1\r\n", part.size());
    chunked += size + part + "\r\n";
  }
  chunked += "0\r\nX-Trailer: ignored\r\n\r\n";

  // The three come at once, and are answered in turn.
  Caller caller(server->Port());
  caller.Send(Head("POST", "/1.1/files/7_Archive", "Transfer-Encoding: chunked\r\n") + chunked +
              Request("POST", "/1.1/files/7_Archive", bytes) + Head("GET", "/1.1/date"));
  std::vector<std::string> files;
  for (int i = 0; i < 2; ++i) {
    const Answer stored = caller.Read();
    ASSERT_EQ(stored.status, 200) << stored.body;
    files.push_back(Json::Parse(stored.body).Get("objectId").AsString());
  }
  EXPECT_EQ(caller.Read().status, 200);
  for (const std::string& file : files) {
    const Answer download = Ask("GET", "/files/" + file);
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.body, bytes);
  }
}

TEST_F(ServerTest, SlowAndIdleCallersLeaveAPlayerServedAndAreClosedInTime) {
  // Scaled down: each wait has two seconds, and the bounds below leave a busy machine ten times that.
  Start({"--wait-seconds", "2"});
  const Clock::time_point began = Clock::now();
  std::vector<Caller> dribbling;
  for (int i = 0; i < 48; ++i) {
    dribbling.emplace_back(server->Port());
    dribbling.back().Send("POST /1.1/functions/GetGameSetting HTTP/1.1\r\n");
  }
  Caller slow_body(server->Port());
  slow_body.Send(Head("POST", "/1.1/files/7_Archive", "Content-Length: 1000\r\n") + "x");
  // More idle connections than the server keeps: the ones idle longest make way.
  std::vector<Caller> idle;
  for (int i = 0; i < 3000; ++i) idle.emplace_back(server->Port());

  std::atomic<bool> done = false;
  std::thread dribble([&] {
    while (!done) {
      for (Caller& caller : dribbling) caller.Send("X-Slow: 1\r\n");
      slow_body.Send("x");
      std::this_thread::sleep_for(1s);
    }
  });
  const Clock::time_point asked = Clock::now();
  EXPECT_EQ(Ask("GET", "/1.1/date").status, 200);
  // A bound of liveness, not of speed: without it the player waited for the slow ones.
  EXPECT_LT(Clock::now() - asked, 5s);

  // Their heads and bodies take too long however steadily they come.
  for (Caller& caller : dribbling) EXPECT_TRUE(caller.IsClosedBy(began + 20s));
  EXPECT_TRUE(slow_body.IsClosedBy(began + 20s));
  EXPECT_TRUE(idle.back().IsClosedBy(began + 20s));
  done = true;
  dribble.join();
  EXPECT_EQ(FilesInStore(), 0);
}

TEST_F(ServerTest, OneMachinesCrowdMakesRoomOfItsOwnAndAFreshConnectionOutlastsADribbler) {
  Start({"--connections", "16", "--address-connections", "8"});
  // A player's game opens its connection a moment before it sends.
  Caller player(server->Port(), "127.0.0.2");
  const auto dribble = [&](const char* from, int count) {
    std::vector<Caller> callers;
    for (int i = 0; i < count; ++i) {
      callers.emplace_back(server->Port(), from);
      callers.back().Send("POST /1.1/functions/GetGameSetting HTTP/1.1\r\n");
    }
    return callers;
  };
  // One machine holds no more than its share: its oldest make way for its newest.
  std::vector<Caller> crowd = dribble("127.0.0.1", 20);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(crowd[i].IsClosedBy(Clock::now() + 2s)) << i;
  // Past the bound of all, the machine that holds most gives one of its dribblers up, never the fresh connection.
  std::vector<Caller> others = dribble("127.0.0.3", 8);
  EXPECT_TRUE(crowd[12].IsClosedBy(Clock::now() + 2s));
  for (size_t i = 13; i < crowd.size(); ++i) EXPECT_FALSE(crowd[i].HasNews()) << i;
  for (Caller& other : others) EXPECT_FALSE(other.HasNews());
  player.Send(Request("GET", "/1.1/date"));
  EXPECT_EQ(player.Read().status, 200);
}

TEST_F(ServerTest, AKeptAliveConnectionTakesRequestsInChunksWithoutEnd) {
  Start();
  Caller caller(server->Port());
  // Each request's trailers once counted toward the next ones', and the 8,193rd was refused.
  const std::string request = Head("GET", "/1.1/date", "Transfer-Encoding: chunked\r\n") + "1\r\nx\r\n0\r\n\r\n";
  constexpr int kBatch = 500;
  for (int sent = 0; sent < 8'500; sent += kBatch) {
    std::string batch;
    for (int i = 0; i < kBatch; ++i) batch += request;
    ASSERT_TRUE(caller.Send(batch));
    for (int i = 0; i < kBatch; ++i) ASSERT_EQ(caller.Read().status, 200) << sent + i;
  }
}

TEST_F(ServerTest, ABodyMayComeAsSlowlyAsTheSlowestPaceAllowed) {
  // Scaled down: two seconds of grace, then 16 KB a second on average.
  Start({"--wait-seconds", "2", "--slowest-kilobytes", "16"});
  const std::string body(64 * kKilobyte, 'b');
  const std::string head = Head("POST", "/1.1/files/7_Archive", "Content-Length: 65536\r\n");
  // A slow uplink's pace, which once had to be 64 KB a second.
  Caller slow(server->Port());
  slow.Send(head);
  for (size_t at = 0; at < body.size(); at += 4 * kKilobyte) {
    std::this_thread::sleep_for(166ms);
    slow.Send(body.substr(at, 4 * kKilobyte));
  }
  EXPECT_EQ(slow.Read().status, 200);
  // One that stalls is refused once what it sent has had its time.
  Caller stalled(server->Port());
  const Clock::time_point began = Clock::now();
  stalled.Send(head + body.substr(0, 4 * kKilobyte));
  EXPECT_EQ(stalled.Read().status, 408);
  EXPECT_GT(Clock::now() - began, 2250ms);
  EXPECT_EQ(FilesInStore(), 1);
}

TEST_F(ServerTest, SlowReadersOfLargeDownloadsLeaveAnotherMachineRoomForItsOwn) {
  Start({"--player-megabytes", "64"});
  const auto stored = [&](size_t size) {
    const Answer answer = Ask("POST", "/1.1/files/shared.zip", std::string(size, 'd'));
    return "/files/" + Json::Parse(answer.body).Get("objectId").AsString();
  };
  const std::string large = stored(kBodyCap), other = stored(kBodyCap / 2);
  // Two downloads from one machine whose reader does not read: the second would take more than its machine's share.
  std::vector<Caller> readers;
  for (int i = 0; i < 2; ++i) {
    readers.emplace_back(server->Port());
    readers.back().Send(Request("GET", large));
    // The second asks once the first one's reply is going out.
    const Clock::time_point deadline = Clock::now() + 60s;
    while (!readers.back().HasNews() && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(readers[1].Read().status, 503);
  Caller player(server->Port(), "127.0.0.2");
  player.Send(Request("GET", other));
  const Answer download = player.Read();
  EXPECT_EQ(download.status, 200);
  EXPECT_EQ(download.body.size(), kBodyCap / 2);
}

/// A game's player, as its start-up's login leaves him.
struct Player {
  std::string uid;
  std::string object;  ///< The object id of his record.
  std::string key;
};

class ServerFilesTest : public ServerTest {
 protected:
  /// Logs in as a new device's game does, and gives the player that it gets.
  Player LogIn(const std::string& device, const char* from = "127.0.0.1") {
    const Answer answer =
        Ask("POST", "/1.1/functions/CreateOrGetSimpleUserInfo",
            Json::Object({{"jsonString", Json::Object({{"uniqueIdInfo", device}}).ToString()}}).ToString(), "", from);
    const Json reply = Json::Parse(answer.body);
    const Json record = Json::Parse(Json::Parse(reply.Get("result").AsString()).Get("result").AsString());
    const std::string key = reply.Get("accountKey").AsString();
    const Answer found =
        Ask("GET", "/1.1/classes/SimpleUser?where=" + EscapeUrl(Json::Object({{"deviceId", device}}).ToString()), "",
            key, from);
    return {record.Get("uid").AsString(), Json::Parse(found.body).Get("results").At(0).Get("objectId").AsString(), key};
  }

  Answer Upload(std::string_view name, size_t size, const std::string& key = "", const char* from = "127.0.0.1") {
    return Ask("POST", "/1.1/files/" + std::string(name), std::string(size, 'z'), key, from);
  }
  std::string Uploaded(std::string_view name, size_t size, const std::string& key = "") {
    const Answer answer = Upload(name, size, key);
    if (answer.status != 200) throw std::runtime_error("refused: " + answer.body);
    return Json::Parse(answer.body).Get("objectId").AsString();
  }
  bool IsKept(const std::string& file) { return Ask("GET", "/files/" + file).status == 200; }
  static std::string Archive(const Player& player) { return player.uid + "_Archive"; }
};

TEST_F(ServerFilesTest, APlayersFilesAreBoundedAndLeaveTheOthersTheirRoom) {
  Start({"--player-files", "2", "--player-megabytes", "1", "--store-megabytes", "3", "--address-megabytes", "3"});
  const Player player = LogIn("device-0123456789");
  const std::string archive = Archive(player);
  const std::string held = Uploaded(archive, 400 * kKilobyte, player.key);
  ASSERT_EQ(
      Ask("PUT", "/1.1/classes/SimpleUser/" + player.object,
          Json::Object({{"archive", Json::Object({{"__type", "File"}, {"objectId", held}})}}).ToString(), player.key)
          .status,
      200);

  // An upload that its player never took up makes way for the next.
  const std::string untaken = Uploaded(archive, 400 * kKilobyte, player.key);
  const std::string latest = Uploaded(archive, 400 * kKilobyte, player.key);
  EXPECT_FALSE(IsKept(untaken));
  EXPECT_TRUE(IsKept(held));
  // What is held cannot, and a refused upload lets nothing go.
  EXPECT_EQ(Upload(archive, 700 * kKilobyte, player.key).status, 507);
  EXPECT_TRUE(IsKept(latest));
  EXPECT_TRUE(IsKept(held));
  const Player first = LogIn("device-first"), second = LogIn("device-second"), third = LogIn("device-third");
  EXPECT_EQ(Upload(Archive(first), 1100 * kKilobyte, first.key).status, 507);

  // Another player has a room of his own, until the store as a whole is full.
  Uploaded(Archive(first), 900 * kKilobyte, first.key);
  Uploaded(Archive(second), 900 * kKilobyte, second.key);
  EXPECT_EQ(Upload(Archive(third), 900 * kKilobyte, third.key).status, 507);
  EXPECT_EQ(Ask("DELETE", "/1.1/files/" + latest, "", player.key).status, 200);
  Uploaded(Archive(third), 300 * kKilobyte, third.key);

  // Files whose names give no player the store knows share one room, however many ids they name.
  std::vector<std::string> unnamed;
  for (const char* name : {"archive.zip", "archive.zip", "999999999_Archive", "1001_Archive", "1002_Archive"}) {
    unnamed.push_back(Uploaded(name, 10 * kKilobyte));
  }
  EXPECT_FALSE(IsKept(unnamed[2]));
  EXPECT_TRUE(IsKept(unnamed[3]));
  EXPECT_TRUE(IsKept(unnamed[4]));
  EXPECT_EQ(FilesInStore(), 6);
}

TEST_F(ServerFilesTest, AFullStoreStillTakesTheSaveOfAPlayerWhoHasSavedBefore) {
  Start({"--store-megabytes", "4", "--address-megabytes", "4"});
  const Player player = LogIn("device-player");
  const std::string held = Uploaded(Archive(player), 100 * kKilobyte, player.key);
  ASSERT_EQ(
      Ask("PUT", "/1.1/classes/SimpleUser/" + player.object,
          Json::Object({{"archive", Json::Object({{"__type", "File"}, {"objectId", held}})}}).ToString(), player.key)
          .status,
      200);
  // Made-up devices fill the store, each within his own bounds.
  int refused = 0;
  for (int device = 0; device < 20 && refused == 0; ++device) {
    const Player filler = LogIn("device-filler-" + std::to_string(device));
    for (int file = 0; file < 8 && refused == 0; ++file) {
      refused = Upload(Archive(filler), 100 * kKilobyte, filler.key).status == 507;
    }
  }
  ASSERT_TRUE(refused);
  const Player late = LogIn("device-late");
  EXPECT_EQ(Upload(Archive(late), 100 * kKilobyte, late.key).status, 507);
  // The player's next save, larger than his last, goes in the room that the store keeps for saves.
  Uploaded(Archive(player), 200 * kKilobyte, player.key);
}

TEST_F(ServerFilesTest, OneMachineTakesAnEighthOfTheStoreHoweverManyPlayersItMakes) {
  Start({"--store-megabytes", "1"});
  const auto tower = [this](const Player& player, const char* from) {
    const Json sect = Json::Object({{"replaceID", -1},
                                    {"id", 1},
                                    {"fixedData", Json::Object({{"menpaiName", std::string(15 * kKilobyte, 's')}})},
                                    {"state", 1},
                                    {"lastAttackedTime", 0}});
    const Json arguments =
        Json::Object({{"userId", player.uid},
                      {"towerData", Json::Object({{"name", "塔"}, {"coin", 0}, {"lvl", 1}, {"define", 0}})},
                      {"addMenpai", sect}});
    return Ask("POST", "/1.1/functions/CreateBabelTower",
               Json::Object({{"jsonString", arguments.ToString()}}).ToString(), player.key, from)
        .status;
  };
  // Made-up devices of one machine, each within his own bounds, until what they sent fills its eighth: towers first,
  // then files.
  const auto fill = [&](const char* from, const std::function<int(const Player&)>& send) {
    for (int count = 0; count < 20; ++count) {
      const Player player = LogIn(std::string("device-") + from + "-" + std::to_string(count), from);
      if (const int status = send(player); status != 200) {
        EXPECT_EQ(status, 507);
        return count;
      }
    }
    return -1;
  };
  EXPECT_EQ(fill("127.0.0.3", [&](const Player& player) { return tower(player, "127.0.0.3"); }), 8);
  EXPECT_EQ(Upload("archive.zip", 10 * kKilobyte, "", "127.0.0.3").status, 507);
  const auto upload = [&](const Player& player) {
    return Upload(Archive(player), 30 * kKilobyte, player.key, "127.0.0.4").status;
  };
  EXPECT_EQ(fill("127.0.0.4", upload), 4);
  EXPECT_EQ(tower(LogIn("device-builder", "127.0.0.4"), "127.0.0.4"), 507);
  // Other machines have their room.
  const Player friendly = LogIn("device-friend", "127.0.0.2");
  EXPECT_EQ(tower(friendly, "127.0.0.2"), 200);
  EXPECT_EQ(Upload(Archive(friendly), 100 * kKilobyte, friendly.key, "127.0.0.2").status, 200);
}

TEST_F(ServerFilesTest, TheRowsThatPlayersMakeCountWithTheFilesTowardTheStore) {
  Start({"--store-megabytes", "1", "--address-megabytes", "1"});
  const Player player = LogIn("device-player");
  const auto sect = [](int id) {
    return Json::Object({{"replaceID", -1},
                         {"id", id},
                         {"fixedData", Json::Object({{"menpaiName", std::string(15 * kKilobyte, 's')}})},
                         {"state", 1},
                         {"lastAttackedTime", 0}});
  };
  Json tower = Json::Object({{"userId", player.uid},
                             {"towerData", Json::Object({{"name", "塔"}, {"coin", 0}, {"lvl", 1}, {"define", 0}})},
                             {"addMenpai", sect(1)}});
  const auto call = [&](const char* function, Json arguments) {
    return Ask("POST", std::string("/1.1/functions/") + function,
               Json::Object({{"jsonString", arguments.ToString()}}).ToString(), player.key)
        .status;
  };
  ASSERT_EQ(call("CreateBabelTower", tower), 200);
  for (const int id : {2, 3}) {
    Json added = sect(id);
    added["userId"] = player.uid;
    ASSERT_EQ(call("AddOrReplaceMenpai", added), 200);
  }
  {
    localcloud::Database store(folder.Path() / localcloud::Backend::kFileName, localcloud::Database::Access::ReadOnly);
    ASSERT_EQ(store.First("SELECT count(*) FROM tower_sects")->Int(0), 3);
  }
  // A file that the store would take beside the other files alone; its sixteenth is kept for saves.
  const size_t room = kMegabyte - kMegabyte / 16 - 1024;
  EXPECT_EQ(Upload("stranger.zip", room - 30 * kKilobyte).status, 507);
  EXPECT_EQ(Upload("stranger.zip", room - 60 * kKilobyte).status, 200);
}

TEST_F(ServerFilesTest, OnlyAPlayersGameUploadsAndDeletesTheFilesNamedAfterHim) {
  Start({"--player-files", "2"});
  const Player victim = LogIn("device-victim"), other = LogIn("device-other");
  const std::string untaken = Uploaded(Archive(victim), 10 * kKilobyte, victim.key);
  Uploaded(Archive(victim), 10 * kKilobyte, victim.key);

  // A stranger's uploads would have let the victim's untaken ones go, and his own take the victim's room.
  for (const std::string& key : {std::string(), other.key, std::string(32, '0')}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Upload(Archive(victim), 10 * kKilobyte, key).status, 403);
    EXPECT_EQ(Ask("DELETE", "/1.1/files/" + untaken, "", key).status, 403);
  }
  EXPECT_TRUE(IsKept(untaken));
  EXPECT_EQ(FilesInStore(), 2);
  EXPECT_EQ(Ask("DELETE", "/1.1/files/" + untaken, "", victim.key).status, 200);
  EXPECT_FALSE(IsKept(untaken));

  // A player who has no key yet, as one of a store from before keys, is nobody's until his game's next login.
  {
    localcloud::Database store(folder.Path() / localcloud::Backend::kFileName);
    store.Run("UPDATE players SET key_hash = '' WHERE id = ?", {victim.uid});
  }
  EXPECT_EQ(Upload(Archive(victim), 10 * kKilobyte).status, 403);
  EXPECT_EQ(FilesInStore(), 1);
}

TEST_F(ServerFilesTest, AProofOfTheKeyServesItsOwnRequestOnceWithinTheHour) {
  Start();
  const Player player = LogIn("device-proof");
  const std::string target = "/1.1/files/" + Archive(player), body(kKilobyte, 'z');
  const int64_t now = NowMilliseconds();
  const std::string proof = ProofHeader(player.key, "POST", target, body, now);
  const std::string sent = Request("POST", target, body, proof);
  ASSERT_EQ(AskAs(sent).status, 200);

  // What a listener who saw that request can make of it. A proof that shows no key leaves the caller a stranger.
  const struct {
    const char* what;
    std::string request;
    int status;
  } cases[] = {
      {"the request again", sent, 401},
      {"its proof over another body", Request("POST", target, std::string(kKilobyte, 'y'), proof), 403},
      {"its proof for another target", Request("POST", target + "s", body, proof), 403},
      {"a proof made over an hour ago",
       Request("POST", target, body, ProofHeader(player.key, "POST", target, body, now - 3601 * 1000)), 401},
      {"a proof made over an hour ahead",
       Request("POST", target, body, ProofHeader(player.key, "POST", target, body, now + 3601 * 1000)), 401},
      {"the key itself, as games sent it before", Request("POST", target, body, "X-Yunxiu-Key: " + player.key + "\r\n"),
       403},
      {"a proof that is no proof", Request("POST", target, body, std::string(RequestProof::kHeader) + ": 1:2:3:4\r\n"),
       401},
  };
  for (const auto& [what, request, status] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(AskAs(request).status, status);
    EXPECT_EQ(FilesInStore(), 1);
  }
  // The player's own fresh proofs still serve him.
  EXPECT_EQ(Upload(Archive(player), kKilobyte, player.key).status, 200);
  EXPECT_EQ(FilesInStore(), 2);
}

TEST_F(ServerFilesTest, TheHostSeesThePlayersAndRemovesOneWhileTheServerRuns) {
  Start();
  const Player player = LogIn("device-removed"), other = LogIn("device-kept", "127.0.0.2");
  const std::string file = Uploaded(Archive(player), 300 * kKilobyte, player.key);
  ASSERT_EQ(Upload(Archive(other), 10 * kKilobyte, other.key, "127.0.0.2").status, 200);
  // The host's commands, on the folder of the running server; each tells its outcome and its status.
  const auto host = [this](const std::string& command) {
    const std::string line =
        (InstallFolder() / "bin/localcloud").string() + " --data '" + folder.Path().string() + "' " + command + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    std::string said;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) said.append(buffer, read);
    return std::pair{said, WEXITSTATUS(pclose(pipe))};
  };
  const auto [listed, listed_status] = host("players");
  EXPECT_EQ(listed_status, 0);
  EXPECT_THAT(listed, testing::HasSubstr("300.0 KB  " + player.uid));
  EXPECT_THAT(listed, testing::HasSubstr("10.0 KB  " + other.uid));
  EXPECT_THAT(listed, testing::HasSubstr("127.0.0.2"));

  const auto [removed, removed_status] = host("remove-player " + player.uid);
  EXPECT_EQ(removed_status, 0) << removed;
  EXPECT_FALSE(IsKept(file));
  EXPECT_EQ(FilesInStore(), 1);
  // The other player's key still serves him, and the removed player's game starts afresh with a new one.
  EXPECT_EQ(Upload(Archive(other), kKilobyte, other.key, "127.0.0.2").status, 200);
  EXPECT_EQ(host("remove-player " + player.uid).second, 1);
  EXPECT_EQ(host("remove-player someone").second, 2);
  EXPECT_THAT(host("players").first, testing::Not(testing::HasSubstr(player.uid)));
  const Player again = LogIn("device-removed");
  EXPECT_EQ(again.uid, player.uid);
  EXPECT_NE(again.key, player.key);
}

}  // namespace
}  // namespace yx
