/*
 * Lets two devices play in turn against one backend, and checks on each what the other did to its
 * tower. SwitchTo only quits and points the platform at another id and folder, so a launch by
 * FoundTower or Restart has to follow it. LeaveMatchable goes past the game into the server's
 * database to settle whom the wheel can offer.
 */
#include "localcloud/backend.h"
#include "localcloud/database.h"
#include "support/cloud_server.h"
#include "tower/tower_test.h"

namespace yx {
namespace {

/// Devices that take turns on one stand-alone backend, over HTTP.
class TwoDevicesTest : public TowerTest {
 protected:
  // With a url set, Restart installs no ScriptedTransport, so cloud stays null here and Restart
  // must not be given a failing function.
  TwoDevicesTest() { options.cloudUrl = server.Url(); }

  void SwitchTo(const std::string& device) {
    Quit();
    platform.deviceId = device;
    platform.dataFolder = DataFolder() / device;
    std::filesystem::create_directories(platform.dataFolder);
  }

  /// Makes every other player long gone, and adds bystanders until that many towers can be matched.
  void LeaveMatchable(int towers) {
    localcloud::Database store(DataFolder() / "server" / localcloud::Backend::kFileName);
    store.Run("UPDATE towers SET online_at = 0 WHERE user_id != ?", {StaticHelper::uid});
    // Starts at 1 because the other device's tower is itself one of those to match: 2 adds
    // bystander1, and 3 later adds bystander2 while the first is kept.
    for (int i = 1; i < towers; ++i) {
      const std::string user = "bystander" + std::to_string(i);
      store.Run(
          "INSERT OR IGNORE INTO towers (user_id, name, icon, coin, lvl, formations, online_at) "
          "VALUES (?, '路人塔', '', 0, 1, 0, 0)",
          {user});
      store.Run(
          "INSERT OR IGNORE INTO tower_sects (user_id, id, fixed_data, state, attacked_at) VALUES (?, 1, '{}', 1, 0)",
          {user});
    }
  }

  /// Taps the card of the tower of that name.
  void Pick(std::string_view name) {
    Reach("btnClick");
    const std::vector<std::string> texts = Texts();
    // The button's number comes from the bystanders listed ahead of the name: with one before it,
    // btnClick#2 is tapped. This holds only while the other cards all read 路人塔.
    const auto cardsBefore = std::count(texts.begin(), std::ranges::find(texts, name), "路人塔");
    Tap("btnClick#" + std::to_string(cardsBefore + 1));
  }

  const CloudServer server{DataFolder() / "server"};
};

TEST_F(TwoDevicesTest, OneAttacksAndRobsTheOtherWhoLaterTakesRevenge) {
  SwitchTo("b");
  FoundTower("乙塔", 1000);
  BuildTo(3);
  Tower().define = 1;
  Await(Manager().AddCoin(1000));

  SwitchTo("a");
  FoundTower("甲塔", 1'000'000);
  EditTuning().menpaiBattleCoinFactor = EditTuning().menpaiRobCoinFactor = 100;
  Tower().define = 2;
  OpenWheel();
  LeaveMatchable(2);
  for (const int coin : {0, 400}) {  // The first attack only breaks the formation.
    Spin(SeekingKarma::Attack);
    Pick("乙塔");
    Reach("UITowerBattleResultView");
    Tap("buttonConfirm");
    EXPECT_EQ(Tower().coin, coin);
  }
  LeaveMatchable(3);
  Spin(SeekingKarma::Steal);
  Pick("乙塔");
  Reach("btnAttackTeam");
  // The other tower's 1000 coins are now split into 400 fought for, 300 robbed and 300 left, which
  // its own next launch has to show.
  EXPECT_EQ(Tower().coin, 700);

  SwitchTo("b");
  Restart();
  EditTuning().menpaiBattleCoinFactor = 100;
  EditTuning().revengeVedioAddTimes = 1;
  EXPECT_TRUE(Manager().IsTowerBeAttacked);
  EXPECT_EQ(Tower().coin, 300);
  EXPECT_EQ(Tower().lvl, 2);
  EXPECT_EQ(Tower().define, 0);
  EXPECT_EQ(Sects()[0]->state, web::stateMenpai::frequentDeath);
  Step("buttonBabel", "btnBuild");
  Step("btnAttackRecord", "btnRevenge");
  for (const char* text : {"甲塔", "被破坏了护山大阵", "通天币减少: 400", "被盗取通天币，数量：300"}) {
    EXPECT_TRUE(Shows(text)) << text;
  }
  Step("btnRevenge#2", "UITowerBattleResultView");
  EXPECT_TRUE(Shows("【乙塔】攻打【甲塔】"));
  Step("buttonConfirm", "btnAttackRecord");
  Step("btnAttackRecord", "btnRevenge");
  EXPECT_TRUE(Shows("报复+1"));
  // The record's one revenge is spent. This tap earns another, which the next fight uses up, so
  // its count ends at 0 while the untouched record keeps 1.
  Tap("btnRevenge#2");
  EXPECT_TRUE(RunUntil([this] { return !Shows("报复+1") && TakesTaps("btnRevenge"); }));
  Step("btnRevenge#2", "UITowerBattleResultView");

  Restart();
  EXPECT_FALSE(Manager().IsTowerBeAttacked);
  EXPECT_EQ(Tower().coin, 400) << "even a lost fight brings half the base";
  const BabelTowerData& tower = Manager().curBabelTowerData;
  EXPECT_EQ(tower.local->GetAttackRevengeRecord(tower.attackInfos[1].index)->times, 0);
  EXPECT_EQ(tower.local->GetAttackRevengeRecord(tower.attackInfos[0].index)->times, 1);

  SwitchTo("a");
  Restart();
  // 700 less the 100 that the two revenges together brought the other.
  EXPECT_EQ(Tower().coin, 600);
  EXPECT_EQ(Tower().define, 2) << "formations do not stop a revenge";
  EXPECT_EQ(Manager().curBabelTowerData.attackInfos.size(), 2u);
}

}  // namespace
}  // namespace yx
