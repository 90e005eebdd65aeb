#pragma once

#include "framework/core/singleton.h"

namespace yx {

struct TalismanDefine;
struct TreasureDefine;

/// The rules of the master's talisman. Its state lives in the sect.
class TalismanManager : public MonoSingleton<TalismanManager> {
 public:
  /// Forgets the cached row; call it whenever the sect's `talisManID` changes.
  void Init() { _curTalismanDefine = nullptr; }
  const TalismanDefine* curTalismanDefine();
  /// The item row that carries the talisman's effects, or null.
  const TreasureDefine* GetCurTreasureDefine();

 private:
  const TalismanDefine* _curTalismanDefine = nullptr;
};

}  // namespace yx
