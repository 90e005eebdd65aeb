/*
 * Settles a sect battle by comparing two totals, then pays out loot, deaths and injuries.
 * HandleZhenFaBattle builds a Squad, which sets each member's hp from its fighting strength and
 * sums it, and the sum against the enemy's scaled strength picks one of three branches. Squad
 * copies the list but not the disciples, so changes to hp, injury time and task show on the sect's
 * own people. BattleInfo gathers the outcome, which also goes to the analytics listener if one is
 * set.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/model/helper/battle_analytics.h"
#include "game/model/helper/debug_log.h"
#include "game/model/main_screen.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

using BattleInfo = StaticHelper::BattleInfo;
using BattleResult = StaticHelper::BattleResult;
using eTypeBattle = StaticHelper::eTypeBattle;

// Three enemy disciples deal 30 blows, however strong they are; their strength sets only the size
// of each blow.
constexpr int kBlowsPerEnemy = 10;
constexpr double kUnhurtShare = 0.8;  ///< Of a disciple's full strength, left after the battle.
constexpr double kLightInjuryShare = 0.5;

/// The player's side of one battle. It works on a copy of the squad, which may be the sect's own roster.
class Squad {
 public:
  Squad(const FriarList& members, const ZhenFaDefine* formation) : members_(members) {
    const bool protects = formation && formation->Type == ZhenFaType::FriarProtected;
    const bool strengthens = formation && formation->Type == ZhenFaType::FightValueUp;
    // A formation acts in one way only: a protecting one gives a number of rescues and leaves
    // strength alone, a strengthening one raises strength and rescues nobody.
    protections_ = protects ? formation->Value : 0;
    for (const FriarPtr& member : members_) {
      member->hp = member->GetFightValue(false, strengthens ? formation : nullptr);
      strength_ = SaturatingAdd(strength_, member->hp);
    }
  }

  // The strength at the start. Blows lower hp but not this sum, so the figure reported after the
  // battle is still the one that decided it.
  int64_t Strength() const { return strength_; }
  const FriarList& Members() const { return members_; }

  /// Everyone dies whom the formation cannot save; it saves the master first.
  void Lose(BattleInfo& info) {
    info.result = BattleResult::Fail;
    FriarList dead;
    // With two protections and a squad of five including the master, one goes to the master, one
    // to the first other member in list order, and three die. Without a master in the squad the
    // result stays Fail, even if some members are saved.
    if (const auto master = std::ranges::find(members_, true, &Friar::isMaster); master != members_.end()) {
      info.result = SpendProtection() ? BattleResult::FailButHasZhenFa : BattleResult::MasterDead;
      if (info.result == BattleResult::MasterDead) info.nameMaster = (*master)->name;
    }
    for (const FriarPtr& member : members_) {
      // The master's protection was spent above, so the master is judged by the result here and
      // not charged twice.
      const bool isSaved = member->isMaster ? info.result == BattleResult::FailButHasZhenFa : SpendProtection();
      if (!isSaved) dead.push_back(member);
    }
    Sect().RemoveFriars(dead);
  }

  void TakeBlows(int64_t damage, int64_t blows, BattleInfo& info) {
    // An enemy without disciples deals no blows, and the division below would be by zero.
    if (blows == 0) return;
    // The damage is split evenly: 600 over 30 blows is 20 each. Every blow then draws its own
    // target, so one member may be hit many times.
    const int64_t blow = Saturate<int64_t>(static_cast<float>(damage) / static_cast<float>(blows));
    FriarList dead;
    for (int64_t i = 0; i < blows && !members_.empty(); ++i) {
      const auto target = DrawTarget(blow);
      (*target)->hp -= blow;
      // A rescued member stays in the squad with hp at or below zero, so another hit on the same
      // member costs another protection.
      if ((*target)->hp > 0 || SpendProtection()) continue;
      dead.push_back(*target);
      // Erasing ends the iterator's life, so the member is saved to the dead list first. Later
      // draws then fall on the living only.
      members_.erase(target);
    }
    info.countDead = static_cast<int>(dead.size());
    Sect().RemoveFriars(dead);
  }

  // Call this after TakeBlows, as it grades what hp is left. With a full strength of 1000, 800 and
  // up is unhurt, 500 to 799 is light and anything lower is heavy.
  void CountInjuries(eTypeBattle type, BattleInfo& info) {
    for (const FriarPtr& member : members_) {
      const auto full = static_cast<double>(member->GetFightValue(true));
      const auto left = static_cast<double>(member->hp);
      if (left >= full * kUnhurtShare) continue;
      if (left >= full * kLightInjuryShare) {
        member->hurtStatusLastTime = Tuning().hurtLightLastTime;
        ++info.countHurtLight;
      } else {
        // A member who was already badly hurt keeps the present recovery time but still counts in
        // the report.
        const bool wasHeavy = member->GetDegreeOfFriar() == DegreeOfFriar::Weight;
        if (!wasHeavy) member->hurtStatusLastTime = Tuning().hurtWeightLastTime;
        ++info.countHurtWeight;
      }
      if (type == eTypeBattle::Explore) member->taskType = TypeTask::Idle;
    }
  }

 private:
  bool SpendProtection() {
    if (protections_ <= 0) return false;
    --protections_;
    return true;
  }

  /// The master never takes a killing blow while anyone else is left.
  FriarList::iterator DrawTarget(int64_t blow) {
    size_t target = Random::Shared().Index(members_.size());
    if (members_.size() >= 2 && members_[target]->isMaster && members_[target]->hp - blow < 1) {
      // The offset runs from 1 to size - 1, so it can never land on the master again. With four
      // members and the master at 2, the choices are 3, 0 and 1.
      target = (target + 1 + Random::Shared().Index(members_.size() - 1)) % members_.size();
    }
    return members_.begin() + static_cast<std::ptrdiff_t>(target);
  }

  FriarList members_;
  int64_t strength_ = 0;
  int64_t protections_ = 0;
};

const char* ResultText(BattleResult result) {
  switch (result) {
    case BattleResult::NoHurtWin:
      return "无伤胜利";
    case BattleResult::NormalWin:
      return "胜利";
    case BattleResult::MasterDead:
      return "掌门死亡";
    case BattleResult::Fail:
    case BattleResult::FailButHasZhenFa:
      return "失败";
    default:
      return "";
  }
}

std::string EnemyName(eTypeBattle type, int id) {
  if (type == eTypeBattle::Explore) {
    const ExploreDefine* site = Tables().GetExploreByID(id);
    return site ? site->Name : "";
  }
  // Finds only sects of the map last loaded by MakeMapXianMenData.
  const XianMenDefine* rival = StaticHelper::GetXianMenByID(id);
  return rival ? rival->Name : "";
}

void PostBattle(eTypeBattle type, int enemyId, int64_t own, int64_t enemy, BattleResult result) {
  if (!StaticHelper::battleAnalytics) return;
  const char* reason = type == eTypeBattle::MapAttack ? "攻打" : type == eTypeBattle::MapRob ? "劫掠" : "探险";
  StaticHelper::battleAnalytics->PostBattleEvent(reason, EnemyName(type, enemyId), own, enemy, ResultText(result));
}

}  // namespace

BattleInfo StaticHelper::HandleBattle(eTypeBattle eType, const MenPai& fightMeiPai, float factor,
                                      const std::vector<Vec3>& robGet, FriarList& friarList,
                                      std::vector<Vec2>& listDrop) {
  return HandleZhenFaBattle(nullptr, eType, fightMeiPai, factor, robGet, friarList, listDrop);
}

BattleInfo StaticHelper::HandleZhenFaBattle(const ZhenFaDefine* zhenfa, eTypeBattle eType, const MenPai& fightMeiPai,
                                            float factor, const std::vector<Vec3>& robGet, FriarList& friarList,
                                            std::vector<Vec2>& listDrop) {
  const int64_t enemy = Saturate<int64_t>(static_cast<float>(fightMeiPai.totalfightValue) * factor);
  Squad squad(friarList, zhenfa);
  // Rolled before the outcome is known, so listDrop is filled after a defeat too; only the two
  // winning branches add it to the sect.
  listDrop = MakeDropList(robGet);
  DebugLine("我方总战力：{0}，敌方总战力：{1}", squad.Strength(), enemy);

  BattleInfo info;
  // The tuning value is a plain multiple of the enemy's strength. If it were 2 and the enemy had
  // 1000, a squad of 2000 would win unhurt, 1000 to 1999 would win with losses, and less would
  // lose.
  if (squad.Strength() >= SaturatingMultiply(enemy, Tuning().pecentNoHurtRadio)) {
    info.result = BattleResult::NoHurtWin;
    Sect().AddTreasure(listDrop, /*isShowFloat=*/false);
  } else if (squad.Strength() < enemy) {
    squad.Lose(info);
  } else {
    info.result = BattleResult::NormalWin;
    Sect().AddTreasure(listDrop, /*isShowFloat=*/false);
    // The tuning value is in percent: 30 against an enemy of 2000 gives 60000 here and 600 damage
    // after the division.
    const auto hundredths = static_cast<float>(SaturatingMultiply(enemy, Tuning().percentWinBeHurt));
    const int64_t damage = Saturate<int64_t>(hundredths / 100);
    DebugLine("我方实际受伤：{0}", damage);
    squad.TakeBlows(damage, kBlowsPerEnemy * std::ssize(fightMeiPai.listFriar), info);
    squad.CountInjuries(eType, info);
    // Hands the survivors back to the caller; the other two branches do not assign the list.
    friarList = squad.Members();
  }
  if (info.result != BattleResult::Fail) {
    // After a normal win the dead have already left Members(), so this reaches survivors only.
    for (const FriarPtr& member : squad.Members()) member->UseOnceEquip();
  }
  PostBattle(eType, fightMeiPai.idMenPai, squad.Strength(), enemy, info.result);
  return info;
}

std::vector<Vec2> StaticHelper::MakeDropList(const std::vector<Vec3>& robGet) {
  std::vector<Vec2> drops;
  // Each row is rolled on its own, so one battle may yield several items or none, and a repeated
  // item stays as separate entries.
  for (const auto [id, count, chance] : robGet) {
    if (Random::Shared().Between(0, 100) <= chance) drops.push_back({id, count});
  }
  return drops;
}

// Besides building the text, this shows a float for each known item. The battle adds its loot with
// floats off, so they appear when the description is made.
std::string StaticHelper::GetDropTreasureDesc(const std::vector<Vec2>& listDrop) {
  std::string items;
  for (const auto [id, count] : listDrop) {
    const TreasureDefine* row = Tables().GetTreasureByID(id);
    if (!row) continue;
    items +=
        Format("<color={0}>{1}</color><color={2}>x{3}</color>，", MenPai::colorZi, row->Name, MenPai::colorNum, count);
    IMainScreen::ShowFloat(row->Name, count);
  }
  return items.empty() ? "" : "<color=#383838>获得宝物</color>" + DeleteComma(items);
}

}  // namespace yx
