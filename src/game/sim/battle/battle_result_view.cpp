/*
 * Shows the outcome of a battle and, when closed, carries out its consequences. `OnShow` unpacks
 * the arguments into members, which the texts, the win or fail display and `OnCloseSelf` then
 * read. Closing deals with a dead master first, and may go on to count a win and, through the
 * achievement callbacks, open the finish screen.
 */
#include "game/sim/battle/battle_result_view.h"

#include "engine/core/format.h"
#include "framework/services/audio/audio_manager.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/run/finish_view.h"

namespace yx {
namespace {

using BattleResult = StaticHelper::BattleResult;

Task<> CheckPassGameAgeCallBack() {
  const MenPai& sect = Sect();
  const FriarPtr master = sect.GetMaster();
  // The text is complete before the wait below, so nothing is read from the sect after the
  // coroutine resumes.
  const std::string reason =
      Format(Tuning().contentSuccAttackAll, sect.GetCurrYearAfter20(), sect.NameGuild, master ? master->name : "");
  const Ref<UIFinishView> finish = co_await UIManager::OpenView<UIFinishView>({.reasonDead = reason});
  if (finish) finish->ShowContinue();
}

void CheckWinTimeCallBack() {
  // Spawned under `kApplication` rather than the result view, which has already closed by the time
  // wins are counted.
  AchievementManager::Instance().UpdatePassGameAge(Sect().GetCurrYearAfter20(),
                                                   [] { Spawn(kApplication, CheckPassGameAgeCallBack()); });
}

}  // namespace

void UIBattleResultView::OnShow() {
  Ui().btnClose->onClick.SetListener({this, &UIBattleResultView::OnCloseSelf});
  Ui().btnSure->onClick.SetListener({this, &UIBattleResultView::OnCloseSelf});

  const ArgList& args = Args()._arrayList;
  kBattleInfo = args.Get<StaticHelper::BattleInfo>(0);
  sAttackType = args.Text(2);
  // An id without a row leaves the rival's name empty, and the texts are still built.
  const XianMenDefine* xianMenDefine = StaticHelper::GetXianMenByID(args.Get<int>(3));
  xianMenName_ = xianMenDefine ? xianMenDefine->Name : "";
  isAttacked = args.Get<bool>(4);

  // Loot is drawn for every battle, but only a winner gets it.
  const bool isWon = kBattleInfo.result == BattleResult::NoHurtWin || kBattleInfo.result == BattleResult::NormalWin;
  Ui().txtDesc->SetText(Describe(isWon ? StaticHelper::GetDropTreasureDesc(args.Get<std::vector<Vec2>>(1)) : ""));
  // Everything but the two wins gets the fail display, including a defeat that the formation
  // absorbed.
  isWon ? SetWinUI() : SetFailUI();
}

std::string UIBattleResultView::Describe(const std::string& loot) const {
  const VerticalDefine& texts = Tuning();
  const std::string& verb = sAttackType;
  const std::string& rival = xianMenName_;
  // Binds by position, so these names must follow the order of the fields in `BattleInfo`;
  // swapping two fields of the same type there would silently swap the casualties in the text.
  const auto& [result, master, dead, light, heavy] = kBattleInfo;
  // The order of arguments is a contract with the configured texts: the first is the rival when
  // the player was attacked, and otherwise the verb. The case with a formation has a single text,
  // which starts with the rival.
  switch (result) {
    case BattleResult::NoHurtWin:
      return isAttacked ? Format(texts.menpaiBearResNoHurt, rival, loot)
                        : Format(texts.menpaiBattleResNoHurt, verb, rival, loot);
    case BattleResult::NormalWin:
      return isAttacked ? Format(texts.menpaiBearResHurt, rival, dead, light, heavy, loot)
                        : Format(texts.menpaiBattleResHurt, verb, rival, dead, light, heavy, loot);
    case BattleResult::Fail:
      return isAttacked ? Format(texts.menpaiBearAllDead, rival) : Format(texts.menpaiBattleAllDead, verb, rival);
    case BattleResult::MasterDead:
      return isAttacked ? Format(texts.menpaiBearMasterDead, rival) : Format(texts.menpaiBattleMasterDead, verb);
    case BattleResult::FailButHasZhenFa:
      return Format(texts.menpaiAttacktedButHasZhenFa, rival);
    case BattleResult::None:
      break;
  }
  return "";
}

void UIBattleResultView::SetWinUI() {
  AudioManager::PlayEffect("battle_win");
  Ui().txtTitle->SetText("胜利");
  Ui().result->SetText(isAttacked ? Format("恭喜掌门，我派被{0}攻打中胜利", xianMenName_)
                                  : Format("恭喜掌门，成功{0}{1}", sAttackType, xianMenName_));
  Ui().imgIcon->SetSprite(Ui().kSprites.at(0));
}

void UIBattleResultView::SetFailUI() {
  AudioManager::PlayEffect("Battle_Fail");
  Ui().txtTitle->SetText("失败");
  Ui().result->SetText(isAttacked ? Format("启禀掌门，我派被{0}攻打战败", xianMenName_)
                                  : Format("启禀掌门，我派{0}{1}战败", sAttackType, xianMenName_));
  Ui().imgIcon->SetSprite(Ui().kSprites.at(1));
}

void UIBattleResultView::OnCloseSelf() {
  // Both buttons lead here, and a second click after closing must not handle the master's death or
  // count the win again.
  if (!IsOpen()) return;
  Close();
  if (kBattleInfo.result == BattleResult::MasterDead) {
    const std::string reason = isAttacked ? Format("我派被{0}攻打，导致掌门死亡", xianMenName_)
                                          : Format("我派{0}{1}导致掌门死亡", sAttackType, xianMenName_);
    const bool isRunOver = StaticHelper::HandleExtentsMaster(kBattleInfo.nameMaster, reason);
    // When the run goes on despite the master's death, control falls through to the pass check
    // below, even after a defence.
    if (isRunOver) return;
  } else if (isAttacked) {
    // A defence that the master survived ends here and never reaches the win count. The tag is set
    // only if the main view exists.
    if (const auto main = UIManager::GetSingletonView<UIMainView>()) main->MasterDeadTag = true;
    return;
  }
  // Reached after the player's own attack, won or lost, or after a master's death that did not end
  // the run; `CheckIsPass` decides whether it counts.
  if (StaticHelper::CheckIsPass()) AchievementManager::Instance().AddWinTimes(1, &CheckWinTimeCallBack);
}

}  // namespace yx
