#pragma once

#include <cstdint>

namespace yx::localcloud {

/// Bounds on what callers keep in the store, so that no one player, nor one caller, can fill it.
struct FileLimits {
  int64_t files_per_account = 8;                  ///< Uploaded files that one account may keep.
  int64_t bytes_per_account = int64_t{32} << 20;  ///< What they may hold together.
  /// What the store may hold: all files, saves included, and the rows that players make (towers, sects, attacks,
  /// views and ranking entries).
  int64_t bytes_in_all = int64_t{1} << 30;
  /// The part of `bytes_in_all` that only the saves of players who have saved before, and newcomers' first towers and
  /// saves, may take, so that strangers who fill the rest leave them room; at most a sixteenth of the store.
  int64_t bytes_for_saves = int64_t{64} << 20;
  /// What a newcomer's first tower and first save may take of the room that the store keeps for saves, and what the
  /// newcomers of one network address may take of it together, once strangers have filled the rest: a tower with its
  /// first sect and a save of the game's size, so that a store full of made-up players still lets a new player in.
  /// The room kept for saves holds many such shares, and one machine, however many players it makes, takes one.
  int64_t bytes_for_newcomer = int64_t{256} << 10;
  /// What the files and rows that callers from one network address sent may hold together, so that one machine,
  /// whatever players it makes, leaves the store to the others; an eighth of `bytes_in_all` when negative. The game's
  /// own backend, which has no address, is not bounded.
  int64_t bytes_per_address = -1;
  /// The accounts and players that callers from one network address may make in an hour. A game's first start makes
  /// one of each. The game's own backend, which has no address, is not bounded.
  int64_t new_accounts_per_hour = 20;

  int64_t AddressRoom() const { return bytes_per_address >= 0 ? bytes_per_address : bytes_in_all / 8; }
};

}  // namespace yx::localcloud
