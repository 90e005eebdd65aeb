#include "localcloud/schema.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace yx::localcloud {
namespace {

constexpr Sql kTables = R"sql(
  CREATE TABLE world (rank_start INTEGER, rank_days INTEGER, contact TEXT, notice_title TEXT, notice TEXT);
  CREATE TABLE accounts (
    id INTEGER PRIMARY KEY, auth_source INTEGER, auth_id TEXT, union_id TEXT, channel INTEGER, created_at INTEGER,
    frozen INTEGER DEFAULT 0);
  CREATE INDEX accounts_by_login ON accounts (auth_source, auth_id);
  CREATE TABLE players (
    id INTEGER PRIMARY KEY, object_id TEXT UNIQUE, device_id TEXT UNIQUE, frozen INTEGER DEFAULT 0,
    archive_id TEXT DEFAULT '', archive_count INTEGER DEFAULT 0, archive_time INTEGER DEFAULT 0,
    archive_uploads INTEGER DEFAULT 0);
  CREATE INDEX players_by_archive ON players (archive_id);
  CREATE TABLE files (id TEXT PRIMARY KEY, name TEXT, content BLOB);
  CREATE TABLE saves (
    format INTEGER, user_id INTEGER, file_id TEXT, hash TEXT, progress INTEGER, PRIMARY KEY (format, user_id));
  CREATE TABLE redeem_codes (id INTEGER PRIMARY KEY, code TEXT UNIQUE COLLATE NOCASE, name TEXT, reward TEXT);
  CREATE TABLE redemptions (code_id INTEGER, user_id INTEGER, PRIMARY KEY (code_id, user_id));
  CREATE TABLE towers (
    user_id TEXT PRIMARY KEY, name TEXT, icon TEXT, coin INTEGER, lvl INTEGER, formations INTEGER, online_at INTEGER);
  CREATE TABLE tower_sects (
    user_id TEXT, id INTEGER, fixed_data TEXT, state INTEGER, attacked_at INTEGER, PRIMARY KEY (user_id, id));
  CREATE TABLE tower_attacks (user_id TEXT, number INTEGER, record TEXT, PRIMARY KEY (user_id, number));
  CREATE TABLE rankings (
    cycle INTEGER, user_id TEXT, name TEXT, icon TEXT, lvl INTEGER, force INTEGER, soared_at INTEGER,
    PRIMARY KEY (cycle, user_id));
  PRAGMA user_version = 1;
)sql";

// What reports have taken from a tower since its owner last fetched it, and which of its sects they struck.
constexpr Sql kLosses = R"sql(
  CREATE TABLE tower_losses (user_id TEXT PRIMARY KEY, coin INTEGER, lvl INTEGER, formations INTEGER);
  CREATE TABLE tower_struck (user_id TEXT, id INTEGER, PRIMARY KEY (user_id, id));
  PRAGMA user_version = 2;
)sql";

// The hash of the key that each account's game sends, what each player was last shown of the towers that he may
// strike, and which redeem codes were the world's own.
constexpr Sql kKeys = R"sql(
  ALTER TABLE accounts ADD COLUMN key_hash TEXT DEFAULT '';
  ALTER TABLE players ADD COLUMN key_hash TEXT DEFAULT '';
  CREATE INDEX accounts_by_key ON accounts (key_hash);
  CREATE INDEX players_by_key ON players (key_hash);
  CREATE TABLE tower_views (
    viewer TEXT, user_id TEXT, coin INTEGER, lvl INTEGER, formations INTEGER, PRIMARY KEY (viewer, user_id));
  ALTER TABLE redeem_codes ADD COLUMN from_world INTEGER DEFAULT 0;
  UPDATE redeem_codes SET from_world = 1 WHERE name = '' AND reward = '';
  PRAGMA user_version = 3;
)sql";

// The power that each player's reports have left, by the game's rules, the revenges that each attack has given its
// victim, and the accounts that each network address made in the last hour.
constexpr Sql kBounds = R"sql(
  CREATE TABLE report_power (user_id TEXT PRIMARY KEY, power INTEGER, at INTEGER, videos INTEGER, day INTEGER);
  ALTER TABLE tower_attacks ADD COLUMN attacker TEXT DEFAULT '';
  ALTER TABLE tower_attacks ADD COLUMN revenges INTEGER DEFAULT 0;
  CREATE TABLE arrivals (peer TEXT, at INTEGER);
  CREATE INDEX arrivals_by_peer ON arrivals (peer);
  PRAGMA user_version = 4;
)sql";

// The network address that sent each file and each row that players make, whose callers' share of the store is
// bounded.
constexpr Sql kSenders = R"sql(
  ALTER TABLE files ADD COLUMN sender TEXT DEFAULT '';
  ALTER TABLE towers ADD COLUMN sender TEXT DEFAULT '';
  ALTER TABLE tower_sects ADD COLUMN sender TEXT DEFAULT '';
  ALTER TABLE tower_attacks ADD COLUMN sender TEXT DEFAULT '';
  ALTER TABLE tower_views ADD COLUMN sender TEXT DEFAULT '';
  ALTER TABLE rankings ADD COLUMN sender TEXT DEFAULT '';
  PRAGMA user_version = 5;
)sql";

// What the store holds, kept as its rows change so that a write need not sum the store: in all (scope 0), by the
// network address that sent it (scope 1) and by the player whose it is (scope 2, '' for nobody's). A row costs 64
// bytes beside its texts, which count by their bytes. Each counted table (`kCountedTables`) tells the view
// `held_change` what a row adds or takes away; a row that a REPLACE pushes out is told as deleted, since the store's
// connections let triggers run within triggers. A file is its owner's: the player whose save it is, or whom its name
// gives.
constexpr Sql kKeptSums = R"sql(
  ALTER TABLE files ADD COLUMN owner INTEGER DEFAULT 0;
  -- Only the rows that get an owner are written again, which in a large store are its saves and named archives.
  UPDATE files SET owner = (SELECT user_id FROM saves WHERE file_id = files.id) WHERE id IN (SELECT file_id FROM saves);
  UPDATE files SET owner = CAST(substr(name, 1, instr(name, '_') - 1) AS INTEGER)
    WHERE owner = 0 AND instr(name, '_') BETWEEN 2 AND 11 AND NOT substr(name, 1, instr(name, '_') - 1) GLOB '*[^0-9]*'
    AND CAST(substr(name, 1, instr(name, '_') - 1) AS INTEGER) IN (SELECT id FROM players);
  CREATE INDEX files_by_owner ON files (owner, sender);
  CREATE INDEX saves_by_file ON saves (file_id);
  CREATE INDEX saves_by_user ON saves (user_id);
  CREATE TABLE store_use (scope INTEGER, name TEXT, bytes INTEGER, PRIMARY KEY (scope, name)) WITHOUT ROWID;
  CREATE VIEW held_change (sender, owner, bytes) AS SELECT '', '', 0 WHERE 0;
  CREATE TRIGGER held_change_count INSTEAD OF INSERT ON held_change BEGIN
    INSERT INTO store_use VALUES (0, '', NEW.bytes), (1, NEW.sender, NEW.bytes), (2, NEW.owner, NEW.bytes)
      ON CONFLICT (scope, name) DO UPDATE SET bytes = bytes + excluded.bytes;
    DELETE FROM store_use WHERE scope IN (1, 2) AND name IN (NEW.sender, NEW.owner) AND bytes = 0;
  END;

  -- What newcomers' first towers and saves have taken of the room that the store keeps, by address, since the store
  -- last had room of its own.
  CREATE TABLE newcomer_room (sender TEXT PRIMARY KEY, bytes INTEGER) WITHOUT ROWID;
  PRAGMA user_version = 6;
)sql";

/// A table whose rows count toward what the store holds: whose each row is, and how much of the store it takes. In
/// both, `@` stands for the row.
struct CountedTable {
  std::string_view name;
  std::string_view owner;
  std::string_view bytes;
  std::string_view columns;  ///< Those that the row's sender, owner and bytes follow from.
};

constexpr CountedTable kCountedTables[] = {
    {"files", "iif(@.owner = 0, '', CAST(@.owner AS TEXT))", "length(@.content)", "content, sender, owner"},
    {"towers", "@.user_id", "length(CAST(@.name AS BLOB)) + length(CAST(@.icon AS BLOB)) + 64",
     "name, icon, sender, user_id"},
    {"tower_sects", "@.user_id", "length(CAST(@.fixed_data AS BLOB)) + 64", "fixed_data, sender, user_id"},
    {"tower_attacks", "iif(@.attacker = '', @.user_id, @.attacker)", "length(CAST(@.record AS BLOB)) + 64",
     "record, sender, user_id, attacker"},
    {"tower_views", "@.viewer", "64", "sender, viewer"},
    {"rankings", "@.user_id", "length(CAST(@.name AS BLOB)) + length(CAST(@.icon AS BLOB)) + 64",
     "name, icon, sender, user_id"},
};

/// A script written as the program is compiled, so that no value can reach it.
class Script {
 public:
  constexpr Script& operator<<(std::string_view part) {
    for (const char c : part) Put(c);
    return *this;
  }
  /// The expression for that row.
  constexpr Script& Of(std::string_view expression, std::string_view row) {
    for (const char c : expression) {
      if (c == '@') {
        *this << row;
      } else {
        Put(c);
      }
    }
    return *this;
  }
  constexpr const char* Text() const { return text_.data(); }

 private:
  /// Leaves the last zero in place; a script too long for it fails the build.
  constexpr void Put(char c) {
    if (size_ + 1 >= text_.size()) throw std::length_error("the script is too long");
    text_[size_++] = c;
  }

  std::array<char, 8192> text_{};
  size_t size_ = 0;
};

/// What a row adds to the sums, or takes away from them as it goes.
constexpr void AddHeldChange(Script& script, const CountedTable& table, std::string_view row, bool goes) {
  script << "  INSERT INTO held_change VALUES (" << row << ".sender, ";
  script.Of(table.owner, row) << (goes ? ", -(" : ", (");
  script.Of(table.bytes, row) << "));\n";
}

/// Each counted table tells `held_change` what a row that comes, goes or changes does to the sums.
constexpr Script StoreUseTriggers() {
  Script script;
  for (const CountedTable& table : kCountedTables) {
    script << "CREATE TRIGGER " << table.name << "_held_in AFTER INSERT ON " << table.name << " BEGIN\n";
    AddHeldChange(script, table, "NEW", false);
    script << "END;\nCREATE TRIGGER " << table.name << "_held_out AFTER DELETE ON " << table.name << " BEGIN\n";
    AddHeldChange(script, table, "OLD", true);
    script << "END;\nCREATE TRIGGER " << table.name << "_held_change AFTER UPDATE OF " << table.columns << " ON "
           << table.name << " BEGIN\n";
    AddHeldChange(script, table, "OLD", true);
    AddHeldChange(script, table, "NEW", false);
    script << "END;\n";
  }
  return script;
}

/// The sums of the rows as they stand.
constexpr Script StoreUseRecount() {
  Script script;
  script << "DELETE FROM store_use;\nWITH held (sender, owner, bytes) AS (";
  for (const CountedTable& table : kCountedTables) {
    if (&table != kCountedTables) script << " UNION ALL ";
    script << "SELECT " << table.name << ".sender, ";
    script.Of(table.owner, table.name) << ", ";
    script.Of(table.bytes, table.name) << " FROM " << table.name;
  }
  script << ")\nINSERT INTO store_use SELECT 0, '', coalesce(sum(bytes), 0) FROM held UNION ALL "
            "SELECT 1, sender, sum(bytes) FROM held GROUP BY sender HAVING sum(bytes) <> 0 UNION ALL "
            "SELECT 2, owner, sum(bytes) FROM held GROUP BY owner HAVING sum(bytes) <> 0;\n";
  return script;
}

constexpr Script kStoreUseTriggers = StoreUseTriggers();
constexpr Script kStoreUseRecount = StoreUseRecount();

// What each player's tower may still gain by the rules before his uploads are refused, and when his tower last came
// to its top level, before which none of his soars can be.
constexpr Sql kProgress = R"sql(
  CREATE TABLE tower_progress (user_id TEXT PRIMARY KEY, allowance INTEGER, allowance_at INTEGER, topped_at INTEGER);
  PRAGMA user_version = 7;
)sql";

constexpr int kRankingDays = 7;
constexpr std::string_view kContact = "有话想说，请到项目主页留言。";
constexpr std::string_view kNoticeTitle = "山门告示";
constexpr std::string_view kNotice =
    "云无心以出岫，鸟倦飞而知还。\n\n"
    "恭迎掌门驾临。自今日起开山立派，广收门徒；待群雄俯首，便可登通天塔，与天下道友一较高下。\n\n"
    "封神榜七日一轮，子夜换榜。\n\n"
    "另备薄礼一份：在设置中输入兑换码 YUNXIU，即可领取。";
constexpr std::string_view kWelcomeCode = "YUNXIU";
constexpr std::string_view kWelcomeName = "开山贺礼";
constexpr std::string_view kWelcomeReward = "10001,1000|10002,100";  // Spirit stones and spirit points.

/// Sums what an existing store holds, once, as its rows' triggers will keep it from then on.
void RecountStoreUse(Database& db) { db.RunScript(kStoreUseRecount.Text()); }

}  // namespace

void PrepareStore(Database& db, DateTime first_cycle_start) {
  // With a write-ahead log a request costs no disk flush, which would stall the game's frame.
  db.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
  Transaction transaction(db);
  const int64_t version = db.First("PRAGMA user_version")->Int(0);
  if (version == 0) {
    db.RunScript(kTables);
    db.Run("INSERT INTO world VALUES (?, ?, ?, ?, ?)",
           {first_cycle_start.ToUnixSeconds(), kRankingDays, kContact, kNoticeTitle, kNotice});
    db.Run("INSERT INTO redeem_codes (code, name, reward) VALUES (?, ?, ?)",
           {kWelcomeCode, kWelcomeName, kWelcomeReward});
  }
  if (version < 2) db.RunScript(kLosses);
  if (version < 3) db.RunScript(kKeys);
  if (version < 4) db.RunScript(kBounds);
  if (version < 5) db.RunScript(kSenders);
  if (version < 6) {
    db.RunScript(kKeptSums);
    db.RunScript(kStoreUseTriggers.Text());
    RecountStoreUse(db);
  }
  if (version < 7) db.RunScript(kProgress);
  transaction.Commit();
}

}  // namespace yx::localcloud
