/*
 * Decides what follows a master's death and carries the run to its end or on to an heir.
 * HandleExtentsMaster returns true when the run is over and false when a disciple has taken the
 * sect. In both cases the change of screens waits in the callback of a pop-up, while the state of
 * the sect has already changed before that pop-up opens. EnterRebirth then throws the run away and
 * goes to the loading view.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/activities/world_map/map_view.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/helpers/friar_helper.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/run/finish_view.h"

namespace yx {
namespace {

void CloseMap() { UIManager::CloseView<UIMapView>(); }

/// A turn can end the run under any screen that the player has opened meanwhile. Dialogs on higher layers stay.
void CloseRunScreens() {
  for (const Ref<UIView>& view : UIManager::OpenViews()) {
    if (view && view->IsOpen() && view->SortingLayer == static_cast<int>(UILayer::UIDefault)) view->Close();
  }
}

/// How many of the disciples will not serve a new master.
int DrawLeaverCount(size_t disciples) {
  // A share is the count over the divisor, rounded down: 10 disciples and a divisor of 4 give 2. A
  // divisor of zero or less gives 0 instead of a division by zero.
  const auto share = [disciples](int divisor) {
    return divisor > 0 ? static_cast<int>(std::floor(static_cast<float>(disciples) / static_cast<float>(divisor))) : 0;
  };
  // The larger divisor gives the smaller share, so Y is passed as the low end and X as the high
  // end.
  return Random::Shared().Between(share(Tuning().rangeMinusFriar.Y), share(Tuning().rangeMinusFriar.X));
}

// Needs a list that is not empty. The caller has checked this before it calls.
FriarPtr EnthroneHeir(MenPai& sect) {
  FriarHelper::SortFriarList(sect.listFriar, SortFriarType::XiuWei);
  const FriarPtr heir = sect.listFriar.front();
  heir->isMaster = true;
  // A sect without talents leaves the heir his own list, which an assignment would empty.
  if (!sect.listTalent.empty()) heir->listTalent = sect.listTalent;
  heir->headIcon = StaticHelper::GetMasterFriarHeadName(heir->idPeriod);
  AchievementManager::Instance().UpdateMasterPeriod(heir->idPeriod);
  return heir;
}

void ResumeRun() {
  UIHelper::RefreshMainUIInfo();
  UIHelper::RefreshMasterSpine();
  CloseMap();
  if (const auto main = UIManager::GetSingletonView<UIMainView>()) main->MasterDeadTag = true;
}

void EndRun(const std::string& reason) {
  CloseMap();
  if (const auto main = UIManager::GetSingletonView<UIMainView>()) main->SetClick();
  UIManager::ShowView<UIFinishView>({.reasonDead = reason});
}

}  // namespace

bool StaticHelper::HandleExtentsMaster(const std::string& preNameMaster, const std::string& deadReason) {
  MenPai& sect = Sect();
  const int price = Tuning().PrestigeExtends;
  // Both a disciple other than the master and the full price are needed. Prestige equal to the
  // price is enough.
  if (sect.GetAllFriarNotHaveMaster().empty() || sect.prestige < price) {
    // Kept before it is told: a game closed on the word would otherwise give the master back his life.
    UIFinishView::KeepEnd(deadReason);
    // The callback holds its own copy of the reason, since it can run after this call has
    // returned.
    ShowPop("继任掌门失败", Format(Tuning().contentMasterExtendsFail, preNameMaster),
            [deadReason] { EndRun(deadReason); });
    return true;
  }
  // The heir stays, however the divisors are set.
  const int leavers = std::min<int>(DrawLeaverCount(sect.listFriar.size()), std::ssize(sect.listFriar) - 1);
  // The heir is marked as master before the leavers are removed, so the removal already sees the
  // new master.
  const FriarPtr heir = EnthroneHeir(sect);
  sect.AddPrestige(-price);
  sect.RemoveMenpaiFriars(leavers);
  sect.iMasterBreakSelect = 0;
  if (const auto main = UIManager::GetSingletonView<UIMainView>()) main->CloseMasterBreakBtn();
  ShowPop("继任掌门成功",
          Format(Tuning().contentMasterExtendsSucc, deadReason, preNameMaster, leavers, sect.NameGuild, heir->name,
                 -leavers, -price),
          &ResumeRun);
  return false;
}

bool StaticHelper::CheckIsPass() {
  // An empty list of rivals counts as a pass, as all_of is true for it.
  const bool isPass = std::ranges::all_of(UserDataManager::Instance().listXianMenShow,
                                          [](const XianMenDefine* rival) { return Sect().IsAttackXianMen(rival->ID); });
  if (const auto map = UIManager::GetSingletonView<UIMapView>()) map->CloseMonster(isPass);
  return isPass;
}

void StaticHelper::EnterRebirth() {
  // The screens close before the data is set up anew, so their close handlers still find the ended
  // run.
  CloseRunScreens();
  UserDataManager::Instance().init();
  UIManager::ShowView("UILoadingView");
}

void StaticHelper::EnterSoarSureOK(Action<> actionSure, Action<> actionCancel) {
  ShowSelect("挑战飞升", "掌门您确定放弃入驻通天塔么？落子无悔，覆水难收", std::move(actionSure),
             std::move(actionCancel), "入驻通天塔", "确定放弃");
}

}  // namespace yx
