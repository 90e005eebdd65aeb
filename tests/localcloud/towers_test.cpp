#include "cloud/client/old_client.h"
#include "cloud/protocol/web_tower_records.h"
#include "game/model/static_helper.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

using namespace web;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TowerBackendTest : public CloudTest {
 protected:
  template <class Request>
  std::optional<ResponseInfo> Send(const char* function, const Request& request) {
    return Await(Tarn::OldService::TapTapService::Call(function, JsonMapper::ToJson(request)));
  }
  template <class Reply = OnLineResponse, class Request>
  Reply Call(const char* function, const Request& request) {
    const auto reply = Send(function, request);
    EXPECT_TRUE(StaticHelper::CheckLeanCloudReturn(reply)) << function << ": " << reply->errorInfo->errorInfo;
    return JsonMapper::ToObject<Reply>(reply->result);
  }

  static AddOrReplaceMenpaiRequest Sect(std::string user, int id, std::string name, int replaced = -1) {
    return {user, replaced, id, {.menpaiName = name, .totalFightValue = 9'000'000'000'000'000'001}};
  }
  static TowerData Tower(int coin, int lvl = 1, int define = 0) { return {"塔", "icon", coin, lvl, define}; }
  static std::string Attack(int64_t index) { return JsonMapper::ToJson(AttackInfo{.index = index}); }

  void Create(const std::string& user, int coin = 0) {
    Call("CreateBabelTower", CreateBabelTowerRequest{user, Tower(coin), Sect(user, 1, "青云")});
  }
  GetAllTowerDataResponse Get(const std::string& user, bool attacks = true) {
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
  void Pass(int64_t seconds) { platform.SetUtcNow(platform.UtcNowMilliseconds() + seconds * 1000); }
};

TEST_F(TowerBackendTest, ResentUploadsChangeNothing) {
  EXPECT_FALSE(Get("a").towerData);
  EXPECT_THAT(SectNames("a"), IsEmpty());
  Create("a");
  EXPECT_EQ(Get("a").menpaiDataList.at(0).fixedData, JsonMapper::ToJson(Sect("a", 1, "青云").fixedData));

  Call("UpdateBabelTower", UpdateTowerRequest{"a", Tower(50, 3)});
  for (int sent = 0; sent < 2; ++sent) {
    Create("a");
    Call("AddOrReplaceMenpai", Sect("a", 2, "紫霄"));
  }
  EXPECT_EQ(Get("a").towerData->lvl, 3);
  EXPECT_THAT(SectNames("a"), ElementsAre("青云", "紫霄"));

  Call("AddOrReplaceMenpai", Sect("a", 1, "白鹤", 1));
  Call("UpLoadAllMenpaiState", UpLoadAllMenpaiStateRequest{"a", {{.id = 1, .state = 3, .lastAttackedTime = 99}}});
  Call("AddOrReplaceMenpai", Sect("a", 1, "白鹤", 1));
  Create("a");
  EXPECT_THAT(SectNames("a"), ElementsAre("紫霄", "白鹤"));
  EXPECT_EQ(Get("a").menpaiDataList.at(1).state, 3);
}

TEST_F(TowerBackendTest, MatchesOnlyTowersWithSectsWhoseOwnersAreAway) {
  Create("a");
  Create("b");
  Call("UpdateBabelTower", UpdateTowerRequest{"empty", Tower(5)});
  Pass(905);
  EXPECT_THAT(Matches(), IsEmpty());
  Pass(100);
  EXPECT_THAT(Matches(), UnorderedElementsAre("a", "b"));
  EXPECT_EQ(Matches(1).size(), 1u);
  Call("SetUserOnLine", OnLineRequest{"a"});
  EXPECT_THAT(Matches(), ElementsAre("b"));
}

TEST_F(TowerBackendTest, ReportsChangeTheVictimAndNeverTheReportersTower) {
  Create("a", 70);
  Create("b", 100);
  const TowerAttackResult attacker{"a", Tower(0), 1, 2, 500};
  Call("ReportMenPaiBattleResult",
       AttackResultRequest{attacker, TowerAttackResult{"b", Tower(60, 1, 2), 1, 4, 500}, Attack(1), "{}"});
  EXPECT_EQ(Get("b").towerData->coin, 60);
  Call("ReportMenPaiDefineResult", AttackDefineRequest{"b", Tower(60, 1, 1), Attack(2)});
  EXPECT_EQ(Get("b").towerData->define, 1);
  Call("ReportRobResult", RobResultRequest{{"a", Tower(0)}, TowerSeekData{"b", Tower(10)}, Attack(3)});

  EXPECT_EQ(Get("b").towerData->coin, 10);
  EXPECT_EQ(Get("b").menpaiDataList.at(0).state, 4);
  EXPECT_THAT(Get("b").attackInfoList, ElementsAre(Attack(3), Attack(2), Attack(1)));
  EXPECT_THAT(Get("b", false).attackInfoList, IsEmpty());
  EXPECT_EQ(Get("a").menpaiDataList.at(0).state, 2);

  // Against robots.
  Call("ReportMenPaiBattleResult", AttackResultRequest{TowerAttackResult{"a", Tower(0), 1, 3, 600}});
  Call("ReportRobResult", RobResultRequest{{"a", Tower(0)}});
  EXPECT_EQ(Get("a").menpaiDataList.at(0).lastAttackedTime, 600);
  EXPECT_EQ(Get("a").towerData->coin, 70);
  EXPECT_THAT(Get("a").attackInfoList, IsEmpty());
}

TEST_F(TowerBackendTest, ARefusedReportChangesNothing) {
  Create("a");
  Create("b", 100);
  const AttackResultRequest report{TowerAttackResult{"a", Tower(0), 1, 2}, TowerAttackResult{"b", Tower(0), 1, 4},
                                   "not a record"};
  EXPECT_FALSE(StaticHelper::CheckLeanCloudReturn(Send("ReportMenPaiBattleResult", report)));
  EXPECT_EQ(Get("a").menpaiDataList.at(0).state, 1);
  EXPECT_EQ(Get("b").towerData->coin, 100);
}

TEST_F(TowerBackendTest, RanksByForceAndByTimeWithinACycle) {
  Create("a", 70);
  const auto rank = [this](const char* function, const char* user, int count = 50) {
    return Call<GetRankResponse>(function, GetRankRequest{user, count});
  };
  for (const auto& [user, force] : {std::pair{"a", 9}, {"b", 100}, {"c", 20}, {"a", 9}}) {
    Call("UpLoadEnterRankData", EnterRankRequest{user, {user, "", 0, 9}, force});
    Pass(10);
  }
  const GetRankResponse force = rank("GetForceRankData", "a", 2);
  ASSERT_EQ(force.rankDataList.size(), 2u);
  EXPECT_EQ(force.rankDataList[0].data, "100");
  EXPECT_EQ(force.myOrder, 3);
  EXPECT_EQ(force.myRank.value().name, "a");
  EXPECT_EQ(rank("GetTimeRankData", "a").myOrder, 1);
  EXPECT_EQ(rank("GetTimeRankData", "nobody").myOrder, -1);
  EXPECT_EQ(Get("a").towerData->coin, 70);

  const int64_t cycle_end = DateTime::Now().Date().AddDays(7).ToUnixMilliseconds();
  platform.SetUtcNow(cycle_end - 5000);
  EXPECT_EQ(rank("GetForceRankData", "b").myOrder, 1);
  platform.SetUtcNow(cycle_end);
  EXPECT_THAT(rank("GetForceRankData", "b").rankDataList, IsEmpty());
}

}  // namespace
}  // namespace yx
