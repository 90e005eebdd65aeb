// What the store keeps of its own size as its rows change, the room that it keeps for newcomers, and what its host
// sees and removes, through the backend in the process.

#include <map>

#include "engine/platform/files.h"
#include "framework/core/bytes.h"
#include "framework/core/json.h"
#include "framework/services/security/digests.h"
#include "framework/services/security/request_proof.h"
#include "localcloud/backend.h"
#include "localcloud/database.h"
#include "localcloud/holdings.h"
#include "localcloud/schema.h"

namespace yx {
namespace {

using localcloud::Database;

// Exercises the whole local cloud in one process: signed requests go to the backend's handler, and
// the tests read the database behind it directly. The store keeps running sums of bytes in its
// store_use table, and the main check compares these with sums worked out afresh from the rows, in
// all, by address and by owner. A clock that the fixture advances itself gives the requests their
// times. Further tests bring an older database up to date, fill the store until it refuses, and
// remove a player with all he holds.
constexpr int64_t kKilobyte = 1024;
constexpr const char* kAppId = "store-test";
constexpr const char* kAppKey = "store-test-key";

/// A game of the world: its player, its visitor account and the key that its logins gave it.
struct Game {
  std::string uid;
  int64_t account = 0;
  std::string object;
  std::string key;
  std::string peer;
};

/// The store's sums by (scope, name), as kept or as recounted.
using Sums = std::map<std::pair<int64_t, std::string>, int64_t>;

// Scope 0 is the total, 1 an address and 2 an owner. Zero sums are left out except for the total,
// which Recounted also reports at zero, so the two maps compare equal whether or not the store
// drops a row whose sum has come down to nothing.
Sums Kept(Database& db) {
  Sums sums;
  for (const localcloud::Row& row : db.All("SELECT scope, name, bytes FROM store_use WHERE bytes <> 0 OR scope = 0")) {
    sums[{row.Int(0), row.Text(1)}] = row.Int(2);
  }
  return sums;
}

/// Every row summed afresh: a file by its bytes, a row by its texts' bytes and 64 more; by address and by the player
/// whose it is.
Sums Recounted(Database& db) {
  // The total is seeded so that an empty store still yields one entry, as Kept expects.
  Sums sums{{{0, ""}, 0}};
  // Casting text to BLOB makes length count bytes instead of characters: "塔" is one character but
  // three bytes. An attack is charged to the attacker, and to the tower's owner when no attacker
  // is named. A view costs a flat 64, charged to the viewer. Files whose owner is 0 go under the
  // empty name.
  for (const localcloud::Row& row : db.All(
           "WITH held (sender, owner, bytes) AS ("
           "SELECT sender, CASE owner WHEN 0 THEN '' ELSE CAST(owner AS TEXT) END, length(content) FROM files UNION "
           "ALL "
           "SELECT sender, user_id, length(CAST(name AS BLOB)) + length(CAST(icon AS BLOB)) + 64 FROM towers UNION ALL "
           "SELECT sender, user_id, length(CAST(fixed_data AS BLOB)) + 64 FROM tower_sects UNION ALL "
           "SELECT sender, CASE attacker WHEN '' THEN user_id ELSE attacker END, length(CAST(record AS BLOB)) + 64 "
           "FROM tower_attacks UNION ALL SELECT sender, viewer, 64 FROM tower_views UNION ALL "
           "SELECT sender, user_id, length(CAST(name AS BLOB)) + length(CAST(icon AS BLOB)) + 64 FROM rankings) "
           "SELECT sender, owner, bytes FROM held")) {
    // One row adds its bytes to three sums. A tower with a 3-byte name, a 1-byte icon and the 64
    // adds 68 to the total, to its sender and to its owner.
    sums[{0, ""}] += row.Int(2);
    sums[{1, row.Text(0)}] += row.Int(2);
    sums[{2, row.Text(1)}] += row.Int(2);
  }
  // Sums of zero by address and by owner go, to match the filter in Kept; the total stays.
  std::erase_if(sums, [](const auto& entry) { return entry.first.first != 0 && entry.second == 0; });
  return sums;
}

class StoreTest : public testing::Test {
 protected:
  // The lambda reads now_ms whenever the backend asks the time, so moving that field moves the
  // backend's clock.
  StoreTest()
      : backend(folder.Path() / localcloud::Backend::kFileName, {kAppId, kAppKey},
                {[this] { return DateTime::FromUnixMilliseconds(now_ms); }, 0}) {}

  // Sends one request straight to the handler, with no network. The application's signature always
  // goes along; the account's proof is made only when a key is given. An empty key is thus how a
  // first login or a stranger's upload is sent.
  localcloud::Reply Ask(const std::string& method, const std::string& target, const std::string& body,
                        const std::string& key, const std::string& peer) {
    // Each request comes a moment after the last, so that no two proofs are alike.
    ++now_ms;
    const std::string stamp = std::to_string(now_ms);
    localcloud::Request request{method, "http://127.0.0.1:8620", target, {{"X-LC-Id", kAppId}}, body, peer};
    // The time is signed together with the key and also sent in the clear after the comma, and the
    // proof below is made with the same now_ms.
    request.headers.emplace("X-LC-Sign", MD5::GetHash(stamp + kAppKey, true) + "," + stamp);
    if (!key.empty()) {
      request.headers.emplace(RequestProof::kHeader, RequestProof::Make(key, now_ms, method, target, body).ToString());
    }
    return backend.Handle(request);
  }

  /// The HTTP status, the function's own code (0 or 1000 for success) and its record.
  struct Outcome {
    int status = 0;
    int64_t code = 0;
    Json record;
    std::string key;
  };
  Outcome Function(const std::string& name, const Json& arguments, const Game& game) {
    return Function(name, arguments, game.key, game.peer);
  }
  // Arguments travel as JSON text inside a JSON body, and the answer comes back wrapped the same
  // way, so it is parsed once for the envelope and once more for its result.
  Outcome Function(const std::string& name, const Json& arguments, const std::string& key, const std::string& peer) {
    const localcloud::Reply reply = Ask("POST", "/1.1/functions/" + name,
                                        Json::Object({{"jsonString", arguments.ToString()}}).ToString(), key, peer);
    // Code stays 0 here, which is also a success code, so a refusal such as 507 has to be told by
    // the status.
    if (reply.status != 200) return {reply.status};
    const Json outer = Json::Parse(reply.body);
    const Json result = Json::Parse(outer.Get("result").AsString());
    // The account key lies in the envelope beside the result, not within it.
    Outcome outcome{200, 0, Json::Object(), outer.Get("accountKey").AsString()};
    // Functions answer in two shapes. With errorInfo, the record is a further layer of JSON text
    // and is parsed only at code 1000; otherwise the code lies in the result itself, and the whole
    // result is taken as the record.
    if (result.Contains("errorInfo")) {
      outcome.code = result.Get("errorInfo").Get("errorCode").AsInt64();
      if (outcome.code == 1000) outcome.record = Json::Parse(result.Get("result").AsString());
    } else {
      outcome.code = result.Get("errorCode").AsInt64();
      outcome.record = result;
    }
    return outcome;
  }
  // Goes by the status and by whether a record came back, and does not look at the code.
  static bool Took(const Outcome& outcome) { return outcome.status == 200 && outcome.record.Size() > 0; }

  /// Logs in as a new device's game does: its older player, then its visitor account, which share one key.
  Game LogIn(const std::string& device, const std::string& peer) {
    // The order matters: the first call goes without a key and returns one, and the second is
    // signed with it. The object id is then read from the players table by the uid, so a login
    // that gave no uid ends in an exception from std::stoll.
    Game game;
    game.peer = peer;
    const Outcome player = Function("CreateOrGetSimpleUserInfo", Json::Object({{"uniqueIdInfo", device}}), "", peer);
    game.uid = player.record.Get("uid").AsString();
    game.key = player.key;
    const Outcome account =
        Function("CreateUser", Json::Object({{"authSource", 0}, {"authId", device}}), game.key, peer);
    game.account = account.record.Get("userId").AsInt64();
    game.object = Store().First("SELECT object_id FROM players WHERE id = ?", {std::stoll(game.uid)})->Text(0);
    return game;
  }

  // The hash is taken over the data as sent, so for an archive it covers the Base64 text: 2000
  // bytes become 2668 characters before hashing. The user may be the player's uid or his visitor
  // account, and the tests use both.
  Outcome Save(const Game& game, int64_t user, size_t bytes, bool archive = false) {
    const std::string data = archive ? Base64::Encode(std::string(bytes, 'a')) : std::string(bytes, 's');
    return Function(
        archive ? "UploadGameSaveV2" : "UploadGameSave",
        Json::Object({{"userId", user}, {"hash", MD5::GetHash(data, false)}, {"data", data}, {"progress", 1}}), game);
  }
  // The size sets the length of the name alone; the fixedData text is somewhat longer for the JSON
  // around it. Passing another sect's id as replaced puts the new one in its place.
  static Json Sect(int id, size_t bytes, int replaced = -1) {
    return Json::Object({{"replaceID", replaced},
                         {"id", id},
                         {"fixedData", Json::Object({{"menpaiName", std::string(bytes, 's')}})},
                         {"state", 1},
                         {"lastAttackedTime", 0}});
  }
  // Towers go by the player's uid, not by his visitor account. The default name is multi-byte, so
  // a sum that counted characters would differ from the recount.
  Outcome FoundTower(const Game& game, size_t sect_bytes, const std::string& name = "塔") {
    return Function("CreateBabelTower",
                    Json::Object({{"userId", game.uid},
                                  {"towerData", Json::Object({{"name", name}, {"coin", 0}, {"lvl", 1}, {"define", 0}})},
                                  {"addMenpai", Sect(1, sect_bytes)}}),
                    game);
  }
  // The sect is taken by value, so adding the user's id leaves the caller's copy as it was.
  Outcome AddSect(const Game& game, Json sect) {
    sect["userId"] = game.uid;
    return Function("AddOrReplaceMenpai", sect, game);
  }

  // Returns the status so that tests can expect a refusal as well as a success; the id is written
  // only on 200 and otherwise keeps what it held.
  int Upload(const std::string& name, size_t bytes, const std::string& key, const std::string& peer,
             std::string* id = nullptr) {
    const localcloud::Reply reply = Ask("POST", "/1.1/files/" + name, std::string(bytes, 'z'), key, peer);
    if (reply.status == 200 && id) *id = Json::Parse(reply.body).Get("objectId").AsString();
    return reply.status;
  }
  // Asks by download, with no key and no address, so it tells what a client could still fetch.
  bool IsKept(const std::string& file) { return Ask("GET", "/files/" + file, "", "", "").status == 200; }

  Database& Store() { return backend.Store(); }

  // Members are initialised in the order of their declaration: the clock and the folder must stand
  // before the backend, which takes its path from the folder and its time from now_ms. The backend
  // is also destroyed first, before its folder.
  int64_t now_ms = 1'767'000'000'000;
  TemporaryFolder folder;
  localcloud::Backend backend;
};

// Changes rows first through requests and then by plain SQL, recounting after each group, so a
// failure shows which kind of change made the sums drift.
TEST_F(StoreTest, TheKeptSumsMatchARecountHoweverTheRowsChange) {
  localcloud::FileLimits limits;
  // Two files per account make the third archive upload below push one out, which brings eviction
  // into the recount.
  limits.files_per_account = 2;
  backend.LimitFiles(limits);
  const Game one = LogIn("device-one-0123456789", "10.0.0.1"), two = LogIn("device-two-0123456789", "10.0.0.2");
  const auto expect_recount = [&](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(Kept(Store()), Recounted(Store()));
  };

  ASSERT_TRUE(Took(Save(one, std::stoll(one.uid), 3000)));
  // Saves again for the same user and format, so the new size must take the place of the old 3000
  // instead of being added to it.
  ASSERT_TRUE(Took(Save(one, std::stoll(one.uid), 5000)));
  ASSERT_TRUE(Took(Save(one, one.account, 2000, true)));
  ASSERT_TRUE(Took(Save(two, two.account, 700, true)));
  expect_recount("saves stored and replaced");

  std::string held, untaken;
  ASSERT_EQ(Upload(one.uid + "_Archive", 4000, one.key, one.peer, &held), 200);
  // Makes the first upload the player's current archive. When the third upload needs room, the
  // test expects the second to go, though the first is older, because nothing points to the
  // second.
  ASSERT_EQ(Ask("PUT", "/1.1/classes/SimpleUser/" + one.object,
                Json::Object({{"archive", Json::Object({{"__type", "File"}, {"objectId", held}})}}).ToString(), one.key,
                one.peer)
                .status,
            200);
  ASSERT_EQ(Upload(one.uid + "_Archive", 3000, one.key, one.peer, &untaken), 200);
  ASSERT_EQ(Upload(one.uid + "_Archive", 2500, one.key, one.peer), 200);
  EXPECT_FALSE(IsKept(untaken));
  std::string stranger;
  // These names give no player, so the bytes count under the empty owner; the second upload has no
  // address either and counts under the empty address too.
  ASSERT_EQ(Upload("archive.zip", 1500, "", "10.0.0.3", &stranger), 200);
  ASSERT_EQ(Upload("archive.zip", 1200, "", "", nullptr), 200);
  expect_recount("files uploaded and evicted");
  ASSERT_EQ(Ask("DELETE", "/1.1/files/" + stranger, "", "", "10.0.0.3").status, 200);
  expect_recount("a file deleted");

  for (const Game& game : {one, two}) ASSERT_EQ(FoundTower(game, 900).code, 1000);
  ASSERT_EQ(AddSect(one, Sect(2, 1300)).code, 1000);
  // Sect 3 takes the place of sect 2, so the sums must give up the larger text and take on the
  // smaller.
  ASSERT_EQ(AddSect(one, Sect(3, 400, 2)).code, 1000);
  ASSERT_EQ(
      Function(
          "UpdateBabelTower",
          Json::Object(
              {{"userId", one.uid},
               {"towerData",
                Json::Object({{"name", "云岫之塔"}, {"icon", "icon-7"}, {"coin", 5}, {"lvl", 1}, {"define", 0}})}}),
          one)
          .code,
      1000);
  // The second look renews the views that the first one left, so their flat 64 bytes must not pile
  // up.
  for (int look = 0; look < 2; ++look) {
    ASSERT_EQ(Function("SeekMatchUser", Json::Object({{"count", 2}}), two).code, 1000);
  }
  expect_recount("towers founded, sects placed and replaced, a tower renamed, views replaced");

  // The rows that reports and rankings make, changed in every way that SQL can.
  Database& db = Store();
  // These statements pass by the request handlers, so the sums have to follow from the database
  // layer itself.
  db.Run("INSERT INTO tower_attacks VALUES (?, 1, 'a record', ?, 0, '10.0.0.2')", {one.uid, two.uid});
  // In SQLite, REPLACE removes the old row without firing delete triggers unless recursive
  // triggers are on; sums kept by triggers would then count the old record as well as the new.
  db.Run("REPLACE INTO tower_attacks VALUES (?, 1, 'a longer record', ?, 0, '10.0.0.2')", {one.uid, two.uid});
  db.Run("INSERT INTO tower_attacks VALUES (?, 2, 'an attack', '', 0, '10.0.0.1')", {two.uid});
  // Text and attacker change at once, so the charge moves between owners: player two gives up 9 +
  // 64 = 73 bytes and player one takes on 7 + 64 = 71.
  db.Run("UPDATE tower_attacks SET record = 'changed', attacker = ? WHERE number = 2", {one.uid});
  db.Run("INSERT INTO rankings VALUES (1, ?, '塔', '', 20, 5, 0, '10.0.0.1')", {one.uid});
  db.Run("UPDATE rankings SET name = '更长的塔名', sender = '10.0.0.9' WHERE user_id = ?", {one.uid});
  db.Run("INSERT INTO rankings VALUES (1, ?, '塔二', 'i', 20, 5, 0, '10.0.0.2')", {two.uid});
  db.Run("DELETE FROM tower_attacks WHERE number = 1");
  expect_recount("attacks and rankings inserted, replaced, changed and deleted");

  ASSERT_TRUE(localcloud::RemovePlayer(db, std::stoll(one.uid)).has_value());
  expect_recount("a player removed");
}

// Builds a database at version 5, whose files have no owner column and which has no store_use
// table, then prepares it and checks both the rows and the sums.
TEST_F(StoreTest, AStoreFromBeforeTheSumsGetsThemOnceAndKeepsItsRows) {
  const std::filesystem::path file = folder.Path() / "older.db";
  {
    // The inner scope closes this connection before the same file is opened again below.
    Database older(file);
    // The tables that the sums count, as a store of the last version holds them.
    older.RunScript(R"sql(
      CREATE TABLE players (id INTEGER PRIMARY KEY, object_id TEXT UNIQUE, device_id TEXT UNIQUE, frozen INTEGER,
        archive_id TEXT DEFAULT '', archive_count INTEGER, archive_time INTEGER, archive_uploads INTEGER,
        key_hash TEXT DEFAULT '');
      CREATE TABLE files (id TEXT PRIMARY KEY, name TEXT, content BLOB, sender TEXT DEFAULT '');
      CREATE TABLE saves (format INTEGER, user_id INTEGER, file_id TEXT, hash TEXT, progress INTEGER,
        PRIMARY KEY (format, user_id));
      CREATE TABLE towers (user_id TEXT PRIMARY KEY, name TEXT, icon TEXT, coin INTEGER, lvl INTEGER,
        formations INTEGER, online_at INTEGER, sender TEXT DEFAULT '');
      CREATE TABLE tower_sects (user_id TEXT, id INTEGER, fixed_data TEXT, state INTEGER, attacked_at INTEGER,
        sender TEXT DEFAULT '', PRIMARY KEY (user_id, id));
      CREATE TABLE tower_attacks (user_id TEXT, number INTEGER, record TEXT, attacker TEXT DEFAULT '',
        revenges INTEGER DEFAULT 0, sender TEXT DEFAULT '', PRIMARY KEY (user_id, number));
      CREATE TABLE tower_views (viewer TEXT, user_id TEXT, coin INTEGER, lvl INTEGER, formations INTEGER,
        sender TEXT DEFAULT '', PRIMARY KEY (viewer, user_id));
      CREATE TABLE rankings (cycle INTEGER, user_id TEXT, name TEXT, icon TEXT, lvl INTEGER, force INTEGER,
        soared_at INTEGER, sender TEXT DEFAULT '', PRIMARY KEY (cycle, user_id));
      INSERT INTO players (id, object_id, device_id) VALUES (123456789, 'o1', 'd1'), (223456789, 'o2', 'd2');
      INSERT INTO files VALUES ('f1', 'save', zeroblob(3000), '10.0.0.1'), ('f2', '123456789_Archive',
        zeroblob(2000), '10.0.0.1'), ('f3', '999_Archive', zeroblob(700), '10.0.0.2'),
        ('f4', '12x_Archive', zeroblob(100), '');
      INSERT INTO saves VALUES (1, 223456789, 'f1', 'H', 0);
      INSERT INTO towers VALUES ('123456789', '塔', 'i', 0, 1, 0, 0, '10.0.0.1');
      INSERT INTO tower_sects VALUES ('123456789', 1, '{"a":1}', 1, 0, '10.0.0.1');
      INSERT INTO tower_attacks VALUES ('123456789', 1, 'r', '223456789', 0, '10.0.0.2');
      INSERT INTO tower_views VALUES ('223456789', '123456789', 0, 1, 0, '10.0.0.2');
      INSERT INTO rankings VALUES (1, '123456789', '塔', 'i', 20, 1, 0, '10.0.0.1');
      PRAGMA user_version = 5;
    )sql");
  }
  Database store(file);
  localcloud::PrepareStore(store, DateTime());
  EXPECT_EQ(store.First("SELECT count(*) FROM files")->Int(0), 4);
  // Recounted reads files.owner, which the old tables lack, so this also shows that preparing the
  // store added the column and filled it.
  EXPECT_EQ(Kept(store), Recounted(store));
  // A save is its user's, an archive the player's whom its name gives, and a name that gives nobody is nobody's.
  const Sums sums = Kept(store);
  // The save f1 belongs to this user through the saves table. To its 3000 bytes come his attack, 1
  // + 64, and his view, 64, which makes 3129.
  EXPECT_EQ(sums.at({2, "223456789"}), 3000 + 64 + 1 + 64);
  // The archive f2 is his by its name; his tower, sect and ranking add 68, 71 and 68, which makes
  // 2207.
  EXPECT_EQ(sums.at({2, "123456789"}), 2000 + (3 + 1 + 64) + (7 + 64) + (3 + 1 + 64));
  // 999 is no player in the table and 12x is no number, so both files go under the empty owner.
  EXPECT_EQ(sums.at({2, ""}), 700 + 100);
  // The three owners' sums, 3129 + 2207 + 800, give the same 6136, since a row has just one owner.
  EXPECT_EQ(sums.at({0, ""}), 3000 + 2000 + 700 + 100 + 68 + 71 + 65 + 64 + 68);
}

/// A store that strangers from many machines have filled, each within his own bounds.
class FullStoreTest : public StoreTest {
 protected:
  // Fills the store up to the room kept for newcomers. Of 4 MB, 256 KB are kept, which leaves 3.75
  // MB; at 1 MB per address, four addresses are enough to use that up, and six leave some to
  // spare.
  void Fill(int addresses) {
    localcloud::FileLimits limits;
    limits.bytes_in_all = 4 << 20;  // It keeps a sixteenth, 256 KB.
    limits.bytes_per_address = 1 << 20;
    limits.bytes_for_newcomer = 64 * kKilobyte;
    // Raised well above the number of logins here, so that refusals come from want of room and not
    // from too many new accounts.
    limits.new_accounts_per_hour = 1000;
    backend.LimitFiles(limits);
    for (int address = 0; address < addresses; ++address) {
      const std::string peer = "10.0.1." + std::to_string(address);
      for (int made_up = 0;; ++made_up) {
        // A new account for each file, so that no upload pushes out an earlier one of the same
        // account.
        const Game filler = LogIn(peer + "-device-" + std::to_string(made_up), peer);
        // What room is left they fill with ever smaller files.
        int status = 200;
        // Sizes halve from 100 KB down to 400 bytes, the last that is not below 256. If even that
        // is refused, this address or the whole store has less than 400 bytes left.
        for (int64_t size = 100 * kKilobyte; size >= 256 && status != 200 + 1; size /= 2) {
          status = Upload(filler.uid + "_Archive", size, filler.key, peer);
          if (status == 200) break;
          ASSERT_EQ(status, 507);
        }
        // No size fitted, so this address is done and the next begins.
        if (status != 200) break;
      }
    }
    // Checks that the store really is full, as the tests that follow depend on it; the 512 allows
    // for the remainder too small for the last size tried.
    ASSERT_GE(Kept(Store()).at({0, ""}), (4 << 20) - 256 * kKilobyte - 512);
  }
};

// Shows that the kept room is for particular uses and not just for new players: the same newcomer
// is refused an archive but may found a tower and store a save.
TEST_F(FullStoreTest, ANewcomerFoundsHisTowerAndSavesWithinHisShareOfTheKeptRoom) {
  Fill(6);
  const Game newcomer = LogIn("device-newcomer", "10.0.2.1");
  // What is not his first tower nor his first save finds no room.
  EXPECT_EQ(Upload(newcomer.uid + "_Archive", 10 * kKilobyte, newcomer.key, newcomer.peer), 507);
  EXPECT_EQ(FoundTower(newcomer, 15 * kKilobyte).code, 1000);
  EXPECT_TRUE(Took(Save(newcomer, std::stoll(newcomer.uid), 20 * kKilobyte)));
  // Tower and save take some 35 KB of the 64 KB share, so this small sect would fit; it is refused
  // because it is not part of founding the tower.
  EXPECT_EQ(AddSect(newcomer, Sect(2, 1 * kKilobyte)).status, 507);
  // A first save beyond a newcomer's share is refused, as a stranger's.
  const Game large = LogIn("device-large", "10.0.2.2");
  EXPECT_EQ(Save(large, std::stoll(large.uid), 70 * kKilobyte).status, 507);
  EXPECT_EQ(Kept(Store()), Recounted(Store()));
}

// The share goes by address and not by account: a fifth tower would bring this machine to 75 KB,
// beyond its 64 KB, though the account asking is new.
TEST_F(FullStoreTest, OneMachinesNewcomersTakeOneShareOfTheKeptRoomHoweverManyItMakes) {
  Fill(6);
  int founded = 0;
  for (int made_up = 0; made_up < 10; ++made_up) {
    const Game game = LogIn("device-crowd-" + std::to_string(made_up), "10.0.3.1");
    founded += FoundTower(game, 15 * kKilobyte).code == 1000;
  }
  // Four towers of 15 KB fit in a share of 64 KB.
  EXPECT_EQ(founded, 4);
  // Another address has a share of its own, and the room kept in all still holds it: about 60 KB
  // are taken of 256 KB.
  const Game other = LogIn("device-other-machine", "10.0.3.2");
  EXPECT_EQ(FoundTower(other, 15 * kKilobyte).code, 1000);
  EXPECT_TRUE(Took(Save(other, other.account, 20 * kKilobyte, true)));
}

// Files of nobody share the empty owner, so a limit by owner alone would let one machine push out
// another's uploads.
TEST_F(StoreTest, UploadsNamedAfterNobodyMakeWayOnlyForThoseOfTheSameMachine) {
  localcloud::FileLimits limits;
  limits.files_per_account = 2;
  backend.LimitFiles(limits);
  std::string first, second;
  ASSERT_EQ(Upload("archive.zip", 1000, "", "10.0.0.1", &first), 200);
  ASSERT_EQ(Upload("archive.zip", 1000, "", "10.0.0.1", &second), 200);
  for (int upload = 0; upload < 3; ++upload) ASSERT_EQ(Upload("777_Archive", 1000, "", "10.0.0.2"), 200);
  EXPECT_TRUE(IsKept(first));
  EXPECT_TRUE(IsKept(second));
  // Now the same machine goes beyond its limit, and its oldest file makes way.
  ASSERT_EQ(Upload("archive.zip", 1000, "", "10.0.0.1"), 200);
  EXPECT_FALSE(IsKept(first));
}

// Gives player one far more than player two, so that the order of the holdings is certain, then
// removes him and looks for what is left of him under both of his ids.
TEST_F(StoreTest, TheHostSeesWhatEachHoldsAndRemovesAPlayersWholeGame) {
  const Game one = LogIn("device-one-0123456789", "10.0.0.1"), two = LogIn("device-two-0123456789", "10.0.0.2");
  ASSERT_TRUE(Took(Save(one, std::stoll(one.uid), 3000)));
  ASSERT_TRUE(Took(Save(one, one.account, 2000, true)));
  ASSERT_TRUE(Took(Save(two, two.account, 500, true)));
  std::string archive;
  ASSERT_EQ(Upload(one.uid + "_Archive", 4000, one.key, one.peer, &archive), 200);
  ASSERT_EQ(FoundTower(one, 900, "云岫之塔").code, 1000);
  ASSERT_EQ(FoundTower(two, 100).code, 1000);
  ASSERT_EQ(Function("SeekMatchUser", Json::Object({{"count", 2}}), one).code, 1000);

  const localcloud::Holdings holdings = localcloud::ReadHoldings(Store());
  ASSERT_GE(holdings.players.size(), 3u);
  // The largest holder is expected first, both among players and among addresses.
  EXPECT_EQ(holdings.players[0].name, one.uid);
  EXPECT_EQ(holdings.players[0].tower, "云岫之塔");
  EXPECT_EQ(holdings.addresses[0].name, "10.0.0.1");
  // Both lists divide the same bytes, so each must add up to the total; a row left out or counted
  // twice in either would show here.
  int64_t by_players = 0, by_addresses = 0;
  for (const localcloud::Holding& player : holdings.players) by_players += player.bytes;
  for (const localcloud::Holding& address : holdings.addresses) by_addresses += address.bytes;
  EXPECT_EQ(by_players, holdings.in_all);
  EXPECT_EQ(by_addresses, holdings.in_all);

  // By his account's id as by his player's.
  const std::optional<int64_t> freed = localcloud::RemovePlayer(Store(), one.account);
  ASSERT_TRUE(freed.has_value());
  // The four sizes are only a lower bound, because the rows add their texts and 64 bytes apiece.
  EXPECT_GT(*freed, 3000 + 2000 + 4000 + 900);
  // Once he is gone, his id finds nobody, and the answer is no value rather than zero bytes.
  EXPECT_FALSE(localcloud::RemovePlayer(Store(), one.account).has_value());
  Database& db = Store();
  // Each query takes both ids, the player's and the account's, since saves were made under the one
  // and the other. The tower tables and store_use hold ids as text, hence the casts.
  static constexpr localcloud::Sql kHisRows[] = {
      "SELECT count(*) FROM players WHERE id IN (?1, ?2)",
      "SELECT count(*) FROM accounts WHERE id IN (?1, ?2)",
      "SELECT count(*) FROM saves WHERE user_id IN (?1, ?2)",
      "SELECT count(*) FROM files WHERE owner IN (?1, ?2)",
      "SELECT count(*) FROM towers WHERE user_id IN (CAST(?1 AS TEXT), CAST(?2 AS TEXT))",
      "SELECT count(*) FROM tower_sects WHERE user_id IN (CAST(?1 AS TEXT), CAST(?2 AS TEXT))",
      "SELECT count(*) FROM tower_views WHERE viewer IN (CAST(?1 AS TEXT), CAST(?2 AS TEXT))",
      "SELECT count(*) FROM store_use WHERE scope = 2 AND name IN (CAST(?1 AS TEXT), CAST(?2 AS TEXT))"};
  for (const localcloud::Sql& query : kHisRows) {
    EXPECT_EQ(db.First(query, {std::stoll(one.uid), one.account})->Int(0), 0) << query.text;
  }
  EXPECT_FALSE(IsKept(archive));
  // The other player keeps all that he had, and the one removed may start afresh.
  EXPECT_TRUE(Took(Save(two, two.account, 600, true)));
  EXPECT_EQ(Function("SeekMatchUser", Json::Object({{"count", 2}}), two).code, 1000);
  // The same device logs in once more and founds a tower, so nothing left of the removed player
  // may stand in its way.
  const Game again = LogIn("device-one-0123456789", "10.0.0.1");
  EXPECT_EQ(FoundTower(again, 100).code, 1000);
  EXPECT_EQ(Kept(db), Recounted(db));
}

}  // namespace
}  // namespace yx
