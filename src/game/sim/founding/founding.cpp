#include "game/sim/founding/founding.h"

#include <optional>

#include "engine/core/global.h"
#include "engine/ui/canvas.h"
#include "framework/core/json_mapper.h"
#include "framework/ui/ui_manager.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

struct OpenFounding {
  std::optional<std::string> sectBefore;  ///< As JSON, since a copy of a sect shares its stacks.
};

Task<> Replace(Ref<UIView> from, std::string nextView) {
  const Ref<CanvasGroup> taps = from->Controller->canvasGroup;
  taps->interactable = false;
  co_await UIManager::OpenView(nextView);
  if (!from) co_return;
  taps->interactable = true;
  from->Close();
}

}  // namespace

void Founding::Found(const SectCharter& charter) {
  TakeBack();
  MenPai& sect = Sect();
  Global<OpenFounding>().sectBefore = JsonMapper::ToJson(sect);
  sect.NameGuild = charter.nameGuild;
  sect.FirstName = charter.firstName;
  sect.list18GenerateTree = charter.generations;
  sect.GenerateMapID();
  StaticHelper::MakeMapXianMenData();
  UserDataManager::Instance().CreateListMeiPaiMap();
  AchievementManager::Instance().MakeUnGetRewardID();
  AchievementManager::Instance().GenerateAchievementPlot();
  sect.CreateMaster(charter.masterName, charter.idCleverRoot);
  sect.AddMenpaiFriars(Tuning().listSelfMenPaiFriarInit, 0);
  sect.CreateMenpaiInitRes();
}

void Founding::TakeBack() {
  const std::optional<std::string> before = std::exchange(Global<OpenFounding>().sectBefore, std::nullopt);
  if (!before) return;
  Sect() = JsonMapper::ToObject<MenPai>(*before);
  Sect().UpdateListFriarPeriodDefine();
  Sect().UpdateCleverRoot();
}

void Founding::Complete(const std::vector<int>& talents) {
  Global<OpenFounding>().sectBefore.reset();
  MenPai& sect = Sect();
  if (const FriarPtr master = sect.GetMaster()) master->listTalent = talents;
  sect.listTalent = talents;
  sect.incMenpaiWuliPercentTalent = -1;
  // The run has begun, and is kept from here: a game closed before its first save point, or on its first question,
  // would otherwise ask for the founding again.
  sect.IsMasterDead = false;
  UserDataManager::Instance().UpdateMenPaiData(/*OldRightNow=*/true, /*isRightNow=*/true);
}

void Founding::GoOn(UIView& from, std::string nextView) { Spawn(kApplication, Replace(&from, std::move(nextView))); }

}  // namespace yx
