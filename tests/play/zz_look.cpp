/*
 * Walks a late-game run through a series of views and saves a numbered picture of each, for a
 * person to look at; it checks nothing itself. Views are opened directly instead of through the
 * menus, and most are closed before the next so that they do not pile up.
 */
#include "engine/core/format.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "game/sim/battle/battle_result_view.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/run/finish_view.h"
#include "support/main_screen_test.h"
namespace yx {
struct Look : MainScreenTest {
  void S(std::string n) {
    // The pause lets a view finish opening before it is pictured.
    Wait(0.6);
    Shot("/tmp/sect/" + n + ".png");
  }
};
TEST_F(Look, All) {
  OpenRun(RunSetup::LateGame(), [] {
    int i = 0;
    Sect().NameGuild = "太上无极剑宗";
    for (auto& f : Sect().listFriar) {
      // The counter starts at 1, so every third friar is hurt: the 3rd and 9th for 1, the 6th for
      // 30.
      if (++i % 3 == 0) f->hurtStatusLastTime = i % 2 ? 1 : 30;
      if (i % 4 == 1) f->name = "欧阳清风明月";
    }
    // Gives the master up to seven kinds of treasure. An odd ID gets a stack of 121 and an even
    // one a single piece, so both large and small counts are shown.
    for (auto& t : Tables().Treasure)
      if (t.typeTreasure != TypeTreasure::Pill && Sect().GetMaster()->listTreasure.size() < 7 && t.ID % 3 == 0)
        AddToStack(Sect().GetMaster()->listTreasure, t.ID, 1 + t.ID % 2 * 120);
  });
  UIHelper::ShowFlutter({"修为", 12345}, 5);
  S("00");
  Open("UISelectDifficultyView");
  S("01");
  UIManager::CloseView("UISelectDifficultyView");
  Open("UICreateMenPaiView");
  // A static flag: it stays set for the steps that follow.
  StaticHelper::isEmptyPackage = true;
  S("02a");
  Tap("buttonSingleRootAd");
  S("02");
  UIManager::CloseView("UICreateMenPaiView");
  Wait(6);
  Open("UISelectTalentView");
  Tap("buttonSelect#2");
  S("03");
  UIManager::CloseView("UISelectTalentView");
  Open("UIShowMenpaiView");
  Tap("buttonTaskAuto");
  S("04");
  UIManager::CloseView("UIShowMenpaiView");
  UIDiscipleView::Open(ShowDiscipleType::Show, Sect().listFriar);
  S("05");
  Tap("buttonHeader");
  S("06");
  Tap("buttonClose");
  Wait(1);
  Tap("btnSelectSort");
  S("07");
  Tap("寿元");
  Wait(1);
  UIDiscipleView::Open(ShowDiscipleType::SpySelect, Sect().listFriar);
  Wait(1);
  Tap("btnClick#2");
  S("08");
  UIDiscipleView::Open(ShowDiscipleType::Give, Sect().listFriar);
  S("09");
  UIDiscipleView::Open(ShowDiscipleType::LayOff, {});
  S("10");
  UIManager::CloseView("UIDiscipleView");
  int id = UserDataManager::Instance().listXianMenShow.back()->ID;
  UIManager::ShowView<UIBattleResultView>(
      {._arrayList = {StaticHelper::BattleInfo{StaticHelper::BattleResult::NormalWin, "", 12, 3, 4},
                      std::vector<Vec2>{{Tables().Treasure[0].ID, 12345}, {Tables().Treasure[9].ID, 3}}, "攻打", id}});
  S("11");
  UIManager::ShowView<UIBattleResultView>(
      {._arrayList = {StaticHelper::BattleInfo{StaticHelper::BattleResult::FailButHasZhenFa}, std::vector<Vec2>{},
                      "攻打", id, true}});
  S("12");
  UIManager::CloseView("UIBattleResultView");
  Wait(2);
  for (int a = 0; a < 3; ++a) {
    UIManager::ShowView<UIBattleProcessView>({._arrayList = {0, a, nullptr}});
    // Five pictures per battle, at about 0.35, 0.65, 0.95, 1.25 and 1.55 seconds. Shot is called
    // directly because the longer wait in S would skip most of these moments.
    for (int k = 0; k < 5; ++k) {
      Wait(k ? 0.3 : 0.35);
      Shot(Format("/tmp/sect/b{0}{1}.png", a, k));
    }
    Wait(2);
  }
  StaticHelper::SetDifficulty(2);
  Await(UIManager::OpenView<UIFinishView>(
            {.reasonDead = Format(Tuning().contentSuccAttackAll, 400, "太上无极剑宗", "欧阳清风明月")}))
      ->ShowContinue();
  S("13");
}
}  // namespace yx
