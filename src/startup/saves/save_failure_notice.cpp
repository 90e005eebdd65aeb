#include "startup/saves/save_failure_notice.h"

#include <utility>

#include "engine/engine.h"
#include "framework/core/architecture/game_achitecture.h"
#include "framework/ui/dialogs/common_pop_view.h"

namespace yx {

const char* SaveFailureNotice::Explain(SaveFault why) {
  switch (why) {
    case SaveFault::DiskFull:
      return "存档失败：磁盘已满，这段进度没能写下。上一次成功的存档完好无损，可以继续游戏，下一个存档点会再试。";
    case SaveFault::NotWritable:
      break;
  }
  return "存档失败：存档所在的文件夹无法写入，这段进度没能写下。上一次成功的存档完好无损，可以继续游戏，下一个存档点会"
         "再试。";
}

void SaveFailureNotice::SaveFailed(SaveFault why) {
  // A game that is closing could not show it.
  if (Engine::Current().IsQuitRequested() || Engine::Current().IsQuitting() || std::exchange(isTold_, true)) return;
  ShowPop("提示", Explain(why));
}

void InstallSaveFailureNotice() {
  GameAchitecture::Interface().GetUtility<IGameSave>()->SetFailureNotice(std::make_shared<SaveFailureNotice>());
}

}  // namespace yx
