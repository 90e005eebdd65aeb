/*
 * Answers questions about the map's sects: who rules a place, how strong it is, whether it can be
 * robbed or spied on, and what its conquest yields. Lookups go through the player's data and the
 * tables, while spy results, robberies and conquests are read from the player's own sect.
 * SpyMenpai is the one function here that changes that sect, and its success is what later lets
 * GetMenpaiTotalFightValue reveal a number. The text builders share ListRealms, which leaves a
 * trailing comma for its callers to keep or cut.
 */
#include "game/activities/world_map/rivals.h"

#include <algorithm>
#include <ranges>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

// A vein with this ID is left out of both the list and the totals.
constexpr int kUnlistedVein = 1000;
constexpr int kRobberyRecoveryMonths = 120;
constexpr int kYearsPerBeast = 50;
// Percent, indexed by how many realms the guard stands above the spy; the last entry also serves
// wider gaps.
constexpr std::array kSpyChanceByRealmGap = {100, 85, 10, 2};

// Merges heads into the realm's entry or appends a new one, which keeps first-occurrence order.
// The sum stops at the limit instead of overflowing, and an unknown period is skipped.
void AddHeads(RealmCounts& counts, const PeriodDefine* period, int heads) {
  if (!period) return;
  const auto found = std::ranges::find(counts, period->typePeriod, &RealmCounts::value_type::first);
  int& count = (found != counts.end() ? *found : counts.emplace_back(period->typePeriod, 0)).second;
  count = SaturatingAdd32(count, heads);
}

std::string Highlighted(const auto& figure) { return Format("<color=#3FC4FDFF>{0}</color>", figure); }

/// Highest realm first, each followed by a comma.
std::string ListRealms(const std::map<TypePeriod, int>& counts) {
  std::string text;
  for (const auto [realm, count] : counts | std::views::reverse) {
    text += Format("{0}修士{1}人，", StaticHelper::GetPeriodNameByType(realm), Highlighted(count));
  }
  return text;
}

/// The realm of a sect's most advanced disciple, or null.
const PeriodDefine* HighestPeriod(const MenPai& sect) {
  int highest = 0;
  for (const FriarPtr& friar : sect.listFriar) highest = std::max(highest, friar->idPeriod);
  return highest > 0 ? Tables().GetPeriodByID(highest) : nullptr;
}

// A spy without a period counts as Lianqi. One realm below the guard, rolls of 1 to 85 succeed;
// five below is clamped to the last entry, 2; an equal or higher spy has 100.
bool GetsThrough(const Friar& spy, TypePeriod guard) {
  const PeriodDefine* period = spy.GetPeriodDefine();
  const int gap = static_cast<int>(guard) - static_cast<int>(period ? period->typePeriod : TypePeriod::Lianqi);
  return kSpyChanceByRealmGap[std::clamp<int>(gap, 0, kSpyChanceByRealmGap.size() - 1)] >=
         Random::Shared().Between(1, 100);
}

}  // namespace

RealmCounts CountByRealm(const FriarList& friars) {
  RealmCounts counts;
  for (const FriarPtr& friar : friars) AddHeads(counts, friar->GetPeriodDefine(), 1);
  return counts;
}

// Several periods can belong to one realm: rows of 3 and 4 heads in the same realm come out as one
// entry of 7.
RealmCounts CountByRealm(const XianMenDefine& row) {
  RealmCounts counts;
  for (const auto [idPeriod, heads] : row.ListXiuShi) AddHeads(counts, Tables().GetPeriodByID(idPeriod), heads);
  return counts;
}

MenPaiPtr FindRival(int idMenPai) {
  const auto& rivals = UserDataManager::Instance().listMeiPaiMap;
  const auto found = std::ranges::find(rivals, idMenPai, &MenPai::idMenPai);
  return found == rivals.end() ? nullptr : *found;
}

// The name decides, so a beast's row must keep exactly this name.
bool IsBeast(const XianMenDefine& row) { return row.Name == UserDataManager::kBeastName; }

bool IsSpiedOn(int idMenPai) { return std::ranges::count(Sect().listSpy, idMenPai) > 0; }

bool IsRecoveringFromRobbery(int idMenPai) {
  const MenPai& sect = Sect();
  if (std::ranges::count(sect.listRobInfo, idMenPai, &Vec2::X) == 0) return false;
  // Both sides count months on one scale. In year 12, month 3, the count is 147: a robbery at 30
  // was 117 months ago and still blocks, one at 27 was 120 ago and does not.
  return sect.Year * 12 + sect.Month - sect.GetBeRobMonth(idMenPai) < kRobberyRecoveryMonths;
}

const XianMenDefine* RoamingBeast() {
  const auto& levels = UserDataManager::Instance().listMonsterShow;
  // Years 0 to 49 give -1 and no beast, 50 to 99 the first, 100 to 149 the second. Past the end of
  // the list there is none.
  const int level = Sect().GetCurrYearAfter20() / kYearsPerBeast - 1;
  if (level < 0 || level >= std::ssize(levels)) return nullptr;
  const bool isBeaten = std::ranges::count(Sect().listMonster, levels[level]->ID, &AttackXianMen::idXianMen) > 0;
  return isBeaten ? nullptr : levels[level];
}

std::string WithName(std::string text, const std::string& name) {
  constexpr std::string_view kSlot = "{0}";
  // The search resumes behind the inserted name, so a name that itself contains the slot is not
  // expanded again.
  for (size_t at = text.find(kSlot); at != std::string::npos; at = text.find(kSlot, at + name.size())) {
    text.replace(at, kSlot.size(), name);
  }
  return text;
}

// Adds to what the caller passes in, so totals can build up over several sects. The list and the
// map must be passed as a pair, since an ID is listed only when the map lacks it.
void StaticHelper::GetXianMenInfoById(std::vector<int>& lingMaiList, std::map<int, int>& lingMaiDict, int idXianMen) {
  const XianMenDefine* row = GetXianMenByID(idXianMen);
  if (!row) return;
  for (const auto [id, count] : row->LingMai) {
    if (id == kUnlistedVein) continue;
    if (!lingMaiDict.contains(id)) lingMaiList.push_back(id);
    lingMaiDict[id] += count;
  }
}

std::map<int, int> StaticHelper::GetLingMaiInfo(std::vector<int>& lingMaiList) {
  std::map<int, int> total;
  for (const AttackXianMen& conquest : Sect().listXianMen) GetXianMenInfoById(lingMaiList, total, conquest.idXianMen);
  std::ranges::sort(lingMaiList);
  return total;
}

std::string StaticHelper::MakeLingmaiInfo(const std::map<int, int>& lingMaiDict, const std::vector<int>& lingMaiList,
                                          bool isHaveColor, std::string_view colorString) {
  std::string text;
  for (const int id : lingMaiList) {
    const auto entry = lingMaiDict.find(id);
    const LingMaiDefine* vein = Tables().GetLingMaiByID(id);
    if (entry == lingMaiDict.end() || !vein) continue;
    text += isHaveColor ? Format("{0}<color={1}>{2}</color>处，", vein->Name, colorString, entry->second)
                        : Format("{0}{1}处，", vein->Name, entry->second);
  }
  return DeleteComma(std::move(text));
}

// False means either a refusal or a failed attempt. Refusals return before any spy is lost; after
// a real attempt all the spies are removed, even on success.
bool StaticHelper::SpyMenpai(int idMenpai, const FriarList& listFriar) {
  if (idMenpai < 0 || listFriar.empty() || IsSpiedOn(idMenpai)) return false;
  const MenPaiPtr rival = FindRival(idMenpai);
  const PeriodDefine* guard = rival ? HighestPeriod(*rival) : nullptr;
  if (!guard) return false;

  // One spy getting through is enough, and the rest are then not rolled. Two spies one realm below
  // the guard both fail in 0.15 * 0.15 = 2.25 percent of attempts.
  const bool isSuccess =
      std::ranges::any_of(listFriar, [guard](const FriarPtr& spy) { return GetsThrough(*spy, guard->typePeriod); });
  Sect().RemoveFriars(listFriar);
  if (isSuccess) Sect().listSpy.push_back(idMenpai);
  return isSuccess;
}

// Gives -1 until the sect has been spied on, which callers must tell apart from a real strength.
int64_t StaticHelper::GetMenpaiTotalFightValue(int idMenpai) {
  const MenPaiPtr rival = IsSpiedOn(idMenpai) ? FindRival(idMenpai) : nullptr;
  return rival ? rival->totalfightValue : -1;
}

// Filters a copy, so the sect's own list keeps its members.
FriarList StaticHelper::GetInitiativeBattleFriarList() {
  FriarList fit = Sect().listFriar;
  std::erase_if(fit, [](const FriarPtr& friar) {
    return friar->taskType == TypeTask::TaskExplore || friar->GetDegreeOfFriar() != DegreeOfFriar::None;
  });
  return fit;
}

std::string StaticHelper::GetAttackFriarInfo(const FriarList& listFriar) {
  int64_t force = 0;
  for (const FriarPtr& friar : listFriar) force = SaturatingAdd(force, friar->GetFightValue());
  const RealmCounts counts = CountByRealm(listFriar);
  // The counts become a map here because ListRealms needs them sorted by realm, not by first
  // occurrence.
  return Format("当前队伍{0}人，{1}总武力{2}", Highlighted(listFriar.size()),
                ListRealms({counts.begin(), counts.end()}), Highlighted(ToShowNumber(force)));
}

std::string StaticHelper::GetXianMenFriarInfo(const XianMenDefine& xianMenDefine) {
  const RealmCounts counts = CountByRealm(xianMenDefine);
  return GetDiscipleStrByDict({counts.begin(), counts.end()});
}

std::string StaticHelper::GetDiscipleStrByDict(const std::map<TypePeriod, int>& counts) {
  std::string text = ListRealms(counts);
  // The comma takes several bytes in UTF-8, so the text is cut where the last one starts rather
  // than by one character.
  if (!text.empty()) text.resize(text.rfind("，"));
  return text;
}

}  // namespace yx
