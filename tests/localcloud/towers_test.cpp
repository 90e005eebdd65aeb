#include "cloud/account/account_key.h"
#include "cloud/client/old_client.h"
#include "cloud/client/service_setting.h"
#include "cloud/protocol/web_game_records.h"
#include "cloud/protocol/web_tower_records.h"
#include "engine/platform/preferences.h"
#include "framework/services/security/digests.h"
#include "game/config/config.h"
#include "game/model/static_helper.h"
#include "localcloud/backend.h"
#include "localcloud/database.h"
#include "support/cloud_test.h"
#include "support/run_builder.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

using namespace web;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kSectExisted = 6001;
constexpr int kReportRefused = 6002;
constexpr int kTopLevel = 20;
constexpr int kSucceeded = 1000;
constexpr int kBeyondTheRules = 6006;
constexpr int kForceRefused = 6008;
constexpr int kNotThisCycle = 6007;

class TowerBackendTest : public CloudTest {
 protected:
  /// Sends the request from the game of the player that it names, as the reporter's when it names two. A report is
  /// preceded by its reporter's look at the tower that it strikes, as a battle is.
  template <class Request>
  std::optional<ResponseInfo> Send(const char* function, const Request& request) {
    return SendJson(function, JsonMapper::ToJson(request));
  }
  std::optional<ResponseInfo> SendJson(const char* function, const std::string& json) {
    const Json fields = Json::Parse(json);
    const Json& origin = fields.Get("origin");
    const std::string actor = !origin.IsNull() ? origin.Get("userId").AsString()
                              : fields.Contains("userId") && !std::string_view(function).starts_with("Report")
                                  ? fields.Get("userId").AsString()
                                  : reporter;
    const Json& target = fields.Get("target");
    const std::string victim = !target.IsNull()                                   ? target.Get("userId").AsString()
                               : std::string_view(function).starts_with("Report") ? fields.Get("userId").AsString()
                                                                                  : "";
    ActAs(actor);
    if (!victim.empty()) {
      // The wheel offers the tower, and the battle fetches it.
      Await(Tarn::OldService::TapTapService::Call("SeekMatchUser", JsonMapper::ToJson(SeekMatchRequest{20})));
      Await(Tarn::OldService::TapTapService::Call("GetAllTowerData",
                                                  JsonMapper::ToJson(GetAllTowerDataRequest{victim, false})));
    }
    return Await(Tarn::OldService::TapTapService::Call(function, json));
  }
  /// The calls that follow come from the game of this player, whom the store knows with a key of his own.
  void ActAs(const std::string& user) {
    const std::string key = "key-" + user;
    cloud->GetBackend().Store().Run(
        "INSERT OR IGNORE INTO players (id, object_id, device_id, key_hash) VALUES (?1, ?1, ?1, ?2)",
        {user, SHA::GetSHA256Hash(key)});
    Preferences::SetString(AccountKey::kPreference, key);
  }
  template <class Reply = OnLineResponse, class Request>
  Reply Call(const char* function, const Request& request) {
    const auto reply = Send(function, request);
    EXPECT_TRUE(StaticHelper::CheckLeanCloudReturn(reply)) << function << ": " << reply->errorInfo->errorInfo;
    return JsonMapper::ToObject<Reply>(reply->result);
  }

  static AddOrReplaceMenpaiRequest Sect(std::string user, int id, std::string name, int replaced = -1) {
    // Fifty disciples of the last realm, at nearly the most that they can have.
    return {user,
            replaced,
            id,
            {.menpaiName = name,
             .recordFriars = {{TypePeriod::Huashen, 50}},
             .totalFightValue = 99'000'000,
             .listMasterTalent = {1}}};
  }
  static TowerData Tower(int coin, int lvl = 1, int define = 0) { return {"塔", "icon", coin, lvl, define}; }
  static std::string Attack(int64_t index) { return JsonMapper::ToJson(AttackInfo{.index = index}); }
  /// The record that the victim keeps of it: it names its reporter and his tower.
  static std::string Kept(int64_t index, std::string reporter = "1001") {
    return JsonMapper::ToJson(AttackInfo{.index = index, .id = reporter, .icon = "icon", .name = "塔"});
  }
  /// A tower at its last level, which soars, named after its player, who may be known by his name.
  std::string Soarer(const std::string& name) {
    const bool is_id = name.find_first_not_of("0123456789") == std::string::npos;
    const std::string user = is_id ? name : soarers.emplace(name, std::to_string(2001 + soarers.size())).first->second;
    ActAs(user);
    const std::optional<TowerData> held = Get(user).towerData;
    if (!held) Call("CreateBabelTower", CreateBabelTowerRequest{user, {name, "", 0, 1}, Sect(user, 1, "青云")});
    const TowerData tower = Get(user).towerData.value();
    // Built as the game builds, a level at a time with the coin that the wheel gives.
    for (int lvl = tower.lvl + 1; lvl <= kTopLevel; ++lvl) {
      Call("UpdateBabelTower", UpdateTowerRequest{user, {tower.name, tower.icon, tower.coin, lvl, tower.define}});
    }
    return user;
  }
  std::map<std::string, std::string> soarers;  ///< The ids of players known by their names.

  /// A tower founded as the game founds it, which then wins coin at the wheel.
  void Create(const std::string& user, int coin = 0) {
    Call("CreateBabelTower", CreateBabelTowerRequest{user, Tower(0), Sect(user, 1, "青云")});
    if (coin != 0) Call("UpdateBabelTower", UpdateTowerRequest{user, Tower(coin)});
  }
  GetAllTowerDataResponse Get(const std::string& user, bool attacks = true) {
    ActAs(user);
    return Call<GetAllTowerDataResponse>("GetAllTowerData", GetAllTowerDataRequest{user, attacks});
  }
  std::vector<std::string> SectNames(const std::string& user) {
    std::vector<std::string> names;
    for (const auto& sect : Get(user).menpaiDataList) {
      names.push_back(JsonMapper::ToObject<MenPaiFixedData>(*sect.fixedData).menpaiName);
    }
    return names;
  }
  std::vector<std::string> Matches(int count = 5) {
    std::vector<std::string> users;
    for (const auto& tower : Call<TowerSeekMatchResponse>("SeekMatchUser", SeekMatchRequest{count}).towerDataList) {
      users.push_back(tower.userId);
    }
    return users;
  }
  template <class Request>
  int Code(const char* function, const Request& request) {
    return static_cast<int>(Send(function, request)->errorInfo->errorCode);
  }
  /// The game's uploads of a tower that it built up to this one, a level at a time from the owner's copy, which still
  /// holds what reports took since he last fetched his tower.
  void Upload(const UpdateTowerRequest& request) {
    const auto copy = cloud->GetBackend().Store().First(
        "SELECT lvl + coalesce((SELECT lvl FROM tower_losses WHERE user_id = ?1), 0) FROM towers WHERE user_id = ?1",
        {request.userId});
    for (int64_t lvl = copy ? copy->Int(0) + 1 : 2; lvl < request.towerData.lvl; ++lvl) {
      UpdateTowerRequest step = request;
      step.towerData.lvl = static_cast<int>(lvl);
      Call("UpdateBabelTower", step);
    }
    Call("UpdateBabelTower", request);
  }
  static std::string Theft(int coin) { return JsonMapper::ToJson(RobEventData{coin}); }
  std::string reporter = "1001";  ///< Of a report that names no reporter.
  void Pass(int64_t seconds) { platform.SetUtcNow(platform.UtcNowMilliseconds() + seconds * 1000); }
};

TEST_F(TowerBackendTest, ResentUploadsChangeNothing) {
  EXPECT_FALSE(Get("1001").towerData);
  EXPECT_THAT(SectNames("1001"), IsEmpty());
  Create("1001");
  EXPECT_EQ(Get("1001").menpaiDataList.at(0).fixedData, JsonMapper::ToJson(Sect("1001", 1, "青云").fixedData));

  Upload(UpdateTowerRequest{"1001", Tower(50, 2)});
  Upload(UpdateTowerRequest{"1001", Tower(50, 3)});
  for (int sent = 0; sent < 2; ++sent) {
    Create("1001");
    Call("AddOrReplaceMenpai", Sect("1001", 2, "紫霄"));
  }
  EXPECT_EQ(Get("1001").towerData->lvl, 3);
  EXPECT_THAT(SectNames("1001"), ElementsAre("青云", "紫霄"));

  Call("AddOrReplaceMenpai", Sect("1001", 1, "白鹤", 1));
  Call("UpLoadAllMenpaiState", UpLoadAllMenpaiStateRequest{"1001", {{.id = 1, .state = 3, .lastAttackedTime = 99}}});
  Call("AddOrReplaceMenpai", Sect("1001", 1, "白鹤", 1));
  // The first creation, sent again after its sect was replaced, is refused.
  EXPECT_EQ(Code("CreateBabelTower", CreateBabelTowerRequest{"1001", Tower(0), Sect("1001", 1, "青云")}), kSectExisted);
  EXPECT_THAT(SectNames("1001"), ElementsAre("紫霄", "白鹤"));
  EXPECT_EQ(Get("1001").menpaiDataList.at(1).state, 3);
}

TEST_F(TowerBackendTest, ASectIdThatTheTowerHoldsIsRefusedAndChangesNothing) {
  Create("1001");
  Call("AddOrReplaceMenpai", Sect("1001", 2, "紫霄"));
  const std::pair<const char*, std::string> refused[] = {
      {"CreateBabelTower", JsonMapper::ToJson(CreateBabelTowerRequest{"1001", Tower(0), Sect("1001", 1, "白鹤")})},
      {"AddOrReplaceMenpai", JsonMapper::ToJson(Sect("1001", 2, "白鹤"))},
      // Replacing sect 1 by one under the id of sect 2.
      {"AddOrReplaceMenpai", JsonMapper::ToJson(Sect("1001", 2, "白鹤", 1))},
  };
  for (const auto& [function, request] : refused) {
    const auto reply = Await(Tarn::OldService::TapTapService::Call(function, request));
    EXPECT_EQ(static_cast<int>(reply->errorInfo->errorCode), kSectExisted) << request;
    EXPECT_THAT(reply->errorInfo->errorInfo, testing::HasSubstr("门派")) << request;
  }
  EXPECT_THAT(SectNames("1001"), ElementsAre("青云", "紫霄"));
}

TEST_F(TowerBackendTest, MatchesTowersWithSectsWhetherTheirOwnersPlayOrNot) {
  Create("1001");
  Create("1002");
  Create("1003");
  Upload(UpdateTowerRequest{"1004", Tower(5)});
  for (const char* user : {"1001", "1002", "1003"}) Call("SetUserOnLine", OnLineRequest{user});
  EXPECT_THAT(Matches(), UnorderedElementsAre("1001", "1002", "1003"));
  // One more than asked for, so that the asker still has enough when he drops his own.
  EXPECT_EQ(Matches(2).size(), 3u);
  EXPECT_EQ(Matches(1).size(), 2u);
}

TEST_F(TowerBackendTest, ReportsChangeTheVictimAndNeverTheReportersTower) {
  Create("1001", 70);
  Create("1002", 100);
  Upload(UpdateTowerRequest{"1002", Tower(100, 3, 2)});
  const TowerAttackResult attacker{"1001", Tower(0), 1, 2, 500};
  Call("ReportMenPaiBattleResult",
       AttackResultRequest{attacker, TowerAttackResult{"1002", Tower(60, 2, 2), 1, 4, 500}, Attack(1), "{}"});
  EXPECT_EQ(Get("1002").towerData->coin, 60);
  EXPECT_EQ(Get("1002").towerData->lvl, 2);
  Call("ReportMenPaiDefineResult", AttackDefineRequest{"1002", Tower(60, 2, 1), Attack(2)});
  EXPECT_EQ(Get("1002").towerData->define, 1);
  Call("ReportRobResult", RobResultRequest{{"1001", Tower(0)}, TowerSeekData{"1002", Tower(10)}, Attack(3), Theft(50)});

  EXPECT_EQ(Get("1002").towerData->coin, 10);
  EXPECT_EQ(Get("1002").menpaiDataList.at(0).state, 4);
  EXPECT_THAT(Get("1002").attackInfoList, ElementsAre(Kept(3), Kept(2), Kept(1)));
  EXPECT_THAT(Get("1002", false).attackInfoList, IsEmpty());
  EXPECT_EQ(Get("1001").menpaiDataList.at(0).state, 2);

  // Against robots.
  Call("ReportMenPaiBattleResult", AttackResultRequest{TowerAttackResult{"1001", Tower(0), 1, 3, 600}});
  Call("ReportRobResult", RobResultRequest{{"1001", Tower(0)}});
  EXPECT_EQ(Get("1001").menpaiDataList.at(0).lastAttackedTime, 600);
  EXPECT_EQ(Get("1001").towerData->coin, 70);
  EXPECT_THAT(Get("1001").attackInfoList, IsEmpty());
}

TEST_F(TowerBackendTest, WhatReportsTakeStaysTakenThroughTheOwnersUploadsUntilHeFetchesHisTower) {
  Create("1001");
  Create("1002");
  Upload(UpdateTowerRequest{"1002", Tower(2000, 3, 1)});
  Get("1002");
  const auto stored = [this] {
    const TowerData tower = Get("1002", false).towerData.value();
    return std::tuple(tower.coin, tower.lvl, tower.define);
  };
  const TowerAttackResult attacker{"1001", Tower(0), 1, 2, 500};
  Call("ReportMenPaiDefineResult", AttackDefineRequest{"1002", Tower(2000, 3, 0), Attack(1)});
  Call("ReportMenPaiBattleResult",
       AttackResultRequest{attacker, TowerAttackResult{"1002", Tower(1900, 2, 0), 1, 4, 500}, Attack(2), "{}"});
  // A thief saw the tower when it was matched; his report says what he took.
  Call("ReportRobResult",
       RobResultRequest{{"1001", Tower(0)}, TowerSeekData{"1002", Tower(9999)}, Attack(3), Theft(50)});
  EXPECT_EQ(stored(), std::tuple(1850, 2, 0));

  // The owner, at the wheel all along, wins 30 coin and a formation, then builds a level.
  Upload(UpdateTowerRequest{"1002", Tower(2030, 3, 2)});
  EXPECT_EQ(stored(), std::tuple(1880, 2, 1));
  Upload(UpdateTowerRequest{"1002", Tower(1530, 4, 2)});
  EXPECT_EQ(stored(), std::tuple(1380, 3, 1));

  // The sect that the battle struck, dying since 500, stays so through his uploads of its state after a soar.
  Call("UpLoadAllMenpaiState", UpLoadAllMenpaiStateRequest{"1002", {{.id = 1, .state = 2, .lastAttackedTime = 400}}});
  EXPECT_EQ(Get("1002", false).menpaiDataList.at(0).state, 4);
  EXPECT_EQ(Get("1002", false).menpaiDataList.at(0).lastAttackedTime, 500);

  // His own fetch shows him the losses, and his copy holds them from then on.
  EXPECT_EQ(Get("1002").towerData->coin, 1380);
  Upload(UpdateTowerRequest{"1002", Tower(1400, 3, 1)});
  EXPECT_EQ(stored(), std::tuple(1400, 3, 1));
  Call("UpLoadAllMenpaiState", UpLoadAllMenpaiStateRequest{"1002", {{.id = 1, .state = 1, .lastAttackedTime = 500}}});
  EXPECT_EQ(Get("1002").menpaiDataList.at(0).state, 1);
}

TEST_F(TowerBackendTest, AReportThatRaisesItsVictimOrTakesMoreThanOneBlowIsRefused) {
  Create("1001");
  Create("1002");
  Upload(UpdateTowerRequest{"1002", Tower(1000, 3, 1)});
  const TowerAttackResult attacker{"1001", Tower(0), 1, 3, 500};
  const auto battle = [&](TowerData left) {
    return JsonMapper::ToJson(
        AttackResultRequest{attacker, TowerAttackResult{"1002", left, 1, 4, 500}, Attack(1), "{}"});
  };
  const auto breaking = [&](TowerData left) {
    return JsonMapper::ToJson(AttackDefineRequest{"1002", left, Attack(2)});
  };
  const auto theft = [&](int coin) {
    return JsonMapper::ToJson(
        RobResultRequest{{"1001", Tower(0)}, TowerSeekData{"1002", Tower(0)}, Attack(3), Theft(coin)});
  };
  const std::pair<const char*, std::string> refused[] = {
      {"ReportMenPaiBattleResult", battle(Tower(1001, 3, 1))},  // adds coin
      {"ReportMenPaiBattleResult", battle(Tower(599, 2, 1))},   // more coin than the greatest win takes
      {"ReportMenPaiBattleResult", battle(Tower(900, 1, 1))},   // two levels
      {"ReportMenPaiBattleResult", battle(Tower(900, 4, 1))},   // raises the level
      {"ReportMenPaiBattleResult", battle(Tower(900, 2, 0))},   // a battle breaks no formation
      {"ReportMenPaiBattleResult", battle(Tower(900, 2, 2))},   // adds a formation
      {"ReportMenPaiDefineResult", breaking(Tower(1000, 3, 2))},
      {"ReportMenPaiDefineResult", breaking(Tower(990, 3, 0))},  // a broken defence takes no coin
      {"ReportMenPaiDefineResult", breaking(Tower(1000, 2, 0))},
      {"ReportRobResult", theft(301)},
  };
  for (const auto& [function, request] : refused) {
    EXPECT_EQ(static_cast<int>(SendJson(function, request)->errorInfo->errorCode), kReportRefused) << request;
  }
  EXPECT_FALSE(
      StaticHelper::CheckLeanCloudReturn(Send("ReportRobResult", RobResultRequest{{"1001"}, {{"1002", Tower(0)}}})));
  EXPECT_EQ(Get("1002").towerData->coin, 1000);
  EXPECT_EQ(Get("1002").towerData->lvl, 3);
  EXPECT_EQ(Get("1002").towerData->define, 1);
  EXPECT_THAT(Get("1002").attackInfoList, IsEmpty());
  EXPECT_EQ(Get("1001").menpaiDataList.at(0).state, 1);

  // The most that one blow takes.
  Call("ReportMenPaiBattleResult",
       AttackResultRequest{attacker, TowerAttackResult{"1002", Tower(600, 2, 1), 1, 4, 500}, Attack(4), "{}"});
  Call("ReportMenPaiDefineResult", AttackDefineRequest{"1002", Tower(600, 2, 0), Attack(5)});
  Call("ReportRobResult",
       RobResultRequest{{"1001", Tower(0)}, TowerSeekData{"1002", Tower(300)}, Attack(6), Theft(300)});
  EXPECT_EQ(Get("1002").towerData->coin, 300);
  // A victim loses no more than it has.
  Call("ReportRobResult", RobResultRequest{{"1001", Tower(0)}, TowerSeekData{"1002", Tower(0)}, Attack(7), Theft(300)});
  EXPECT_EQ(Get("1002").towerData->coin, 0);
}

TEST_F(TowerBackendTest, TheMostThatABlowTakesIsWhatTheGamesRulesGive) {
  LoadShippedTables();
  const VerticalDefine& tuning = *StaticHelper::configExcel->GetVertical();
  Create("1001");
  Create("1002");
  Upload(UpdateTowerRequest{"1002", Tower(10'000)});
  const int theft = 3 * tuning.menpaiRobCoinFactor;
  const int battle = 4 * tuning.menpaiBattleCoinFactor;
  EXPECT_TRUE(StaticHelper::CheckLeanCloudReturn(
      Send("ReportRobResult",
           RobResultRequest{{"1001", Tower(0)}, TowerSeekData{"1002", Tower(0)}, Attack(1), Theft(theft)})));
  EXPECT_TRUE(StaticHelper::CheckLeanCloudReturn(
      Send("ReportMenPaiBattleResult",
           AttackResultRequest{TowerAttackResult{"1001", Tower(0), 1, 1},
                               TowerAttackResult{"1002", Tower(10'000 - theft - battle), 1, 4}, Attack(2), "{}"})));
  EXPECT_EQ(Get("1002").towerData->coin, 10'000 - theft - battle);
}

TEST_F(TowerBackendTest, ARefusedReportChangesNothing) {
  Create("1001");
  Create("1002", 100);
  const AttackResultRequest report{TowerAttackResult{"1001", Tower(0), 1, 2}, TowerAttackResult{"1002", Tower(0), 1, 4},
                                   "not a record"};
  EXPECT_FALSE(StaticHelper::CheckLeanCloudReturn(Send("ReportMenPaiBattleResult", report)));
  EXPECT_EQ(Get("1001").menpaiDataList.at(0).state, 1);
  EXPECT_EQ(Get("1002").towerData->coin, 100);
}

TEST_F(TowerBackendTest, RanksByForceAndByTimeWithinACycle) {
  Create("1001", 70);
  const auto rank = [this](const char* function, const char* user, int count = 50) {
    return Call<GetRankResponse>(function, GetRankRequest{user, count});
  };
  for (const auto& [user, force] : {std::pair{"1001", 9}, {"1002", 100}, {"1003", 20}, {"1001", 9}}) {
    Soarer(user);
    Call("UpLoadEnterRankData", EnterRankRequest{user, {user, "", 0, 9}, force});
    Pass(10);
  }
  const GetRankResponse force = rank("GetForceRankData", "1001", 2);
  ASSERT_EQ(force.rankDataList.size(), 2u);
  EXPECT_EQ(force.rankDataList[0].data, "100");
  EXPECT_EQ(force.myOrder, 3);
  // The entry names the tower as the store holds it, whatever the entry says.
  EXPECT_EQ(force.myRank.value().name, "塔");
  EXPECT_EQ(rank("GetTimeRankData", "1001").myOrder, 1);
  EXPECT_EQ(rank("GetTimeRankData", "1005").myOrder, -1);
  EXPECT_EQ(Get("1001").towerData->coin, 70);

  const int64_t cycle_end = DateTime::Now().Date().AddDays(7).ToUnixMilliseconds();
  platform.SetUtcNow(cycle_end - 5000);
  EXPECT_EQ(rank("GetForceRankData", "1002").myOrder, 1);
  platform.SetUtcNow(cycle_end);
  EXPECT_THAT(rank("GetForceRankData", "1002").rankDataList, IsEmpty());
}

TEST_F(TowerBackendTest, AnEntryThatWaitedOutAnOutageKeepsTheTimeOfItsSoarWithinItsCycle) {
  const int64_t cycle_start = DateTime::Now().Date().ToUnixSeconds();
  // Their towers came to the top first.
  for (const char* name : {"arrived", "waited", "ahead", "before its cycle"}) Soarer(name);
  Pass(3600);
  const int64_t soared = DateTime::Now().ToUnixSeconds();
  const auto enter = [&](const char* name, std::optional<int64_t> at) {
    EnterRankRequest entry{soarers.at(name), {name, "", 0, kTopLevel}, 5};
    entry.soaredAt = at;
    Call("UpLoadEnterRankData", entry);
  };
  Pass(600);
  enter("arrived", std::nullopt);
  Pass(60);
  // It soared before the other arrived, and arrives after it.
  enter("waited", soared);
  enter("ahead", DateTime::Now().ToUnixSeconds() + 60);
  enter("before its cycle", cycle_start - 1);
  std::vector<std::string> names;
  for (const RankData& row : Call<GetRankResponse>("GetTimeRankData", GetRankRequest{"1001", 50}).rankDataList) {
    names.push_back(row.name);
  }
  EXPECT_THAT(names, ElementsAre("waited", "arrived", "ahead", "before its cycle"));
}

TEST_F(TowerBackendTest, EachSoarIsFiledUnderTheCycleThatItsPlayersClockShows) {
  // The world began on the server's 28th of December, five hours west of Greenwich; a cycle lasts a week.
  const auto at = [this](int month, int day, int hour) {
    platform.SetUtcNow(
        DateTime(month == 12 ? 2026 : 2027, month, day, hour, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds());
    return platform.UtcNowMilliseconds() / 1000;
  };
  at(12, 28, 12);
  const TapTapServiceSetting& setting = TapTapServiceSetting::Require();
  platform.transport = cloud = ScriptedTransport::Install(std::make_shared<localcloud::Backend>(
      DataFolder() / "west.db", localcloud::Credentials{setting.AppId, setting.AppKey},
      localcloud::HostClock{&DateTime::UtcNow, -5 * 3600}));
  StaticHelper::gameSettingData = std::make_shared<GameSettingData>(JsonMapper::ToObject<GameSettingData>(
      Await(Tarn::OldService::TapTapService::Call("GetGameSetting", "{}"))->result));

  // The player's screen shows the cycle that holds his clock, and the cloud files him under it.
  const auto playAt = [this](int zone_hours) {
    platform.localOffsetSeconds = zone_hours * 3600;
    const int64_t now = platform.UtcNowMilliseconds() / 1000;
    const auto shown = BabelTowerManager::CalcFengShenDate(now).value();
    EXPECT_LE(shown.cycleStartDay.ToUnixSeconds(), now);
    EXPECT_GT(shown.cycleEndDay.ToUnixSeconds(), now);
    return BabelTowerManager::CycleNumber(now);
  };
  const auto soar = [&](const std::string& user, int zone_hours) {
    const std::string id = Soarer(user);
    Call("UpLoadEnterRankData", EnterRankRequest{id, {user, "", 0, 9}, 5, playAt(zone_hours)});
  };
  const auto ranked = [&](int zone_hours) {
    std::vector<std::string> names;
    const auto reply = Call<GetRankResponse>("GetTimeRankData", GetRankRequest{"1001", 50, playAt(zone_hours)});
    for (const RankData& row : reply.rankDataList) names.push_back(row.name);
    return names;
  };

  // Four in the morning of the 4th in the east, where the second cycle has begun; eight in the evening of the 3rd at
  // Greenwich, and three in the afternoon at the server, where the first goes on.
  at(1, 3, 20);
  soar("east", 8);
  soar("greenwich", 0);
  EXPECT_THAT(ranked(8), ElementsAre("east"));
  EXPECT_THAT(ranked(0), ElementsAre("greenwich"));
  EXPECT_THAT(ranked(-5), ElementsAre("greenwich"));
  at(1, 4, 1);
  EXPECT_THAT(ranked(0), ElementsAre("east"));
  EXPECT_THAT(ranked(-5), ElementsAre("greenwich"));

  // An entry that is resent in a later cycle stays in its own.
  at(1, 10, 12);
  const EnterRankRequest late{Soarer("late"), {"late", "", 0, 9}, 5, playAt(8)};
  at(1, 11, 12);
  Call("UpLoadEnterRankData", late);
  EXPECT_THAT(ranked(8), IsEmpty());
  platform.localOffsetSeconds = 8 * 3600;
  EXPECT_EQ(Call<GetRankResponse>("GetTimeRankData", GetRankRequest{late.userId, 50, 1}).myOrder, 2);

  // One that names no cycle, as a resend from before cycles were named, is filed under the server's own; and no clock
  // on earth is in a cycle that has not begun anywhere.
  Call("UpLoadEnterRankData", EnterRankRequest{Soarer("unnamed"), {"unnamed", "", 0, 9}, 5});
  EXPECT_THAT(ranked(-5), ElementsAre("unnamed"));
  EXPECT_FALSE(StaticHelper::CheckLeanCloudReturn(
      Send("UpLoadEnterRankData", EnterRankRequest{Soarer("early"), {"early", "", 0, 9}, 5, 3})));
}

}  // namespace
TEST_F(TowerBackendTest, ATowerIsFoundedAsTheGameFoundsItAndGainsOnlyAsTheRulesGive) {
  const auto stored = [&](const std::string& user) {
    const TowerData tower = Get(user).towerData.value();
    return std::tuple(tower.coin, tower.lvl, tower.define);
  };
  Call("CreateBabelTower",
       CreateBabelTowerRequest{"1001", {"塔", "icon", 2'147'483'647, kTopLevel, 2}, Sect("1001", 1, "青云")});
  EXPECT_EQ(stored("1001"), std::tuple(0, 1, 0));
  // A tower that an upload founds is founded the same.
  Call("UpdateBabelTower", UpdateTowerRequest{"1002", Tower(0, kTopLevel)});
  EXPECT_EQ(stored("1002"), std::tuple(0, 2, 0));

  // A level at a time: the upload after a lost one keeps one of its two.
  Call("UpdateBabelTower", UpdateTowerRequest{"1001", Tower(0, 3)});
  EXPECT_EQ(stored("1001"), std::tuple(0, 2, 0));
  // A new player's power and two days of videos at the richest outcome: 600 coin for each of 210 spins, of which
  // the first level took 300.
  constexpr int kLeft = 600 * 210 - 300;
  const std::tuple<const char*, TowerData, int> uploads[] = {
      {"all the coin in the world", Tower(2'147'483'647, 2), kBeyondTheRules},
      {"a formation more than the wheel can give", Tower(kLeft - 599, 2, 1), kBeyondTheRules},
      {"all that the wheel can give", Tower(kLeft, 2), kSucceeded},
      {"a coin more", Tower(kLeft + 1, 2), kBeyondTheRules},
      {"a loss", Tower(kLeft - 1000, 2), kSucceeded},
      {"the loss won back", Tower(kLeft, 2), kBeyondTheRules},
  };
  for (const auto& [what, tower, code] : uploads) {
    EXPECT_EQ(Code("UpdateBabelTower", UpdateTowerRequest{"1001", tower}), code) << what;
  }
  EXPECT_EQ(stored("1001"), std::tuple(kLeft - 1000, 2, 0));
  // A point of power comes back in six minutes, and the day's videos with it: one more spin's coin.
  Pass(360);
  EXPECT_EQ(Code("UpdateBabelTower", UpdateTowerRequest{"1001", Tower(kLeft - 399, 2)}), kBeyondTheRules);
  EXPECT_EQ(Code("UpdateBabelTower", UpdateTowerRequest{"1001", Tower(kLeft - 400, 2)}), kSucceeded);
  Pass(720);
  EXPECT_EQ(Code("UpdateBabelTower", UpdateTowerRequest{"1001", Tower(kLeft - 400, 2, 2)}), kSucceeded);
  EXPECT_EQ(stored("1001"), std::tuple(kLeft - 400, 2, 2));
}

TEST_F(TowerBackendTest, AStruckSectHealsOnlyAsTheRulesHealIt) {
  Create("1001");
  Create("1002");
  const int struck = static_cast<int>(DateTime::Now().ToUnixSeconds());
  Call("ReportMenPaiBattleResult", AttackResultRequest{TowerAttackResult{"1001", Tower(0), 1, 2, struck},
                                                       TowerAttackResult{"1002", Tower(0), 1, 4, struck}, Attack(1)});
  EXPECT_EQ(Get("1002").menpaiDataList.at(0).state, 4);
  constexpr int kStep = 6 * 3600;
  const auto upload = [&](int state, int attacked_at) {
    return Code("UpLoadAllMenpaiState",
                UpLoadAllMenpaiStateRequest{"1002", {{.id = 1, .state = state, .lastAttackedTime = attacked_at}}});
  };
  // Whole at once, by forgetting the blow, or by dating it earlier.
  EXPECT_EQ(upload(1, struck), kReportRefused);
  EXPECT_EQ(upload(1, 0), kReportRefused);
  EXPECT_EQ(upload(4, struck - kStep), kReportRefused);
  EXPECT_EQ(upload(3, struck), kReportRefused);
  // Nor may the owner heal it by reporting a battle of his own, which counts as a battle and heals nothing: his game
  // may hold a sect that took the place of an injured one, whose injury it keeps.
  const auto revenge = [&](int state, int attacked_at) {
    return Code("ReportMenPaiBattleResult",
                AttackResultRequest{TowerAttackResult{"1002", Tower(0), 1, state, attacked_at}});
  };
  EXPECT_EQ(revenge(2, struck), kSucceeded);
  EXPECT_EQ(Get("1002").menpaiDataList.at(0).state, 4);
  EXPECT_EQ(Get("1002").menpaiDataList.at(0).lastAttackedTime, struck);

  // As the game heals it: a state in each six hours, its time spent with it; a soar makes it worse.
  Pass(kStep);
  EXPECT_EQ(upload(3, struck + kStep), kSucceeded);
  EXPECT_EQ(revenge(4, struck + kStep), kSucceeded);
  Pass(3 * kStep);
  EXPECT_EQ(upload(1, struck + 4 * kStep), kSucceeded);
  EXPECT_EQ(Get("1002").menpaiDataList.at(0).state, 1);
}

TEST_F(TowerBackendTest, ACountedReportKeepsItsOwnRecordAndStrikesOnlyATowerThatTheServerOffered) {
  Create("1001");
  Create("1002", 1000);
  const TowerAttackResult attacker{"1001", Tower(0), 1, 2, 500};
  const auto strike = [&](std::string record, int left) {
    return AttackResultRequest{attacker, TowerAttackResult{"1002", Tower(left), 1, 2, 500}, std::move(record), "{}"};
  };
  EXPECT_EQ(Code("ReportMenPaiBattleResult", strike("", 900)), kReportRefused);
  EXPECT_EQ(Code("ReportMenPaiDefineResult", AttackDefineRequest{"1002", Tower(1000)}), kReportRefused);
  Call("ReportMenPaiBattleResult", strike(Attack(7), 900));

  // A fetch by id that the wheel did not offer shows the tower and lets nobody strike it.
  int64_t index = 100;
  const auto fetch_then_strike = [&](const std::string& striker, const std::string& victim, int left) {
    ActAs(striker);
    Await(Tarn::OldService::TapTapService::Call("GetAllTowerData",
                                                JsonMapper::ToJson(GetAllTowerDataRequest{victim, false})));
    const AttackResultRequest report{TowerAttackResult{striker, Tower(0), 1, 2, 500},
                                     TowerAttackResult{victim, Tower(left), 1, 2, 500}, Attack(++index), "{}"};
    return static_cast<int>(
        Await(Tarn::OldService::TapTapService::Call("ReportMenPaiBattleResult", JsonMapper::ToJson(report)))
            ->errorInfo->errorCode);
  };
  EXPECT_EQ(fetch_then_strike("1001", "1002", 800), kReportRefused);
  // Nor is another report's record its own.
  EXPECT_EQ(Code("ReportMenPaiBattleResult", strike(Attack(7), 800)), kReportRefused);
  EXPECT_EQ(Get("1002").towerData->coin, 900);
  EXPECT_THAT(Get("1002").attackInfoList, ElementsAre(Kept(7)));
  // Save his revenges on the attacker, which the record gives him.
  Create("1001", 500);
  EXPECT_EQ(fetch_then_strike("1002", "1001", 400), kSucceeded);
  EXPECT_EQ(fetch_then_strike("1002", "1001", 300), kSucceeded);
  EXPECT_EQ(fetch_then_strike("1002", "1001", 200), kReportRefused);
  EXPECT_EQ(Get("1001").towerData->coin, 300);
}

TEST_F(TowerBackendTest, ACallHoldsNoMoreThanAGameSends) {
  Create("1001");
  std::vector<TowerMenpaiData> sects(4, TowerMenpaiData{.id = 1, .state = 2});
  EXPECT_NE(Code("UpLoadAllMenpaiState", UpLoadAllMenpaiStateRequest{"1001", sects}), kSucceeded);
  sects.resize(3);
  EXPECT_EQ(Code("UpLoadAllMenpaiState", UpLoadAllMenpaiStateRequest{"1001", sects}), kSucceeded);
  // A sect whose record is padded past what any game sends.
  AddOrReplaceMenpaiRequest sect = Sect("1001", 2, std::string(300 << 10, 'x'));
  EXPECT_NE(Code("AddOrReplaceMenpai", sect), kSucceeded);
  EXPECT_THAT(SectNames("1001"), ElementsAre("青云"));
}

TEST_F(TowerBackendTest, ASectsForceIsNoMoreThanItsDisciplesGive) {
  const auto enter = [&](int id, MenPaiFixedData fixed) {
    return Code("AddOrReplaceMenpai", AddOrReplaceMenpaiRequest{"1001", -1, id, std::move(fixed)});
  };
  Create("1001");
  // One disciple of the first realm: his cap and base, and a rank-one treasure's bonuses, besides the most that a
  // talisman and the sect's talents add.
  const MenPaiFixedData one{.recordFriars = {{TypePeriod::Lianqi, 1}}, .totalFightValue = 1820};
  EXPECT_EQ(enter(2, one), kSucceeded);
  MenPaiFixedData more = one;
  more.totalFightValue = 2'000'000;
  EXPECT_EQ(enter(3, more), kForceRefused);
  more.totalFightValue = 9'223'372'036'854'775'807;
  more.recordFriars = {{TypePeriod::Huashen, 1000}};
  EXPECT_EQ(enter(3, more), kForceRefused);
  more.totalFightValue = -1;
  EXPECT_EQ(enter(3, more), kForceRefused);
  EXPECT_THAT(SectNames("1001"), ElementsAre("青云", ""));
}

TEST_F(TowerBackendTest, ARankEntryBelongsToTheCycleOfASoarAfterTheStoredTowerCameToItsTop) {
  constexpr int64_t kWeek = 7 * 86400;
  // The world begins with its store, today.
  Matches();
  const int64_t first_start = DateTime::Now().Date().ToUnixSeconds();
  // A day into the second cycle, which every clock on earth shows.
  Pass(kWeek + 86400);
  const std::string user = Soarer("登顶");
  const int64_t topped = DateTime::Now().ToUnixSeconds();
  Pass(600);
  const auto enter = [&](std::optional<int> cycle, std::optional<int64_t> at) {
    EnterRankRequest entry{user, {"登顶", "", 0, kTopLevel}, 5, cycle};
    entry.soaredAt = at;
    return Code("UpLoadEnterRankData", entry);
  };
  const auto filed = [&](int cycle) {
    std::vector<std::string> times;
    for (const RankData& row : Call<GetRankResponse>("GetTimeRankData", GetRankRequest{user, 50, cycle}).rankDataList) {
      times.push_back(row.data);
    }
    return times;
  };
  // A cycle that was over before the tower came to its top, however the soar is dated.
  EXPECT_EQ(enter(0, first_start), kNotThisCycle);
  EXPECT_EQ(enter(0, topped + 60), kNotThisCycle);
  EXPECT_EQ(enter(0, std::nullopt), kNotThisCycle);
  EXPECT_THAT(filed(0), IsEmpty());
  // A soar dated before the tower came to its top is filed at its arrival.
  EXPECT_EQ(enter(1, first_start + kWeek), kSucceeded);
  EXPECT_THAT(filed(1), ElementsAre(std::to_string(DateTime::Now().ToUnixSeconds())));

  // An entry resent in the next cycle keeps the cycle and the time of its soar.
  const std::string other = Soarer("又一塔");
  const int64_t soared = DateTime::Now().ToUnixSeconds();
  Pass(kWeek);
  EnterRankRequest entry{other, {"又一塔", "", 0, kTopLevel}, 5, 1};
  entry.soaredAt = soared;
  EXPECT_EQ(Code("UpLoadEnterRankData", entry), kSucceeded);
  EXPECT_THAT(filed(1), testing::Contains(std::to_string(soared)));
}

TEST_F(TowerBackendTest, ABlowDatedAtTheEndOfTimeIsRefused) {
  Create("1001");
  Create("1002", 500);
  Json report = Json::Parse(JsonMapper::ToJson(AttackResultRequest{
      TowerAttackResult{"1001", Tower(0), 1, 2, 500}, TowerAttackResult{"1002", Tower(400), 1, 4, 500}, Attack(1)}));
  report["target"]["lastAttackedTime"] = int64_t{9'223'372'036'854'775'807};
  EXPECT_EQ(static_cast<int>(SendJson("ReportMenPaiBattleResult", report.ToString())->errorInfo->errorCode),
            kReportRefused);
  EXPECT_EQ(Get("1002").towerData->coin, 500);
}

}  // namespace yx
