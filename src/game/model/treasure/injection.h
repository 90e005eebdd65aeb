#pragma once

#include <cstdint>
#include <vector>

#include "game/config/config_enums.h"
#include "game/config/value_records.h"
#include "game/model/sect/sect_types.h"

namespace yx {

/// The equipment that the talisman or the formation asks for, and what it has been fed so far. A piece leaves the store
/// house as it goes in. Each refusal shows its toast and changes nothing.
struct Injection {
  std::vector<Vec2>& injected;  ///< (item id, count): a list of the sect.
  RankGoods rank;
  int needed;
  const char* fullToast;

  int Count() const;
  bool IsFull() const { return Count() >= needed; }
  /// Whether another piece fits.
  bool CheckRoom() const;
  /// Whether it is full and the sect has that many stones.
  bool CheckReady(int64_t costStone) const;
  /// Takes the stack's rank for granted.
  bool Inject(const SVec2Ptr& entry, int num) const;
  /// Injects from the store until it is full or the rank runs out. False when nothing went in.
  bool Fill() const;
};

}  // namespace yx
