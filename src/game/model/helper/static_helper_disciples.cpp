/*
 * Creates new disciples: how many come in a year, and the age, face, spirit root, generation and
 * name of each. GetThisYearFriar empties listNewFriar, asks GetNewFriarCount for a number and lets
 * SpwanFriar fill the list through RollFriar. One list of name hashes travels through the whole
 * batch, so newcomers avoid each other's names as well as those on the roster.
 */
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/model/helper/debug_log.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/spirit_roots.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

constexpr int kGenerations = 18;
constexpr size_t kTooManyForUniqueNames = 1000;
constexpr int kRetriesBeforeLongerNames = 10;
constexpr int kLargeBatch = 20;

/// FNV-1a.
int NameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  // Unsigned arithmetic wraps by definition, which the hash relies on; the result is stored as int
  // only to fit the lists.
  for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
  return static_cast<int>(hash);
}

std::string GenerationCharacter(const MenPai& sect, int layer) {
  // Generations count from 1 and repeat: layer 1 gives position 0, 18 gives 17 and 19 gives 0
  // again. Adding kGenerations before the second remainder keeps layer 0 from going negative.
  const size_t position = (layer % kGenerations + kGenerations - 1) % kGenerations;
  const auto& tree = sect.list18GenerateTree;
  return tree && position < tree->size() ? (*tree)[position] : "";
}

}  // namespace

int StaticHelper::RandomIdCleverRoot(int idAwakening) {
  // Zero stands for the player's current awakening.
  if (idAwakening == 0) idAwakening = UserDataManager::Instance().awakeningData->idAwakening;
  return RollRoot(RootBoundsOf(idAwakening), RootsByClass());
}

int StaticHelper::FastRandomIdCleverRoot() {
  const MenPai& sect = Sect();
  // Uses the bounds and root groups held by the sect, where the function above asks for them on
  // every call.
  return RollRoot(sect.rootAwakeningPerValues, sect.awakeningCleverDict);
}

int StaticHelper::GetNewFriarCount() {
  MenPai& sect = Sect();
  const int people = sect.GetTotalPeopleCount();
  DebugLine("门派总人口：{0}", people);
  const auto [divisor, leastTenths, mostTenths] = Tuning().functionGenerateFriar;
  const float share = static_cast<float>(Random::Shared().Between(leastTenths, mostTenths)) / 10;
  // May be negative when the sect is over its limit; the check below then leaves the count at
  // zero.
  const int places = sect.limitFriar - static_cast<int>(sect.listFriar.size());
  int count = 0;
  if (places > 0 && divisor > 0) {
    count =
        std::min(Saturate<int>(std::floor(static_cast<float>(people) / static_cast<float>(divisor) * share)), places);
  }
  DebugLine("今年灵童数量：{0}", count);
  return count;
}

Task<> StaticHelper::GetThisYearFriar() {
  listNewFriar.clear();
  const int count = GetNewFriarCount();
  if (count <= 0) co_return;
  // Raised only for batches of 21 or more, and lowered once the batch has been made.
  IsGenerateFriaring = count > kLargeBatch;
  co_await SpwanFriar(count);
  IsGenerateFriaring = false;
}

Task<> StaticHelper::SpwanFriar(int count) {
  if (Tables().Period.empty()) co_return;
  std::vector<int> names = GetMenPaiNotRepeateName();
  for (int i = 0; i < count; ++i) {
    listNewFriar.push_back(RollFriar(Tables().Period.front().ID, Sect().GetCurrYearAfter20(), names));
  }
}

// The order matters: the face depends on the age, the practice speed on the root, and the name on
// the layer. The name's hash may be added to the caller's list.
FriarPtr StaticHelper::RollFriar(int idPeriod, int year, std::vector<int>& listHaveName) {
  const VerticalDefine& tuning = Tuning();
  FriarPtr friar = Friar::Spawn();
  friar->ageInit = RandomRecruitAge(idPeriod);
  friar->EnterPeriod(idPeriod);
  friar->headIcon = RandomFriarHeadName(friar->ageInit);
  friar->xw = 0;
  friar->idCleverRoot = FastRandomIdCleverRoot();
  friar->speedPractice = PracticeSpeedOfRoot(friar->idCleverRoot);
  friar->year = year;
  friar->isMaster = false;
  // With 20 years to a generation, years 0 to 19 give layer 1 and year 45 gives layer 3. A setting
  // of zero keeps everyone in layer 1.
  friar->layer = 1 + (tuning.howManyYearOneGen == 0 ? 0 : year / tuning.howManyYearOneGen);
  friar->name = GenerateFriarName(friar->layer, listHaveName);
  friar->id = Sect().currId++;
  return friar;
}

std::string StaticHelper::GenerateFriarName(int layer, std::vector<int>& listHaveName) {
  const MenPai& sect = Sect();
  const std::string stem = sect.FirstName + GenerationCharacter(sect, layer);
  std::string name = stem + RandomThirdName();
  // A sect this large gives up unique names: up to two more parts are added, and the name is
  // neither checked nor recorded.
  if (sect.listFriar.size() >= kTooManyForUniqueNames) {
    for (int extra = Random::Shared().Between(0, 2); extra > 0; --extra) name += RandomThirdName();
    return name;
  }
  // Compares hashes, not names. Two names with the same hash count as equal, which costs only
  // another roll.
  const auto isTaken = [&] { return std::ranges::find(listHaveName, NameHash(name)) != listHaveName.end(); };
  // The first ten retries start again from the stem; later ones lengthen the current name, so the
  // search can leave a crowded set of short names. Without any third names a retry would change
  // nothing, so the loop is skipped.
  for (int retry = 0; !listThirdName.empty() && isTaken(); ++retry) {
    name = (retry < kRetriesBeforeLongerNames ? stem : name) + RandomThirdName();
  }
  listHaveName.push_back(NameHash(name));
  return name;
}

std::string StaticHelper::RandomThirdName() {
  // Filled from the table on first use and kept for later calls.
  if (listThirdName.empty()) {
    for (const NameDefine& row : Tables().Name) {
      if (!row.ThirdName.empty()) listThirdName.push_back(row.ThirdName);
    }
  }
  return listThirdName.empty() ? "" : listThirdName[Random::Shared().Index(listThirdName.size())];
}

std::vector<int> StaticHelper::GetMenPaiNotRepeateName() {
  std::vector<int> hashes;
  std::unordered_set<int> seen;
  for (const FriarPtr& friar : Sect().listFriar) {
    if (const int hash = NameHash(friar->name); seen.insert(hash).second) hashes.push_back(hash);
  }
  return hashes;
}

int StaticHelper::RandomRecruitAge(int idPeriod) {
  const Vec2 young = Tuning().ageNewFriar;
  const std::vector<PeriodDefine>& realms = Tables().Period;
  const auto realm = std::ranges::find(realms, idPeriod, &PeriodDefine::ID);
  // Finds the first row of the realm's class, so the row before it is the last of the class below.
  // This needs the table sorted by class.
  const auto firstOfClass = std::ranges::find(
      realms.begin(), realm, realm == realms.end() ? TypePeriod{} : realm->typePeriod, &PeriodDefine::typePeriod);
  if (realm == realms.end() || firstOfClass == realms.begin()) return Random::Shared().Between(young.X, young.Y);
  const int lifeBelow = std::prev(firstOfClass)->Life;
  // If the class below lives 200 years, the recruit is at least 50 and at most 100, unless the
  // tuned bounds for the young are higher.
  return Random::Shared().Between(std::max(young.X, lifeBelow / 4), std::max(young.Y, lifeBelow / 2));
}

std::string StaticHelper::RandomFriarHeadName(int age) {
  std::vector<const HeadIconDefine*> fitting;
  for (const HeadIconDefine& icon : Tables().HeadIcon) {
    // Faces numbered from kFirstGrownFace up are kept for those who have reached kGrownAge; lower
    // ones suit any age.
    if (icon.ID < kFirstGrownFace || age >= kGrownAge) fitting.push_back(&icon);
  }
  return fitting.empty() ? "" : fitting[Random::Shared().Index(fitting.size())]->ResName;
}

std::string StaticHelper::GetMasterFriarHeadName(int idPeriod) {
  if (Sect().Year < AddByMonthYear) return "ZhangMen0";
  const PeriodDefine* realm = Tables().GetPeriodByID(idPeriod);
  if (!realm) return "";
  const bool isHigher = realm->typePeriod >= TypePeriod::Zhuji && realm->typePeriod <= TypePeriod::Huashen;
  // From Zhuji to Huashen the picture number is the class value plus one; other classes share
  // picture 1.
  return Format("ZhangMen{0}", isHigher ? static_cast<int>(realm->typePeriod) + 1 : 1);
}

}  // namespace yx
