/*
 * Tracks the revenges open to the player, works out how injured sects heal with time, and copies
 * tower values between the working copy and the confirmed one. Health is reckoned as a severity
 * from 0 to 3, and `Severity` and `StateOf` convert it from and to the protocol's enum. Nothing
 * heals by itself: a state is current only after `UpdateStateByTime`, which measures elapsed time
 * through `StartTime`. A hit restarts that time, so healing already due must be applied before the
 * hit or it is lost.
 */
#include "game/model/tower/babel_tower_data.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

using web::stateMenpai;

constexpr int kSecondsPerMinute = 60;

/// 0 for a fit sect up to 3 for a dying one. A state that the protocol does not know counts as fit.
int Severity(stateMenpai state) {
  if (state < stateMenpai::fit || state > stateMenpai::frequentDeath) return 0;
  return static_cast<int>(state) - static_cast<int>(stateMenpai::fit);
}

// Does not check its argument, so callers must keep the severity within 0 to 3.
stateMenpai StateOf(int severity) { return static_cast<stateMenpai>(static_cast<int>(stateMenpai::fit) + severity); }

}  // namespace

AttackRevengeRecord* BabelTowerDataLocal::GetAttackRevengeRecord(int64_t index) {
  const auto found = std::ranges::find(attackRevengeRecordList, index, &AttackRevengeRecord::index);
  return found == attackRevengeRecordList.end() ? nullptr : &*found;
}

AttackRevengeRecord BabelTowerDataLocal::CreateAttackRevengeRecord(int64_t index) { return {index, 1, 0}; }

void BabelTowerDataLocal::UpdateAttackRevengeRecord(int64_t index, int addTimes) {
  // An index without a record is ignored. The count stops at 0: with 1 left, adding -3 gives 0.
  if (AttackRevengeRecord* record = GetAttackRevengeRecord(index)) {
    record->times = std::max(SaturatingAdd32(record->times, addTimes), 0);
  }
}

void BabelTowerDataLocal::InitAttackRevengeRecordList(const std::vector<web::AttackInfo>& attackInfoList,
                                                      bool& isHaveNewAttack) {
  isHaveNewAttack = false;
  if (attackInfoList.empty()) return;
  // Only records of unlisted attacks go; the others keep the count of revenges they have left.
  std::erase_if(attackRevengeRecordList, [&](const AttackRevengeRecord& record) {
    return std::ranges::find(attackInfoList, record.index, &web::AttackInfo::index) == attackInfoList.end();
  });
  for (const web::AttackInfo& attack : attackInfoList) {
    // An index listed twice still gets one record, because the second pass finds the one just
    // added.
    if (GetAttackRevengeRecord(attack.index)) continue;
    attackRevengeRecordList.push_back(CreateAttackRevengeRecord(attack.index));
    isHaveNewAttack = true;
  }
}

int StartTime::Since(int stored, int now) {
  // With a stored start of 1000 and a clock at 400, this notes 400 and returns it. At 460 it still
  // returns 400, so 60 seconds have passed, not -540. Another stored value ahead of the clock
  // replaces the note.
  if (stored > now && !(isAhead_ && aheadStored_ == stored)) {
    aheadStored_ = stored;
    seenAt_ = now;
    isAhead_ = true;
  }
  // Once the clock has caught up with it, the start still counts from when it was first seen, or the countdown would
  // jump back up to where the clock went back from.
  return isAhead_ && aheadStored_ == stored ? seenAt_ : stored;
}

int MenPaiSoarData::GetPassMinute() {
  const int now = StaticHelper::GetServerTime();
  return static_cast<int>((int64_t{now} - hitTime.Since(lastAttackedTime, now)) / kSecondsPerMinute);
}

int MenPaiSoarData::UpdateStateByTime() {
  constexpr int kStep = StaticHelper::recoverTimeMinute;
  const int severity = Severity(state);
  const int minutes = GetPassMinute();
  // With a step of 360 minutes, severity 3 and 800 minutes passed, 2 states heal and severity 1
  // remains. The start moves on by 720 minutes, so 80 still count towards the next state, and the
  // result is 3 * 360 - 800 = 280.
  const int healed = std::clamp(minutes / kStep, 0, severity);
  state = StateOf(severity - healed);
  // Time that has healed a state is spent, or every later call would heal with it again.
  if (healed > 0) {
    lastAttackedTime =
        hitTime.Since(lastAttackedTime, StaticHelper::GetServerTime()) + healed * kStep * kSecondsPerMinute;
  }
  return severity == 0 ? 0 : severity * kStep - minutes;
}

void MenPaiSoarData::UpdateState(stateMenpai newState) {
  if (isRobet) return;
  // The worse of the two states wins, but even a milder hit restarts the healing time and marks
  // the sect for upload.
  state = StateOf(std::max(Severity(state), Severity(newState)));
  lastAttackedTime = StaticHelper::GetServerTime();
  isUpdateState = true;
}

void MenPaiSoarData::UpdateStateOverlay(stateMenpai newState) {
  const int before = Severity(state);
  const int hit = Severity(newState);
  // A light hit on a badly injured sect (1 on 2) gives 3, while a bad hit on a lightly injured one
  // (2 on 1) simply gives 2. The worst state is left out because one more would leave the enum.
  const bool pilesUp = hit > 0 && hit <= before && state != stateMenpai::frequentDeath;
  UpdateState(pilesUp ? StateOf(before + 1) : newState);
}

std::string MenPaiSoarData::GetStateStr() const { return StaticHelper::GetStateStr(static_cast<int>(state)); }

int64_t MenPaiSoarData::GetTotalFightValueByStatus() const {
  const std::vector<float>& factors = Tuning().towerBattleFactors;
  const int position = Severity(state);
  // The factors are indexed by severity, and a state without one keeps the full value.
  if (position >= std::ssize(factors)) return fixedData.totalFightValue;
  return Saturate<int64_t>(static_cast<double>(fixedData.totalFightValue) * static_cast<double>(factors[position]));
}

void BabelTowerData::SafeTowerDataSyncToTowerData() {
  if (safeTowerData) towerData = static_cast<const web::TowerData&>(*safeTowerData);
}

void BabelTowerData::SetSafeTowerDataByTowerData(const std::optional<web::TowerData>& source) {
  // An empty source leaves the working copy as it was.
  if (source) safeTowerData = SafeTowerData{*source};
}

}  // namespace yx
