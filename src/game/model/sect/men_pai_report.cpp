/*
 * Gathers a month's stones, pills and breakthroughs and turns them into one coloured text. The Add
 * methods merge gains into lists; GetMonthBroadCast then has the Report methods append to the
 * shared monthStringBuilder, stones first, then pills, then breakthroughs. Reporting appends and
 * leaves the month's lists filled, so ResetMonthBroadCast has to run before the next month is
 * gathered, or old news is told again.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "game/model/main_screen.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

/// Beyond this many entries, pills and breakthroughs are summed up rather than listed.
constexpr size_t kMostListed = 10;

std::string Amount(std::string_view word, int64_t count) {
  return Format("<color={0}>{1}</color><color={2}>x{3}</color>,", MenPai::colorZi, word, MenPai::colorNum, count);
}

}  // namespace

// Leaves out listPillInfo and listBreakSuccFriar, which ReportPills and ReportBreakSummary empty
// themselves before each tally.
void MenPai::ResetMonthBroadCast() {
  monthStringBuilder.clear();
  listMonthAddPill.clear();
  listFriarInfoBreak.clear();
  stoneIn = stoneOut = 0;
}

// Merges by pill id, so the list's size is the number of different pills, which ReportPills
// compares with kMostListed. Gains of 3 and 4 of one id become a single entry of 7.
void MenPai::AddBroadPill(Vec2 addPill) {
  const auto same = std::ranges::find(listMonthAddPill, addPill.X, &Vec2::X);
  if (same == listMonthAddPill.end()) return listMonthAddPill.push_back(addPill);
  same->Y = SaturatingAdd32(same->Y, addPill.Y);
}

void MenPai::AddRankPillInfo(PillInfo pillInfo) {
  const auto same = std::ranges::find(listPillInfo, pillInfo.rankGoods, &PillInfo::rankGoods);
  if (same == listPillInfo.end()) return listPillInfo.push_back(pillInfo);
  same->count = SaturatingAdd32(same->count, pillInfo.count);
}

// The count passed in matters only for a realm's first entry; later ones add one each, so three
// disciples passed with 1 give 1, 2, 3.
void MenPai::AddFriarPeriod(BreakSuccFriar breakSuccFriar) {
  const auto same = std::ranges::find(listBreakSuccFriar, breakSuccFriar.typePeriod, &BreakSuccFriar::typePeriod);
  if (same == listBreakSuccFriar.end()) return listBreakSuccFriar.push_back(breakSuccFriar);
  ++same->count;
}

std::string MenPai::GetMonthBroadCast(bool isHavePlot) {
  monthStringBuilder += "本月" + NameGuild;
  // Marks the length after the heading: if the builder has not grown once stones and pills are
  // done, and there are no breakthroughs, the month was uneventful.
  const size_t opening = monthStringBuilder.size();
  ReportStones();
  ReportPills();
  if (listFriarInfoBreak.size() > kMostListed) {
    ReportBreakSummary();
  } else if (!listFriarInfoBreak.empty()) {
    ReportEachBreak();
  } else if (monthStringBuilder.size() == opening) {
    if (isHavePlot) {
      monthStringBuilder.clear();
    } else {
      const int gain = GetMasterIncreaseXW();
      monthStringBuilder += gain < 1 ? "无事发生。" : Format("无事发生，掌门修为增加{0}。", gain);
    }
  }
  return StaticHelper::DeleteComma(monthStringBuilder);
}

void MenPai::ReportStones() {
  if (stoneIn > 0) monthStringBuilder += "收入" + Amount("灵石", stoneIn);
  if (stoneOut > 0) monthStringBuilder += "支出" + Amount("灵石", stoneOut);
}

void MenPai::ReportPills() {
  if (listMonthAddPill.empty()) return;
  monthStringBuilder += "获得";
  listPillInfo.clear();
  for (const auto [id, count] : listMonthAddPill) {
    const TreasureDefine* pill = Tables().GetTreasureByID(id);
    if (!pill) continue;
    // Ten different ids are named one by one; eleven are tallied by rank in listPillInfo, which
    // otherwise stays empty, so the loop below does nothing. Ids without a table row still count
    // towards the size.
    if (listMonthAddPill.size() > kMostListed) {
      AddRankPillInfo({pill->rank, count});
    } else {
      monthStringBuilder += Amount(pill->Name, count);
      IMainScreen::ShowFloat(pill->Name, count);
    }
  }
  for (const auto [rank, count] : listPillInfo) {
    const bool hasWord = rank >= RankGoods::One && rank <= RankGoods::Five;
    const std::string word = StaticHelper::GetRankGoodsByType(hasWord ? rank : RankGoods::One) + "丹药";
    if (hasWord) monthStringBuilder += Amount(word, count);
    IMainScreen::ShowFloat(word, count);
  }
}

void MenPai::ReportEachBreak() {
  for (const FriarInfoBreak& entry : listFriarInfoBreak) {
    const std::string who = Format("弟子<color={0}>{1}</color>", colorZi, entry.name);
    if (entry.state == StateBreak::Dead) {
      monthStringBuilder += who + "突破失败，不幸身陨,";
    } else if (entry.state == StateBreak::Fail) {
      monthStringBuilder +=
          who + Format("突破失败，突破成功率<color={0}>+{1}%</color>,", colorNum, entry.addChanceBreak);
    } else if (const PeriodDefine* realm = Tables().GetPeriodByID(entry.idPeriod);
               realm && entry.state == StateBreak::Succ) {
      monthStringBuilder += who + Format("成功突破<color={0}>{1}</color>,", colorZi, realm->Name);
    }
  }
}

void MenPai::ReportBreakSummary() {
  const auto countOf = [this](StateBreak state) {
    return std::ranges::count(listFriarInfoBreak, state, &FriarInfoBreak::state);
  };
  const auto tell = [this](int64_t count, std::string_view what) {
    if (count > 0) monthStringBuilder += Format("<color={0}>{1}</color>弟子{2}", colorNum, count, what);
  };
  tell(countOf(StateBreak::Dead), "突破失败,不幸身陨,");
  tell(countOf(StateBreak::Fail), "突破失败,");
  // Major steps are tallied per realm and told in the order in which the realms first appear among
  // the entries.
  listBreakSuccFriar.clear();
  for (const FriarInfoBreak& entry : listFriarInfoBreak) {
    if (entry.state != StateBreak::BigSucc) continue;
    if (const PeriodDefine* realm = Tables().GetPeriodByID(entry.idPeriod)) AddFriarPeriod({realm->typePeriod, 1});
  }
  for (const auto [realm, count] : listBreakSuccFriar) {
    if (realm < TypePeriod::Zhuji || realm > TypePeriod::Huashen) continue;
    tell(count, "突破至" + StaticHelper::GetPeriodNameByType(realm) + ",");
  }
  // Comes last because its text closes with a full stop, while the parts before it end in commas.
  tell(countOf(StateBreak::Succ), "小境界提升。");
}

}  // namespace yx
