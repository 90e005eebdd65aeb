#pragma once

#include <vector>

#include "game/config/config_enums.h"
#include "game/config/value_records.h"
#include "game/model/sect/sect_types.h"

namespace yx {

/// The equipment that is moved from the store house towards one purpose. Every refusal is a toast.
struct TreasureOffering {
  std::vector<Vec2>& injected;  ///< (item id, count)
  RankGoods rank;
  int needed;
  const char* fullText;  ///< Said when nothing more is needed.

  static int Count(const std::vector<Vec2>& injected);
  /// It takes the entry's rank for granted.
  bool Inject(SVec2Ptr entry, int num) const;
  /// Takes as much as is needed and in store. False when it took nothing.
  bool InjectAll() const;
};

}  // namespace yx
