/*
 * Picks the expedition's destination by weighing the party's summed strength against each site's
 * defenders. The exploreType setting becomes a multiple, and the strongest site whose power times
 * that multiple stays below the party's wins. The result goes into Sect().idExplore, with the
 * first site as the fallback.
 */
#include "game/activities/expedition/explore_sites.h"

#include "engine/core/saturate.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

constexpr int kRadicalMultiple = 1;
constexpr int kStableMultiple = 2;

int FirstSite() { return Tables().Explore.at(0).ID; }

}  // namespace

int64_t SitePower(int idExplore) {
  for (const MenPaiPtr& defenders : UserDataManager::Instance().listMeiPaiExplore) {
    if (defenders->idMenPai == idExplore) return defenders->totalfightValue;
  }
  return 0;
}

void StaticHelper::MatterSelectExploreDest() {
  switch (static_cast<ExploreType>(UserDataManager::Instance().businessMatterData->exploreType)) {
    case ExploreType::manual:
      if (Sect().idExplore == 0) Sect().idExplore = FirstSite();
      return;
    case ExploreType::stable:
      return SelectExploreDest(kStableMultiple);
    case ExploreType::keep:
      return SelectExploreDest(Tuning().pecentNoHurtRadio);
    default:
      return SelectExploreDest(kRadicalMultiple);
  }
}

void StaticHelper::SelectExploreDest(int multiple) {
  int64_t partyPower = 0;
  for (const FriarPtr& explorer : Sect().GetTaskFriars(TypeTask::TaskExplore)) {
    // Taken before the sum, so the party enters with hp equal to its present fight value; the
    // manual mode skips this.
    explorer->hp = explorer->GetFightValue();
    partyPower = SaturatingAdd(partyPower, explorer->hp);
  }
  int best = FirstSite();
  int64_t bestPower = SitePower(best);
  for (const MenPaiPtr& defenders : UserDataManager::Instance().listMeiPaiExplore) {
    const int64_t power = defenders->totalfightValue;
    // With a party of 1000 and a multiple of 2, a site of 499 qualifies (998) and one of 500 does
    // not. On equal power the earlier site stays.
    if (power <= bestPower || SaturatingMultiply(power, multiple) >= partyPower) continue;
    best = defenders->idMenPai;
    bestPower = power;
  }
  Sect().idExplore = best;
}

}  // namespace yx
