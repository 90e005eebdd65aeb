/*
 * Reports how much of the store is in use, in all, by player and by network address, and erases a
 * player together with the accounts of the same game. Both functions read the sums in `store_use`,
 * where scope 0 is the total, 1 an address and 2 a player. A removal gathers the ids in a
 * temporary table, deletes by it and measures what was freed, all in one transaction.
 */
#include "localcloud/holdings.h"

namespace yx::localcloud {

Holdings ReadHoldings(Database& db) {
  Holdings holdings;
  // A sum without grouping gives one row even for an empty table, so `First` has an answer, and
  // `coalesce` turns its NULL into the integer that `Int` needs.
  holdings.in_all = db.First("SELECT coalesce(sum(bytes), 0) FROM store_use WHERE scope = 0")->Int(0);
  for (const Row& row :
       db.All("SELECT name, bytes, coalesce((SELECT name FROM towers WHERE user_id = store_use.name), '') "
              "FROM store_use WHERE scope = 2 AND bytes <> 0 ORDER BY bytes DESC, name")) {
    holdings.players.push_back({row.Text(0), row.Int(1), row.Text(2)});
  }
  for (const Row& row :
       db.All("SELECT name, bytes FROM store_use WHERE scope = 1 AND bytes <> 0 ORDER BY bytes DESC, name")) {
    holdings.addresses.push_back({row.Text(0), row.Int(1), ""});
  }
  return holdings;
}

std::optional<int64_t> RemovePlayer(Database& db, int64_t id) {
  Transaction transaction(db);
  const int64_t before = db.First("SELECT coalesce(sum(bytes), 0) FROM store_use WHERE scope = 0")->Int(0);
  // One game's player and accounts share its key, and its visitor account is named after its device.
  db.RunScript("CREATE TEMP TABLE IF NOT EXISTS removed (id INTEGER PRIMARY KEY); DELETE FROM temp.removed;");
  // `game` holds the devices and keys found under the id, and players and accounts that share one
  // of them join it: if player 7 and account 9 have the same key, either id removes both. Empty
  // devices and keys are skipped, or all players without a key would count as one game.
  db.Run(
      "WITH game (device, key) AS ("
      "SELECT device_id, key_hash FROM players WHERE id = ?1 UNION "
      "SELECT auth_id, key_hash FROM accounts WHERE id = ?1 AND auth_source = 0 UNION "
      "SELECT '', key_hash FROM accounts WHERE id = ?1) "
      "INSERT OR IGNORE INTO temp.removed "
      "SELECT ?1 WHERE EXISTS (SELECT 1 FROM game) UNION "
      "SELECT id FROM players WHERE (device_id IN (SELECT device FROM game WHERE device <> '')) OR "
      "(key_hash IN (SELECT key FROM game WHERE key <> '')) UNION "
      "SELECT id FROM accounts WHERE (auth_source = 0 AND auth_id IN (SELECT device FROM game WHERE device <> '')) OR "
      "(key_hash IN (SELECT key FROM game WHERE key <> ''))",
      {id});
  // An unknown id returns without a commit, so the transaction rolls back. Nothing is returned
  // then, as 0 would mean a known player whose removal freed no bytes.
  if (db.First("SELECT count(*) FROM temp.removed")->Int(0) == 0) return std::nullopt;
  // Files go first, since finding them needs the rows of `saves` and `players` that are deleted
  // next. The tower and ranking tables hold ids as text, hence the casts.
  db.RunScript(R"sql(
    -- An archive that another device has taken over is his now.
    DELETE FROM files WHERE (owner IN (SELECT id FROM temp.removed)
        OR id IN (SELECT file_id FROM saves WHERE user_id IN (SELECT id FROM temp.removed))
        OR id IN (SELECT archive_id FROM players WHERE id IN (SELECT id FROM temp.removed)))
      AND id NOT IN (SELECT archive_id FROM players WHERE id NOT IN (SELECT id FROM temp.removed));
    DELETE FROM saves WHERE user_id IN (SELECT id FROM temp.removed);
    DELETE FROM redemptions WHERE user_id IN (SELECT id FROM temp.removed);
    DELETE FROM players WHERE id IN (SELECT id FROM temp.removed);
    DELETE FROM accounts WHERE id IN (SELECT id FROM temp.removed);
    DELETE FROM towers WHERE user_id IN (SELECT CAST(id AS TEXT) FROM temp.removed);
    DELETE FROM tower_sects WHERE user_id IN (SELECT CAST(id AS TEXT) FROM temp.removed);
    DELETE FROM tower_attacks WHERE user_id IN (SELECT CAST(id AS TEXT) FROM temp.removed)
      OR attacker IN (SELECT CAST(id AS TEXT) FROM temp.removed);
    DELETE FROM tower_views WHERE viewer IN (SELECT CAST(id AS TEXT) FROM temp.removed)
      OR user_id IN (SELECT CAST(id AS TEXT) FROM temp.removed);
    DELETE FROM tower_losses WHERE user_id IN (SELECT CAST(id AS TEXT) FROM temp.removed);
    DELETE FROM tower_struck WHERE user_id IN (SELECT CAST(id AS TEXT) FROM temp.removed);
    DELETE FROM report_power WHERE user_id IN (SELECT CAST(id AS TEXT) FROM temp.removed);
    DELETE FROM rankings WHERE user_id IN (SELECT CAST(id AS TEXT) FROM temp.removed);
    DELETE FROM temp.removed;
  )sql");
  // Read before the commit, so that the difference is this removal's alone: 900 before and 650
  // after return 250.
  const int64_t after = db.First("SELECT coalesce(sum(bytes), 0) FROM store_use WHERE scope = 0")->Int(0);
  transaction.Commit();
  return before - after;
}

}  // namespace yx::localcloud
