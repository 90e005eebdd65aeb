/*
 * Builds the Chinese rich-text messages about sects and tower battles. The helpers in the unnamed
 * namespace each return a fragment, and the BabelTowerManager methods join the fragments into
 * whole messages, so the punctuation and line break at the end of a fragment decide what may
 * follow it. Tower names go through PlainText before they enter a message, while names and counts
 * from the game's side are wrapped in colour tags.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/format.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

constexpr std::string_view kDetailColor = "#489BCE";
constexpr std::string_view kOutcomeHeading = "              \u3000        战斗结果\n";

template <class T>
std::string Tint(std::string_view color, const T& value) {
  return Format("<color={0}>{1}</color>", color, value);
}

/// A sect's disciples by realm, and its force.
std::string MakeMenpaiFriarInfo(const web::MenPaiFixedData& sect, std::string_view color = StaticHelper::purpleColor) {
  std::string text = Format("修士共计{0}人，", Tint(color, sect.friarCount));
  // Each realm adds its own trailing comma, so the total can follow directly, and a sect without
  // realms still reads correctly.
  for (const web::RecordFriar& realm : sect.recordFriars) {
    text += Format("{0}修士{1}人，", Tint(color, StaticHelper::GetPeriodNameByType(realm.typePeriod)),
                   Tint(color, realm.count));
  }
  return text + "总武力" + Tint(color, StaticHelper::ToShowNumber(sect.totalFightValue));
}

std::string TreasureLine(const web::MenPaiFixedData& sect) {
  std::string text = Format("携带宝物共计{0}个", Tint(kDetailColor, sect.carryTreasureCount));
  for (const auto [rank, count] : sect.listTreasure) {
    text += Format("，{0}宝物{1}个", Tint(kDetailColor, StaticHelper::GetRankGoodsByType(static_cast<RankGoods>(rank))),
                   Tint(kDetailColor, count));
  }
  return text + "\n";
}

std::string TalismanLine(const std::string& name) {
  std::string text = "本命法宝为：";
  // A name equal to a table row is the game's own text and is coloured by that row's rank. Other
  // names go through PlainText, so a tag typed into one stays plain text.
  const auto row = std::ranges::find(Tables().Talisman, name, &TalismanDefine::Name);
  if (row == Tables().Talisman.end()) {
    text += PlainText(name);
  } else {
    StaticHelper::AddColorWithRank(row->Rank, text, name);
  }
  return text + "\n";
}

std::string TalentLine(const std::vector<int>& talents) {
  std::string names;
  for (const int id : talents) {
    const TalentDefine* talent = Tables().GetTalentByID(id);
    // Ids without a row are skipped, and a list of one id leaves the line with its heading alone.
    if (!talent || talents.size() < 2) continue;
    if (!names.empty()) names += "、";
    // The colour comes from the first row with this name, which may be another row than the one
    // the id names.
    const auto firstOfName = std::ranges::find(Tables().Talent, talent->Name, &TalentDefine::Name);
    StaticHelper::AddColorWithQuality(firstOfName->quality, names, talent->Name);
  }
  return "掌门天赋为：" + names + "\n";
}

// The sect pointer is dereferenced unchecked, so the caller must supply a side whose sect is set.
std::string TeamBlock(const BabelTowerManager::BattleSide& side, std::string_view afterTeam) {
  return Format("【{0}】队伍{1}\n{2}", PlainText(side.towerName), afterTeam, MakeMenpaiFriarInfo(side.sect->fixedData));
}

// Zero gives an empty string, so the clause disappears from the message. The wording carries the
// sign: -30 with the coin texts gives "，通天币减少: 30".
std::string Change(int amount, std::string_view gained, std::string_view lost) {
  return amount == 0 ? "" : Format("{0}{1}", amount > 0 ? gained : lost, std::abs(amount));
}

}  // namespace

std::optional<std::string> BabelTowerManager::GetBattleResultInfo(int index) {
  // std::ssize is signed, so a negative index is not converted to a huge unsigned one.
  // MakeBattleMsg turns the nullopt into an empty opening.
  if (index < 0 || index >= std::ssize(BattleResultMsgList)) return std::nullopt;
  return BattleResultMsgList[index];
}

std::string BabelTowerManager::MakeBattleMsg(MenpaiBattleResult result, int changeCoin, int changeTowerLvl) {
  return GetBattleResultInfo(static_cast<int>(result)).value_or("") +
         Change(changeCoin, "，通天币增加: ", "，通天币减少: ") +
         Change(changeTowerLvl, "，通天塔等级提升: ", "，通天塔等级降低: ");
}

std::string BabelTowerManager::MakeDetailMenpeiInfo(const web::MenPaiFixedData& fixedData) {
  // The sect summary ends without a full stop or line break, so both are added here; the three
  // lines after it end themselves.
  return MakeMenpaiFriarInfo(fixedData, kDetailColor) + "。\n" + TreasureLine(fixedData) +
         TalismanLine(fixedData.tailsName) + TalentLine(fixedData.listMasterTalent);
}

std::vector<std::string> BabelTowerManager::ShowMenpaiBattleResult(const BattleSide& attacker,
                                                                   const BattleSide& defender,
                                                                   const std::string& info) {
  const auto team = [](const BattleSide& side) {
    return TeamBlock(side, "，状态：" + StaticHelper::GetStateStr(side.oldState));
  };
  return {team(attacker), team(defender),
          Format("{0}【{1}】攻打【{2}】，{3}", kOutcomeHeading, PlainText(attacker.towerName),
                 PlainText(defender.towerName), info)};
}

std::vector<std::string> BabelTowerManager::MakeDefineResult(const BattleSide& attacker, const BattleSide& defender) {
  // Only the attacker's state is shown here; the defender's heading ends in a colon instead.
  return {TeamBlock(attacker, "，状态：" + StaticHelper::GetStateStr(attacker.oldState)), TeamBlock(defender, "："),
          std::string(kOutcomeHeading) + Format(Tuning().menpaiBattleDefineResult, PlainText(defender.towerName))};
}

}  // namespace yx
