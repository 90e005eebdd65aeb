#include "autoplay/run_watch.h"

#include <algorithm>

#include "engine/platform/virtual_platform.h"
#include "framework/ui/ui_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {
namespace {

constexpr double kStuckMinutes = 10;

std::string Ending() {
  if (StaticHelper::CheckIsPass()) return "cleared";
  return Sect().GetGameYear() >= Tuning().maxTime ? "time" : "dead";
}

bool HasDiscipleBrokenThrough() {
  return std::ranges::any_of(Sect().listFriarInfoBreak,
                             [](const auto& attempt) { return attempt.state <= MenPai::StateBreak::Succ; });
}

}  // namespace

RunWatch::RunWatch(const VirtualPlatform& platform) : platform_(platform) { startedAt_ = movedAt_ = gainedAt_ = Now(); }

double RunWatch::Now() const { return static_cast<double>(platform_.UtcNowMilliseconds()) / 60'000; }

bool RunWatch::IsStuck() const { return Now() - movedAt_ > kStuckMinutes; }

void RunWatch::Look() {
  if (const Ref<UIView> top = UIManager::GetTopView(); top && std::exchange(topView_, &*top) != &*top) {
    views.insert(top->ClassName());
    isBackAtTitle |= !result.empty() && top->ClassName() == "UIStarView";
    if (result.empty() && top->ClassName() == "UIFinishView") {
      LookAtSect(turn_);
      result = Ending();
      movedAt_ = Now();
    }
  }
  const auto main = UIManager::GetSingletonView<UIMainView>();
  if (!main || !result.empty()) return;

  const int turn = Sect().Year + Sect().Month;
  if (main->CurrPlotDefine && main->CurrPlotDefine->ID != 0) tellings[main->CurrPlotDefine->ID].insert(turn);
  if (HasDiscipleBrokenThrough()) gainedAt_ = Now();
  if (turn == turn_) return;
  LookAtSect(turn);
  movedAt_ = Now();
}

void RunWatch::LookAtSect(int turn) {
  const MenPai& sect = Sect();
  if (std::exchange(turn_, turn) <= 0) startedAt_ = gainedAt_ = Now();
  minutes = Now() - startedAt_;
  longestDrySpell = std::max(longestDrySpell, Now() - gainedAt_);

  const FriarPtr master = sect.GetMaster();
  if (master && std::exchange(masterRealm_, master->idPeriod) < master->idPeriod) gainedAt_ = Now();
  const int owned = std::max(static_cast<int>(sect.listXianMen.size()) - 1, 0);
  if (owned > conquests) gainedAt_ = Now();
  if (owned > 0 && conquests == 0) firstConquest = minutes;
  conquests = owned;
  prestige = sect.prestige;
  if (master) masters.insert(master->id);
  year = sect.GetGameYear();
  disciples = static_cast<int>(sect.listFriar.size());
  force = sect.CalcMenPaiFightValue(true);
}

}  // namespace yx
