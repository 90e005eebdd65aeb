/*
 * Checks how a sect's injuries heal and pile up, how revenge records follow the attack list, and
 * how the local tower record passes through JSON. Injury states are ordered from fit to
 * frequentDeath, and healing moves down that order one step for each recovery period. Times come
 * from StaticHelper::serverTimeStamp, which the healing tests set by hand before they call
 * UpdateStateByTime.
 */
#include "framework/core/json_mapper.h"
#include "game/model/tower/babel_tower_data.h"
#include "model/model_test.h"

namespace yx {
namespace {

using enum web::stateMenpai;
using TowerRecordsTest = SmallTablesTest;

// A step takes 360 minutes. After 400 minutes frequentDeath has healed one step to injuredHard,
// and 1080 - 400 = 680 minutes remain until fit. A state outside the known ones becomes fit.
TEST_F(TowerRecordsTest, TimeHealsEachStateOnlyOnce) {
  struct Case {
    web::stateMenpai from;
    int minutes;
    web::stateMenpai to;
    int minutesLeft;
  };
  StaticHelper::serverTimeStamp = 1'000'000;
  for (const Case& c : {Case{injuredLight, 359, injuredLight, 1},
                        {injuredLight, 360, fit, 0},
                        {frequentDeath, 400, injuredHard, 680},
                        {frequentDeath, 720, injuredLight, 360},
                        {frequentDeath, 1080, fit, 0},
                        {web::stateMenpai{9}, 5, fit, 0}}) {
    // The stamp is in seconds while the cases count minutes, hence the factor of 60.
    MenPaiSoarData sect{.state = c.from, .lastAttackedTime = 1'000'000 - c.minutes * 60};
    // Asking again at the same moment must change nothing. If the stamp stayed put after a step
    // had healed, the second call would spend the same minutes once more.
    for (int call = 0; call < 3; ++call) {
      EXPECT_EQ(sect.UpdateStateByTime(), c.minutesLeft) << c.minutes;
      EXPECT_EQ(sect.state, c.to) << c.minutes;
    }
  }
}

// The clock went back after the hit was stamped: the injury counts from when it was first seen ahead of the clock.
TEST_F(TowerRecordsTest, AnInjuryStampedAheadOfTheClockHealsAWholePeriodFromWhenItWasSeen) {
  constexpr int kSeen = 1'000'000;
  // The third value is the state expected after one healed period. The lead of the stamp varies
  // from a minute to a day, yet the results must not depend on it.
  for (const auto [from, aheadMinutes, once] :
       {std::tuple{injuredLight, 55, fit}, {injuredHard, 1, injuredLight}, {frequentDeath, 24 * 60, injuredHard}}) {
    SCOPED_TRACE(aheadMinutes);
    const int stamped = kSeen + aheadMinutes * 60;
    // States count from fit = 1, so injuredHard = 3 needs (3 - 1) * 360 = 720 minutes to heal
    // fully.
    const int period = (static_cast<int>(from) - 1) * StaticHelper::recoverTimeMinute;
    MenPaiSoarData sect{.state = from, .lastAttackedTime = stamped};
    StaticHelper::serverTimeStamp = kSeen;
    // This first call does more than read: it fixes the moment from which the injury counts, so it
    // has to come before the clock moves on.
    EXPECT_EQ(sect.UpdateStateByTime(), period);
    StaticHelper::serverTimeStamp = kSeen + 359 * 60;
    EXPECT_EQ(sect.UpdateStateByTime(), period - 359);
    EXPECT_EQ(sect.state, from);
    EXPECT_EQ(sect.lastAttackedTime, stamped) << "nothing has healed yet";
    StaticHelper::serverTimeStamp = kSeen + 360 * 60;
    EXPECT_EQ(sect.UpdateStateByTime(), period - 360);
    EXPECT_EQ(sect.state, once);
    // The stamp moves only when a step heals, and then it no longer lies ahead of the clock.
    EXPECT_EQ(sect.lastAttackedTime, kSeen + 360 * 60) << "the healed period is spent from when it was seen";
  }
}

TEST_F(TowerRecordsTest, HitsPileUpExceptOnRobots) {
  // Steps above fit add up: light on light gives hard, and light on hard gives frequentDeath,
  // which is the limit. A hit of fit adds nothing.
  for (const auto [before, hit, after] : {std::array{fit, injuredLight, injuredLight},
                                          {injuredLight, injuredLight, injuredHard},
                                          {injuredHard, injuredLight, frequentDeath},
                                          {injuredHard, fit, injuredHard},
                                          {frequentDeath, injuredHard, frequentDeath}}) {
    MenPaiSoarData sect{.state = before}, robot{.state = before, .isRobet = true};
    sect.UpdateStateOverlay(hit);
    robot.UpdateStateOverlay(hit);
    EXPECT_EQ(sect.state, after);
    // The flag is raised even where the state stays the same, as with fit on injuredHard.
    EXPECT_TRUE(sect.isUpdateState);
    EXPECT_EQ(robot.state, before);
  }
  MenPaiSoarData sect{.fixedData = {.totalFightValue = 1001}, .state = injuredHard};
  // injuredHard halves the fight value and cuts the remainder, 1001 to 500. An unknown state
  // leaves the value whole.
  EXPECT_EQ(sect.GetTotalFightValueByStatus(), 500);
  sect.state = web::stateMenpai{0};
  EXPECT_EQ(sect.GetTotalFightValueByStatus(), 1001);
}

TEST_F(TowerRecordsTest, RevengeRecordsFollowTheAttackList) {
  // An index too large for 32 bits, so any narrowing on the way would lose the record.
  constexpr int64_t kKept = 177'242'400'000'123'456;
  BabelTowerDataLocal local{.attackRevengeRecordList = {{3, 1}, {kKept, 0, 2}}};
  bool isNew = true;
  // isNew is written even when the list is empty; it goes in as true and must come out false.
  local.InitAttackRevengeRecordList({}, isNew);
  EXPECT_FALSE(isNew);
  local.InitAttackRevengeRecordList({{.index = kKept}, {.index = 7}}, isNew);
  local.UpdateAttackRevengeRecord(kKept, 2);
  EXPECT_TRUE(isNew);
  // A record whose index is not in the latest attack list is dropped, and an index seen for the
  // first time starts with times at 1.
  EXPECT_EQ(local.GetAttackRevengeRecord(3), nullptr);
  EXPECT_EQ(local.GetAttackRevengeRecord(kKept)->times, 2);
  EXPECT_EQ(local.GetAttackRevengeRecord(7)->times, 1);
}

TEST_F(TowerRecordsTest, TheLocalTowerRecordOfAnEarlierVersionLoadsWithNoWonSectWaiting) {
  // This text has no waitingEntry key. It must load as an empty optional without upsetting the
  // fields that are there.
  const auto earlier = JsonMapper::ToObject<BabelTowerDataLocal>(
      R"({"isHaveData":true,"isHasQueryData":true,"power":4,"powerUpdateTime":0,"newestSoarTime":0,)"
      R"("PowerADWatchTimes":0,"powerADWatchTimeStamp":0,"attackRevengeRecordList":[{"index":7,"times":1,"aDPlayTimes":0}]})");
  EXPECT_EQ(earlier.power, 4);
  EXPECT_EQ(earlier.attackRevengeRecordList.size(), 1u);
  EXPECT_FALSE(earlier.waitingEntry.has_value());

  const BabelTowerDataLocal waiting{.waitingEntry = WaitingTowerEntry{7, {.menpaiName = "青云宗", .passYear = 321}}};
  // A filled entry must survive writing and reading, nested fixedData included.
  const auto reread = JsonMapper::ToObject<BabelTowerDataLocal>(JsonMapper::ToJson(waiting));
  ASSERT_TRUE(reread.waitingEntry.has_value());
  EXPECT_EQ(reread.waitingEntry->id, 7);
  EXPECT_EQ(reread.waitingEntry->fixedData.menpaiName, "青云宗");
  EXPECT_EQ(reread.waitingEntry->fixedData.passYear, 321);
}

}  // namespace
}  // namespace yx
