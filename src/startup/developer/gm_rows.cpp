/*
 * Connects each number typed in the developer panel to one call on a manager. The base class wires
 * the button, reads the field and drops a 0, so a subclass only says where the number goes.
 * Templates find the rows by the names registered at the end, so a new row needs both a class and
 * a registration.
 */
#include "startup/developer/gm_rows.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "engine/core/strings.h"
#include "engine/templates/template_registry.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

class ItemAddSeekPower : public ItemBaseTest {
  void Add(int num) override {
    BabelTowerManager& tower = BabelTowerManager::Instance();
    // The sum saturates before the cap is applied, so a very large number ends at the cap instead
    // of wrapping round to a negative power.
    tower.SetPower(std::min(SaturatingAdd32(tower.GetPower(), num), Tuning().BabelMaxSprite));
  }
};

class ItemAddTowerCoin : public ItemBaseTest {
  // `AddCoin` gives a task, and the application owns it rather than the row, so closing the panel
  // does not tie off the work.
  void Add(int num) override { Spawn(kApplication, BabelTowerManager::Instance().AddCoin(num)); }
};

class ItemRebrithTest : public ItemBaseTest {
  void Add(int num) override { AchievementManager::Instance().AddRebirtTimes(num); }
};

class ItemRecruitDisciples : public ItemBaseTest {
  void Add(int num) override { AchievementManager::Instance().AddRecruitDisciplesNum(num); }
};

class ItemWinTimesTest : public ItemBaseTest {
  void Add(int num) override { AchievementManager::Instance().AddWinTimes(num); }
};

}  // namespace

void ItemBaseTest::Awake() {
  btnOK->onClick.SetListener({this, &ItemBaseTest::OnBtnClick});
  StaticHelper::ShowKeyBoard(btnInput);
}

int ItemBaseTest::GetNum() const { return TryParseInt(btnInput->GetText()).value_or(0); }

void ItemBaseTest::OnBtnClick() {
  if (const int num = GetNum()) Add(num);
}

void RegisterDeveloperRows() {
  RegisterComponent<ItemAddSeekPower>("ItemAddSeekPower");
  RegisterComponent<ItemAddTowerCoin>("ItemAddTowerCoin");
  RegisterComponent<ItemRebrithTest>("ItemRebrithTest");
  RegisterComponent<ItemRecruitDisciples>("ItemRecruitDisciples");
  RegisterComponent<ItemWinTimesTest>("ItemWinTimesTest");
}

}  // namespace yx
