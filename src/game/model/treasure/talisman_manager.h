#pragma once

#include "framework/core/singleton.h"
#include "game/model/treasure/injection.h"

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

  // The rest needs a current row. Each refusal shows its toast and changes nothing.
  Injection CurrentInjection();
  bool InjectTreatureToListForUI(const SVec2Ptr& entry) { return InjectTreatureToList(entry, 1); }
  bool InjectTreatureToList(const SVec2Ptr& entry, int num) { return CurrentInjection().Inject(entry, num); }
  bool InjectTreatureOneKey() { return CurrentInjection().Fill(); }
  int GetInjectEquipCount() { return CurrentInjection().Count(); }

  bool IsMaxLvl();
  /// True when a try took place, which spends the pieces and the stones whether it succeeded or not.
  bool UpQuality(bool& isSuc);

  bool HasRecastTarget();
  /// False when there is nothing to recast it into. The injected pieces stay.
  bool Recast();
  int GetRecastTimes();
  bool IsCanRecast();

 private:
  void Become(int talismanId);

  const TalismanDefine* _curTalismanDefine = nullptr;
};

}  // namespace yx
