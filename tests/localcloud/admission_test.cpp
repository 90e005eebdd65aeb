#include "localcloud/admission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "localcloud/http_parser.h"

namespace yx::localcloud {
namespace {

using namespace std::chrono_literals;

constexpr size_t kKilobyte = 1 << 10;
constexpr size_t kMegabyte = 1 << 20;

/// A clock that moves only when the test moves it.
struct TestClock {
  std::chrono::steady_clock::time_point now{};
  ServerClock Reader() {
    return [this] { return now; };
  }
};

class AdmissionTest : public testing::Test {
 protected:
  Admission::Id Open(const std::string& machine) {
    const Admission::Id id = ++last;
    EXPECT_EQ(admission.Open(id, machine), std::nullopt);
    return id;
  }

  /// Grows a body of the connection as its bytes come, `step` at a time up to `size`, of a body of `usable` bytes
  /// (`size` unless given): how far it got before the server was busy.
  size_t Grow(Admission::Id id, size_t size, size_t step = 64 * kKilobyte, size_t usable = 0) {
    admission.Enter(id, Wait::Body);
    size_t arrived = 0;
    while (arrived < size) {
      const size_t next = std::min(size, arrived + step);
      if (!admission.Room(id, next, usable ? usable : size)) break;
      arrived = next;
    }
    return arrived;
  }

  TestClock clock;
  Admission admission{HttpLimits{}, clock.Reader()};
  Admission::Id last = 0;
};

TEST_F(AdmissionTest, ABodyTakesRoomAsItsBytesComeAndAStepAhead) {
  const struct {
    const char* what;
    size_t usable;  ///< What the head says the body will be.
    size_t arrived;
    size_t most;  ///< The most room that this may take.
  } cases[] = {
      {"a head that declares the cap, and no byte yet", 32 * kMegabyte, 0, 0},
      {"its first bytes", 32 * kMegabyte, 100, Admission::kFirstRoom},
      {"a megabyte of it", 32 * kMegabyte, kMegabyte, 2 * kMegabyte},
      {"a small body, whole", 300, 300, 300},
      {"a body of the cap, whole", 32 * kMegabyte, 32 * kMegabyte, 32 * kMegabyte},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const Admission::Id id = Open("10.0.0.1");
    EXPECT_EQ(Grow(id, each.arrived, each.arrived / 7 + 1, each.usable), each.arrived);
    EXPECT_LE(admission.bodies(), each.most);
    EXPECT_GE(admission.bodies(), each.arrived);
    admission.Close(id);
    EXPECT_EQ(admission.bodies(), 0);
  }
}

TEST_F(AdmissionTest, AChunkedBodysRoomGrowsStepByStepAndIsCopiedSeldom) {
  // A chunk that declares 4 MB, whose bytes come 8 KB at a time, then many small chunks: its room once came whole
  // with the chunk's size, and without doubling it would be given anew, and the body copied, for every piece.
  std::string bytes = "POST /f HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n400000\r\n" +
                      std::string(4 * kMegabyte, 'c') + "\r\n";
  for (int i = 0; i < 2000; ++i) bytes += "10\r\n" + std::string(16, 'd') + "\r\n";
  bytes += "0\r\n\r\n";
  RequestParser parser;
  const Admission::Id id = Open("10.0.0.1");
  int grants = 0;
  bool whole = false;
  for (size_t at = 0; at < bytes.size() && !whole; at += 8 * kKilobyte) {
    parser.Push(std::string_view(bytes).substr(at, 8 * kKilobyte));
    for (bool more = true; more;) {
      switch (parser.Next()) {
        case RequestParser::Event::Room: {
          const std::optional<size_t> room = admission.Room(id, parser.RoomNeeded(), parser.RoomUsable());
          ASSERT_TRUE(room);
          parser.Grant(*room);
          ++grants;
          break;
        }
        case RequestParser::Event::Request:
          whole = true;
          more = false;
          break;
        case RequestParser::Event::More:
          // What has come has room, and not much more.
          ASSERT_EQ(parser.Granted(), admission.bodies());
          ASSERT_LE(parser.Granted(), std::max(2 * parser.body_bytes(), Admission::kFirstRoom)) << at;
          more = false;
          break;
        case RequestParser::Event::Head:
          break;
        case RequestParser::Event::Refused:
          FAIL() << parser.refusal().message;
      }
    }
  }
  ASSERT_TRUE(whole);
  EXPECT_EQ(parser.Take().body.size(), 4 * kMegabyte + 2000 * 16);
  EXPECT_LE(grants, 2 * static_cast<int>(std::log2(4 * kMegabyte / Admission::kFirstRoom)) + 2);
}

TEST_F(AdmissionTest, MachinesWithLargeBodiesLeaveTheOthersRoomForTheirCalls) {
  // Two machines send large bodies on many connections, as fast as they are let.
  std::vector<Admission::Id> large;
  for (const char* machine : {"10.0.0.1", "10.0.0.2"}) {
    for (int i = 0; i < 8; ++i) {
      large.push_back(Open(machine));
      Grow(large.back(), 32 * kMegabyte);
    }
    EXPECT_LE(admission.bodies(machine), 32 * kMegabyte + Admission::kOrdinaryBody * 8) << machine;
  }
  EXPECT_LE(admission.bodies(), 64 * kMegabyte);
  // One of them also opens many ordinary calls, which do not take all of the room kept for them.
  for (int i = 0; i < 55; ++i) Grow(Open("10.0.0.1"), Admission::kOrdinaryBody);
  // As do a few more machines' together.
  for (const char* machine : {"10.0.0.5", "10.0.0.6", "10.0.0.7", "10.0.0.8"}) {
    for (int i = 0; i < 60; ++i) Grow(Open(machine), Admission::kOrdinaryBody);
  }

  // A third machine's login, a save of 20 KB (as the game sends it, in base 64 inside JSON) and a report.
  for (const size_t size : {300 * size_t{1}, 30 * kKilobyte, 2 * kKilobyte}) {
    const Admission::Id id = Open("10.0.0.3");
    EXPECT_EQ(Grow(id, size, 1500), size);
  }
  // But not another large body, while they hold theirs.
  EXPECT_LT(Grow(Open("10.0.0.4"), 4 * kMegabyte), 4 * kMegabyte);

  // A body of the largest size still fits, once the others are gone.
  for (const Admission::Id id : large) admission.Close(id);
  EXPECT_EQ(Grow(Open("10.0.0.2"), 32 * kMegabyte), 32 * kMegabyte);
}

TEST_F(AdmissionTest, ALargeReplyWaitsWithinItsMachinesShareAndASmallOneAlwaysGoes) {
  const Admission::Id first = Open("10.0.0.1"), second = Open("10.0.0.1"), other = Open("10.0.0.2");
  EXPECT_TRUE(admission.MayReply(first, 32 * kMegabyte));
  admission.Queued(first, 32 * kMegabyte);
  EXPECT_FALSE(admission.MayReply(second, 16 * kMegabyte));
  EXPECT_TRUE(admission.MayReply(second, Admission::kSmallReply));
  EXPECT_TRUE(admission.MayReply(other, 16 * kMegabyte));
  // What has gone is room again, and a closed connection gives back what it did not send.
  admission.Sent(first, 16 * kMegabyte);
  EXPECT_TRUE(admission.MayReply(second, 16 * kMegabyte));
  admission.Close(first);
  EXPECT_EQ(admission.replies(), 0);
}

TEST_F(AdmissionTest, EachWaitLastsItsTimeByTheClockAndABodyItsPace) {
  const struct {
    const char* what;
    Wait wait;
    size_t moved;  ///< Bytes of the body or reply, by the end.
    std::chrono::milliseconds kept;
    std::chrono::milliseconds out;
    Verdict verdict;
  } cases[] = {
      {"an idle connection", Wait::Idle, 0, 10s, 10'001ms, Verdict::Close},
      {"a head", Wait::Head, 0, 10s, 10'001ms, Verdict::HeadTooSlow},
      {"a body that stalls", Wait::Body, 4 * kKilobyte, 11s, 11'001ms, Verdict::BodyTooSlow},
      // Nearly two hours at 5 KB/s: its pace holds it, and what it holds is what came.
      {"a body of the cap at 5 KB/s", Wait::Body, 32 * kMegabyte, 6'553s, 8'202'001ms, Verdict::BodyTooSlow},
      {"a reply whose reader stalls", Wait::Reply, 40 * kKilobyte, 20s, 20'001ms, Verdict::Close},
      {"a refused caller's lingering", Wait::Closing, 0, 2s, 2'001ms, Verdict::Close},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const Admission::Id id = Open("10.0.0.1");
    const auto began = clock.now;
    admission.Enter(id, each.wait);
    if (each.wait == Wait::Reply) {
      admission.Queued(id, each.moved);
      admission.Sent(id, each.moved);
    } else {
      admission.Moved(id, each.moved);
    }
    clock.now = began + each.kept;
    EXPECT_TRUE(admission.Expired().empty());
    clock.now = began + each.out;
    EXPECT_EQ(admission.Expired(), (std::vector<std::pair<Admission::Id, Verdict>>{{id, each.verdict}}));
    admission.Close(id);
  }

  // A request that is whole waits for its turn however long that takes.
  const Admission::Id ready = Open("10.0.0.1");
  admission.Enter(ready, Wait::Ready);
  clock.now += 24h;
  EXPECT_TRUE(admission.Expired().empty());
  // And what a wait has had is not carried into the next.
  admission.Enter(ready, Wait::Idle);
  clock.now += 9s;
  EXPECT_TRUE(admission.Expired().empty());
}

TEST_F(AdmissionTest, AnOrdinaryCallIsServedBeforeLargeBodiesThatCameFirstButNoneWaitsForEver) {
  // Large uploads are whole first, then a crowd's calls, then another player's, each waiting for its turn.
  std::vector<Admission::Id> large;
  for (const char* machine : {"10.0.0.1", "10.0.0.2"}) {
    for (int i = 0; i < 3; ++i) {
      large.push_back(Open(machine));
      Grow(large.back(), 4 * kMegabyte);
      admission.Enter(large.back(), Wait::Ready);
    }
  }
  std::vector<Admission::Id> small;
  for (int i = 0; i < 20; ++i) {
    small.push_back(Open("10.0.0.3"));
    Grow(small.back(), 2 * kKilobyte);
    admission.Enter(small.back(), Wait::Ready);
  }
  const Admission::Id player = Open("10.0.0.4");
  admission.Enter(player, Wait::Ready);
  // One of the crowd's is gone before its turn.
  admission.Close(small[1]);
  small.erase(small.begin() + 1);

  std::vector<Admission::Id> served;
  for (std::vector<Admission::Id> turn = admission.Turn(); !turn.empty(); turn = admission.Turn()) {
    // After a large one the server reads what has come before it serves more.
    EXPECT_LE(std::ranges::count_if(turn, [&](Admission::Id id) { return std::ranges::count(large, id) > 0; }), 1);
    for (const Admission::Id id : turn) admission.Enter(id, Wait::Reply);
    served.insert(served.end(), turn.begin(), turn.end());
  }
  // Each small one came before a large one that it could, and a large one waited for eight at most.
  std::vector<Admission::Id> expected(small.begin(), small.begin() + 8);
  expected.push_back(large[0]);
  expected.insert(expected.end(), small.begin() + 8, small.begin() + 16);
  expected.push_back(large[1]);
  expected.insert(expected.end(), small.begin() + 16, small.end());
  expected.push_back(player);
  expected.insert(expected.end(), large.begin() + 2, large.end());
  EXPECT_EQ(served, expected);
}

TEST(AdmissionVictimTest, AMachinesCrowdMakesRoomOfItsOwnAndAWholeRequestIsNeverClosed) {
  TestClock clock;
  Admission admission({.max_connections = 5, .connections_per_address = 3}, clock.Reader());
  const auto open = [&](Admission::Id id, const char* machine, Wait wait) {
    const std::optional<Admission::Id> victim = admission.Open(id, machine);
    admission.Enter(id, wait);
    clock.now += 1s;
    return victim;
  };
  EXPECT_EQ(open(1, "10.0.0.1", Wait::Ready), std::nullopt);
  EXPECT_EQ(open(2, "10.0.0.1", Wait::Idle), std::nullopt);
  EXPECT_EQ(open(3, "10.0.0.1", Wait::Head), std::nullopt);
  // Past its own share: its dribbler before its idle one, and never its whole request.
  EXPECT_EQ(open(4, "10.0.0.1", Wait::Idle), 3);
  admission.Close(3);
  EXPECT_EQ(open(5, "10.0.0.2", Wait::Head), std::nullopt);
  EXPECT_EQ(open(6, "10.0.0.3", Wait::Closing), std::nullopt);
  // Past the bound of all: one only being closed first, then of the machine that holds most, the one idle longest.
  EXPECT_EQ(open(7, "10.0.0.2", Wait::Idle), 6);
  admission.Close(6);
  EXPECT_EQ(open(8, "10.0.0.3", Wait::Idle), 2);
}

}  // namespace
}  // namespace yx::localcloud
