#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/model/sect/sect_types.h"

namespace yx {

struct PeriodDefine;
struct TreasureDefine;
struct ZhenFaDefine;

/// One disciple of a sect. The master is the disciple with `isMaster` set.
///
/// The monthly turn walks every disciple several times. What it reads therefore comes first, and a disciple starts a
/// cache line, so that each walk fetches one line a disciple instead of two or three; in a sect of thousands those
/// lines no longer fit the cache. The stored order is the one in `RECORD_FIELDS`, not this one.
class alignas(64) Friar {
 public:
  int64_t xw = 0;    ///< Cultivation.
  int idPeriod = 0;  ///< Realm row; call `UpdatePeriodDefine` after changing it.
  int speedPractice = 0;
  int chanceBreak = 0;         ///< Breakthrough chance in percent.
  int danyaoChanceBreak = 0;   ///< Chance from realm pills; counts on the last step of a major realm only.
  int hurtStatusLastTime = 0;  ///< Months of injury left.
  TypeTask taskType = TypeTask::Idle;
  bool isMaster = false;

 private:
  const PeriodDefine* periodDefine = nullptr;

 public:
  int id = 0;
  std::string headIcon;
  std::string name;
  int ageInit = 0;        ///< Age when recruited.
  int ageLimit = 0;       ///< Life span that the realm gives.
  int extraAgeLimit = 0;  ///< Life span added by pills.
  int idCleverRoot = 0;
  int64_t hp = 0;  ///< Fight value left in the current battle.
  int year = 0;    ///< Game year of joining.
  int layer = 0;   ///< Generation.
  std::vector<int> listTalent;
  SVec2List listTreasure;   ///< Equipment.
  bool isSelected = false;  ///< Means something only on the picking screen that set it.

  RECORD_FIELDS(id, headIcon, name, ageInit, idPeriod, ageLimit, extraAgeLimit, xw, chanceBreak, danyaoChanceBreak,
                speedPractice, idCleverRoot, hp, year, layer, listTalent, listTreasure, isMaster, taskType,
                hurtStatusLastTime, isSelected)

  /// Takes a disciple from the pool, with nothing left of an earlier life. The object goes back by itself, and only
  /// when nobody holds it any more, so a kept list never finds a newcomer in the place of someone who died.
  static FriarPtr Spawn();
  void Initilize();

  // Realm and cultivation.
  void UpdatePeriodDefine();
  /// Null when `idPeriod` names no row.
  const PeriodDefine* GetPeriodDefine() const { return periodDefine; }
  /// Moves to a realm and takes its life span and breakthrough chance.
  void EnterPeriod(int periodId);
  int64_t GetLimitUpXW() const;
  /// With `isLimit`, a gain is refused at the realm's cap, but one gain may pass it.
  void AddXW(int64_t addXW, bool isShowFloat, bool isLimit);
  int GetSpeedPractice() const;

  // Breakthroughs.
  int GetChanceBreak() const;
  void AddChanceBreak(int add);
  /// The row after this disciple's realm, or null at the last one.
  const PeriodDefine* GetNextPeriodDefine() const;
  /// What a successful breakthrough does. Nothing happens at the last realm.
  void AdvancePeriod();
  /// What a failed breakthrough does to one who survives it.
  void SufferFailedBreak();

  // Injury.
  DegreeOfFriar GetDegreeOfFriar() const;
  void UpdateHurtStatus();
  std::string GetHurtDesc() const;
  /// The injured do not work.
  bool IsWorkingOn(TypeTask task) const { return taskType == task && hurtStatusLastTime <= 0; }

  // Strength.
  int64_t GetFightValue(bool isIgnoreHurtStatus = false, const ZhenFaDefine* ZhenFaUse = nullptr) const;
  /// The strength of a rival's disciple: realm and cultivation alone.
  int64_t GetEmenyFightValue() const;

  // Age.
  int GetAgeLimit() const;
  int GetRealAge() const;
  int FastGetRealAge(int meipaiDataYear) const;
  int GetRemainingLife() const;

  void AddTalent(int talentId);
  void RemoveTalent(int talentId);

  // Pills and equipment.
  void UseItem(const TreasureDefine* kTreasureDefine, int num);
  void UsePill(const TreasureDefine* kTreasureDefine, int useNum);
  void UseTreasure(const TreasureDefine* kTreasureDefine, int useNum);
  int GetTreasureNum() const;
  int GetCanEquipTreasureNum() const;
  /// Moves carried pieces back to the player's store house.
  bool DismountEquip(const TreasureDefine* kTreasureDefine, int num);
  /// Drops single-use equipment, and equipment that has no row.
  void UseOnceEquip();
  /// Drops single-use equipment only.
  void RemoveMiBao();
};

}  // namespace yx
