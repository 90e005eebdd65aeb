#include "startup/saves/save_failure_notice.h"

#include <utility>

#include "engine/engine.h"
#include "engine/tasks/task.h"
#include "engine/time/time.h"
#include "framework/core/architecture/game_achitecture.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "framework/ui/ui_manager.h"
#include "game/model/static_helper.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {

const char* SaveFailureNotice::Explain(SaveFault why, bool hasSave) {
  if (!hasSave) {
    return why == SaveFault::DiskFull
               ? "存档失败：磁盘已满，存档没能写下。这一局可以照常游玩，但进度无法保存，关闭游戏后不会留下。"
               : "存档失败：存档所在的文件夹无法写入，存档没能写下。这一局可以照常游玩，但进度无法保存，关闭游戏后不会"
                 "留下。";
  }
  switch (why) {
    case SaveFault::DiskFull:
      return "存档失败：磁盘已满，这段进度没能写下。上一次成功的存档完好无损，可以继续游戏，下一个存档点会再试。";
    case SaveFault::NotWritable:
      break;
  }
  return "存档失败：存档所在的文件夹无法写入，这段进度没能写下。上一次成功的存档完好无损，可以继续游戏，下一个存档点会"
         "再试。";
}

SaveFailureNotice::SaveFailureNotice(bool hasSave) : hasSave_(hasSave) {}

void SaveFailureNotice::SaveFailed(SaveFault why) {
  // A game that is closing could not show it.
  if (Engine::Current().IsQuitRequested() || Engine::Current().IsQuitting() || isShown_) return;
  if (dismissedAt_ && Time::Now(Clock::Real) - *dismissedAt_ < kRetellAfterSeconds) return;
  isShown_ = true;
  if (hasSave_) return Tell(why);
  // Before a run begins the word would stand over the founding's own screens, and speak of a run not yet there.
  Spawn(kApplication, [](std::weak_ptr<SaveFailureNotice> notice, SaveFault why) -> Task<> {
    co_await WaitUntil([] {
      const UIMainView* main = UIManager::GetSingletonView<UIMainView>();
      return main && main->ViewObject && main->ViewObject->IsActiveInHierarchy() && !UIManager::IsInTransition();
    });
    if (const auto alive = notice.lock()) alive->Tell(why);
  }(weak_from_this(), why));
}

void SaveFailureNotice::Tell(SaveFault why) {
  ShowWarning("提示", Explain(why, hasSave_), [notice = weak_from_this()] {
    if (const auto alive = notice.lock()) {
      alive->isShown_ = false;
      alive->dismissedAt_ = Time::Now(Clock::Real);
    }
  });
}

void InstallSaveFailureNotice() {
  IGameSave& save = *GameAchitecture::Interface().GetUtility<IGameSave>();
  // A folder that holds no save has nothing of which to say that it stays.
  save.SetFailureNotice(std::make_shared<SaveFailureNotice>(save.FileExists(StaticHelper::NewAwakeningData)));
}

}  // namespace yx
