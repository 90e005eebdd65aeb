#include "cloud/protocol/web_game_records.h"
#include "cloud/protocol/web_tower_records.h"
#include "framework/core/json_mapper.h"
#include "game/sim/run/finish_view.h"
#include "localcloud/backend.h"
#include "localcloud/database.h"
#include "support/cloud_server.h"
#include "tower/tower_test.h"

namespace yx {
namespace {

/// The stand-alone backend over HTTP, which goes down as a won sect or a rank entry goes up, and comes back later.
class OutageTest : public TowerTest {
 protected:
  enum class Upload { Tower, SecondSect, RankEntry };
  struct Case {
    Upload upload;
    double outage;  ///< Seconds of real time.
    bool isRestartedMidway;
    bool isSentInTheLaunch;  ///< Otherwise only the next launch has attempts left for it.
  };

  OutageTest() { options.cloudUrl = server.Url(); }

  void SwitchTo(const std::string& device) {
    Quit();
    platform.deviceId = device;
    platform.dataFolder = DataFolder() / device;
    std::filesystem::create_directories(platform.dataFolder);
  }

  /// Lets real time pass, a second in a frame.
  void Pass(double seconds) {
    for (; seconds > 0; seconds -= 1) {
      platform.Stall(std::min(seconds, 1.0) - 1.0 / VirtualPlatform::kFramesPerSecond);
      RunFrames();
    }
  }

  /// Ends a run won by conquest and takes its points, up to the sect's summary.
  void WinAndAccept() {
    for (const XianMenDefine* rival : UserDataManager::Instance().listXianMenShow) {
      if (!Sect().IsAttackXianMen(rival->ID)) Sect().AddXianMen(rival->ID, Sect().Month);
    }
    UIManager::ShowView<UIFinishView>({});
    Step("buttonOnce", "UIEnterSoarView");
    Step("buttonSure", "UITowerMenPaiDetailsView");
  }

  /// Builds the tower to its last level, from which it soars.
  void RaiseToTheTop() { BuildTo(Manager().towerMaxLvl); }

  /// Brings the device to the moment of the upload, stops the backend and makes the upload. Returns its function.
  std::string UploadIntoTheOutage(Upload upload) {
    if (upload != Upload::Tower) FoundTower();
    if (upload == Upload::RankEntry) {
      RaiseToTheTop();
      server.Stop();
      Await(Manager().UpLoadEnterRank());
      return "UpLoadEnterRankData";
    }
    StartRun();
    sectId = Sect().UID;
    WinAndAccept();
    if (upload == Upload::SecondSect) {
      server.Stop();
      Tap("buttonConfirm");
      return "AddOrReplaceMenpai";
    }
    Step("buttonConfirm", "UITowerMakeNameView");
    server.Stop();  // Only now: closing the summary has asked the cloud whether there is a tower.
    Tap("立塔");
    return "CreateBabelTower";
  }

  /// Starts the game while the backend is down, which start-up waits for until `left` seconds have passed.
  void RelaunchDuringTheOutage(double left) {
    EngineTest::Relaunch();
    Launch();
    Pass(left);
    server.Start();
    const auto isLoaded = [this] {
      const std::vector<std::string> views = Views();
      return std::ranges::count(views, "UILoadingView") == 0 &&
             (std::ranges::count(views, "UIStarView") > 0 || std::ranges::count(views, "UIMainView") > 0);
    };
    // Start-up offers another try each time that it finds no backend.
    for (int frame = 0; !isLoaded(); ++frame) {
      if (frame > 60 * VirtualPlatform::kFramesPerSecond)
        throw DriveError("start-up did not end: " + testing::PrintToString(Views()));
      if (TakesTaps("重试")) Tap("重试");
      RunFrames();
    }
  }

  /// What the cloud holds of the upload.
  bool CloudHolds(Upload upload) {
    localcloud::Database store(DataFolder() / "server" / localcloud::Backend::kFileName,
                               localcloud::Database::Access::ReadOnly);
    if (upload == Upload::RankEntry) {
      return store.First("SELECT 1 FROM rankings WHERE user_id = ?", {user}).has_value();
    }
    return store.First("SELECT 1 FROM towers WHERE user_id = ?", {user}) &&
           store.First("SELECT 1 FROM tower_sects WHERE user_id = ? AND id = ?", {user, int64_t{sectId}});
  }

  bool IsQueued(const std::string& function) const {
    return std::ranges::any_of(UserDataManager::Instance().retransmissionData->dictData,
                               [&](const auto& entry) { return entry.second.FunctionOr(entry.first) == function; });
  }

  // Every case is a new device on this one address, more than a stranger may make in an hour.
  CloudServer server{DataFolder() / "server", {"--new-accounts-per-hour", "1000"}};
  std::string user;
  int sectId = 0;
};

constexpr double kLongestWait = 30 * 60;

TEST_F(OutageTest, OutagesAtATowerUploadLoseNothingWhetherTheGameRunsOnOrIsRestartedMidway) {
  using enum Upload;
  for (const Upload upload : {Tower, SecondSect, RankEntry}) {
    for (const Case outage :
         {Case{upload, 5, false, true}, Case{upload, 60, false, true}, Case{upload, 30 * 60, false, true},
          Case{upload, 2 * 3600, false, false}, Case{upload, 5, true, true}, Case{upload, 60, true, true},
          Case{upload, 30 * 60, true, true}}) {
      const std::string name = fmt::format("upload {}, outage {} s, {}", static_cast<int>(upload), outage.outage,
                                           outage.isRestartedMidway ? "restarted midway" : "running on");
      SCOPED_TRACE(name);
      SwitchTo(std::to_string(static_cast<int>(upload)) + "-" + std::to_string(static_cast<int>(outage.outage)) +
               (outage.isRestartedMidway ? "r" : ""));
      const std::string function = UploadIntoTheOutage(upload);
      user = StaticHelper::uid;
      ASSERT_TRUE(RunUntil([&] { return IsQueued(function); }, 5));
      // A won sect's word is a pop-up, and the run is left once it is read.
      if (upload != RankEntry) Reach("UIComomPopView");
      EXPECT_TRUE(Shows("云路一时不通，通天塔的消息已妥善收存，待网络恢复后自会送达。"));
      if (upload != RankEntry) {
        Tap("buttonConfirm");
        UntilLoaded("UIStarView");
      }

      if (outage.isRestartedMidway) {
        Pass(outage.outage / 2);
        Quit();
        RelaunchDuringTheOutage(outage.outage / 2);
      } else {
        Pass(outage.outage);
        server.Start();
      }
      Pass(kLongestWait + 60);
      EXPECT_EQ(CloudHolds(upload), outage.isSentInTheLaunch);
      if (!outage.isSentInTheLaunch) {
        EXPECT_TRUE(IsQueued(function)) << "the message whose attempts ran out is kept";
        Quit();
        EngineTest::Relaunch();
        Launch();
        UntilLoaded();
        Pass(10);
        EXPECT_TRUE(CloudHolds(upload)) << "the next launch sends it";
      }
      EXPECT_FALSE(IsQueued(function));
      EXPECT_TRUE(Shows("通天塔核心数据上传成功，需要重新进入游戏"));
    }
  }
}

TEST_F(OutageTest, TwoSoarsOfTwoCyclesInAnOutageBothEnterTheirRankings) {
  FoundTower();
  RaiseToTheTop();
  user = StaticHelper::uid;
  server.Stop();
  const int cycle = BabelTowerManager::CycleNumber(StaticHelper::GetServerTime()).value();
  Await(Manager().UpLoadEnterRank());
  // The entry of the next cycle, as the game would queue it once its clock has come into that cycle.
  web::GameSettingData& settings = *StaticHelper::gameSettingData;
  settings.rankStartTime = settings.rankStartTime.AddDays(-settings.rankLastDay);
  Await(Manager().UpLoadEnterRank());
  EXPECT_EQ(UserDataManager::Instance().retransmissionData->dictData.size(), 2u) << "one entry waits for each cycle";
  // ...and the backend's clock too, for which the first soar, and the tower's coming to its top, were a cycle ago.
  const int64_t cycle_seconds = int64_t{settings.rankLastDay} * 86400;
  for (auto& [name, message] : UserDataManager::Instance().retransmissionData->dictData) {
    web::EnterRankRequest entry = JsonMapper::ToObject<web::EnterRankRequest>(message.msg);
    if (entry.cycle == cycle) *entry.soaredAt -= cycle_seconds;
    message.msg = JsonMapper::ToJson(entry);
  }
  {
    localcloud::Database store(DataFolder() / "server" / localcloud::Backend::kFileName);
    store.Run("UPDATE world SET rank_start = rank_start - rank_days * 86400");
    store.Run("UPDATE tower_progress SET topped_at = topped_at - ?", {cycle_seconds});
  }

  server.Start();
  Pass(10);
  Quit();
  EngineTest::Relaunch();
  Launch();
  UntilLoaded();
  Pass(10);
  localcloud::Database store(DataFolder() / "server" / localcloud::Backend::kFileName,
                             localcloud::Database::Access::ReadOnly);
  std::vector<int64_t> cycles;
  for (const auto& row : store.All("SELECT cycle FROM rankings WHERE user_id = ? ORDER BY cycle", {user})) {
    cycles.push_back(row.Int(0));
  }
  EXPECT_THAT(cycles, testing::ElementsAre(cycle, cycle + 1));
}

// Whoever runs a server for friends may start it again on an empty store. The device gives it the tower again as it
// last took it, with what the wheel won there.
TEST_F(OutageTest, ATowerWhoseServerRestartedOnAnEmptyStoreComesBackWithWhatTheWheelWon) {
  FoundTower();
  Restart();
  // The levels built come back too, though the server founds a tower at its first and builds it a level an upload.
  BuildTo(4);
  OpenWheel();
  Spin(SeekingKarma::AddCoin);
  Spin(SeekingKarma::Define);
  ASSERT_TRUE(RunUntil([this] { return Shows("护山大阵+1"); })) << "the upload has ended";
  const SafeTowerData won = Tower();
  ASSERT_GT(won.coin, 0);
  Quit();
  server.Stop();
  for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "server")) {
    if (file.path().filename().string().starts_with(localcloud::Backend::kFileName)) std::filesystem::remove(file);
  }
  server.Start();

  Restart();
  ASSERT_TRUE(Manager().IsUnlock()) << "the tower stands while its uploads wait";
  Pass(10);
  user = StaticHelper::uid;
  sectId = Sects()[0]->id;
  EXPECT_TRUE(CloudHolds(Upload::Tower));
  Restart();
  ASSERT_TRUE(Manager().IsUnlock()) << "the tower is lost";
  EXPECT_EQ(Tower().coin, won.coin);
  EXPECT_EQ(Tower().define, 1);
  EXPECT_EQ(Tower().lvl, 4);
}

}  // namespace
}  // namespace yx
