#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "localcloud/database.h"

namespace yx::localcloud {

/// What one player, or what one network address sent, takes of the store.
struct Holding {
  std::string name;  ///< The player's id, or the address; empty for the game's own backend or for nobody's.
  int64_t bytes = 0;
  std::string tower;  ///< The name of the player's tower, when he has one.
};

/// What the store holds, as its host sees it: the largest holders first.
struct Holdings {
  int64_t in_all = 0;
  std::vector<Holding> players;
  std::vector<Holding> addresses;
};

Holdings ReadHoldings(Database& db);

/// Removes everything of a player's game from the store, in one transaction: the player, the accounts that share his
/// key or his device, their saves and files, his tower and what it holds, his ranking entries and the attacks that
/// he made or suffered. The store's sums follow. Returns the bytes let go, or nothing when the store knows no player
/// or account of that id.
std::optional<int64_t> RemovePlayer(Database& db, int64_t id);

}  // namespace yx::localcloud
