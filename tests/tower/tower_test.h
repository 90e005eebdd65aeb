#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "framework/ui/ui_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "support/game_test.h"
#include "support/scripted_transport.h"
#include "tower/babel_tower_manager.h"

namespace yx {

/// The whole game, launched on a prepared run, with the steps that lead into and around the tower.
class TowerTest : public GameTest {
 protected:
  static BabelTowerManager& Manager() { return BabelTowerManager::Instance(); }
  static SafeTowerData& Tower() { return Manager().curBabelTowerData.safeTowerData.value(); }
  static std::vector<TowerSectPtr>& Sects() { return Manager().curBabelTowerData.menPaiSoarDatas; }
  static Config& EditTables() { return *StaticHelper::configExcel; }
  static VerticalDefine& EditTuning() { return EditTables().Vertical.front(); }
  /// A sect of this force, whose record names disciples enough of the last realm to give it, as the cloud asks.
  static void SetForce(MenPaiSoarData& sect, int64_t force) {
    sect.totalFight = sect.fixedData.totalFightValue = force;
    constexpr int64_t kMostOfTheLastRealm = 1'900'000;
    std::erase_if(sect.fixedData.recordFriars,
                  [](const web::RecordFriar& realm) { return realm.typePeriod == TypePeriod::Huashen; });
    sect.fixedData.recordFriars.push_back({TypePeriod::Huashen, static_cast<int>(force / kMostOfTheLastRealm + 1)});
  }

  /// Builds the tower up to a level as the game builds it, a level and an upload at a time, which the cloud asks.
  void BuildTo(int lvl) {
    while (Tower().lvl < lvl) {
      ++Tower().lvl;
      Await(Manager().UpdateBabelTowerToServer());
    }
    Manager().UpdateBabelTowerDefine();
  }

  /// Launches on the device's present save. `failing` names a cloud function that is down meanwhile.
  void Restart(const std::string& failing = "") {
    EngineTest::Relaunch();
    if (options.cloudUrl.empty()) cloud = ScriptedTransport::Install();
    if (!failing.empty()) cloud->Fail(failing);
    Launch();
    UntilLoaded();
  }

  /// Launches on a new run, whose sect is named after its number.
  void StartRun(const std::string& failing = "") {
    Quit();
    WriteSave(platform.dataFolder, RunSetup::MidGame(), [this, number = ++runs_] {
      UserDataManager::Instance().gameSettingUserData->DeviceID = platform.deviceId;
      Sect().UID = number;
      Sect().NameGuild = "青云" + std::to_string(number) + "宗";
    });
    Restart(failing);
  }

  /// Gives the device a tower with one sect of that force, and comes back to the main screen.
  void FoundTower(const std::string& name = "摘星塔", int64_t force = 1'000'000'000'000) {
    StartRun();
    Manager().MakeMenPaiSoarData();
    SetForce(*Manager().GetMenPaiSoarData(), force);
    Await(Manager().CreateTower(name, Tables().TowerIcon.front().ResName));
    Until("UILoadingView");
    UntilLoaded();
  }

  /// Taps a button as soon as it can be, and waits for the view or the widget that it leads to.
  void Step(std::string_view button, std::string_view next) {
    Reach(button);
    Tap(button);
    Reach(next);
  }

  /// `Until`, past the notices of achievements.
  void Reach(std::string_view target) {
    const auto isNoticeUp = [] {
      return !UIManager::IsInTransition() && UIManager::GetTopView() &&
             UIManager::GetTopView()->ClassName().find("Achieve") != std::string::npos;
    };
    while (RunUntil([&] { return isNoticeUp() || TakesTaps(target); }) && isNoticeUp()) Tap(Buttons().front());
    Until(target, 1);
  }

  void OpenWheel() {
    Step("buttonBabel", "btnBuild");
    Step("btnSeeking", "btnAttackTeam");
  }

  /// Spins a wheel on which only that row of the table can come up, until the row has been paid for.
  void Spin(const SeekingDefine& outcome) {
    for (SeekingDefine& row : EditTables().Seeking) row.Weight = row.ID == outcome.ID;
    Reach("btnAttackTeam");
    Manager().SetPower(kPower);
    Tap("btnSeeking");
    ASSERT_TRUE(RunUntil([] { return Manager().GetPower() != kPower; }));
  }
  void Spin(SeekingKarma kind) { Spin(*std::ranges::find(Tables().Seeking, kind, &SeekingDefine::SeekingKarma)); }

  static constexpr int kPower = 5;
  std::shared_ptr<ScriptedTransport> cloud;

 private:
  int runs_ = 0;
};

}  // namespace yx
