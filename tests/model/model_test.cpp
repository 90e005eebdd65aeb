/*
 * Builds the tiny tables that the model tests count with, and the sect that many of them start
 * from. InstallTables puts a new Config into StaticHelper, where the game's code and the tests
 * both reach it. SectTest then founds a sect on those rows and sets its date, and Recruit and
 * InStore are shortcuts for filling it and looking into its stores.
 */
#include "model/model_test.h"

namespace yx {
namespace {

// Life equals the id, so an age limit tells which row it came from: realm 101 gives 101 years. The
// other numbers are small and differ from each other, so that a result such as 2007 or 970 shows
// which of them went into it.
PeriodDefine Realm(int id, TypePeriod type, Vec2 range, int chance) {
  return {.ID = id,
          .rangeXW = range,
          .Name = "境" + std::to_string(id),
          .Life = id,
          .chanceBreakSucc = chance,
          .typePeriod = type,
          .chanceFailAdd = 5,
          .plusXW = 7,
          .minusXW = 30,
          .MonthStoneCost = 50,
          .MakePill = {{kXwPill, 1, 3}},
          .HeavenReward = {{kSword, 1, 9}},
          .fightFactor = 1};
}

// The talisman has to stay last, because a test reaches it through Treasure.back().
std::vector<TreasureDefine> Items() {
  using enum TypeTreasure;
  return {
      {.ID = kStone, .typeTreasure = Stone},
      {.ID = kXwPill, .Name = "聚气丹", .typeTreasure = Pill, .Price = 100'000, .addXW = 1000},
      {.ID = kRealmPill, .Name = "筑基丹", .typeTreasure = Pill, .breakPercent = 10, .typePill = TypePill::UpPeriod},
      {.ID = kStepPill,
       .typeTreasure = Pill,
       .breakPercent = 10,
       .typePill = TypePill::UpListRange,
       .listPeriodRange = {kQi1}},
      {.ID = kLifePill, .typeTreasure = Pill, .typePill = TypePill::UpLimitLife, .addLimitLift = 2},
      {.ID = kSword,
       .Name = "剑",
       .rank = RankGoods::Three,
       .typeTreasure = Equip,
       .increaseWuLiBase = 100,
       .increaseWuLiPercent = 25,
       .addSpeedPractice = 4},
      {.ID = kCharm, .typeTreasure = Equip, .isOnce = true},
      {.ID = kTalisman, .typeTreasure = Equip},
  };
}

VerticalDefine SmallValues() {
  VerticalDefine values;
  values.SpeedBasePractice = 10;
  values.InitPeriod = kQi1;
  values.peopleIncrease = 40;
  values.functionGenerateFriar = {100, 10, 10};
  values.percentWinBeHurt = 50;
  values.pecentNoHurtRadio = 3;
  // SectTest starts in month 2, so the first month passed there is this one, in which no task
  // runs.
  values.monthAssignTask = 3;
  values.ageNewFriar = {8, 8};
  values.howManyYearOneGen = 20;
  // These factors and those below are binary fractions, which a float holds exactly, so the tests
  // can compare whole numbers.
  values.paramPractice = {0.25f, 2, 0.5f, 0.75f};
  values.JingShangProDiv = 1000;
  values.hurtLightLastTime = 3;
  values.hurtWeightLastTime = 9;
  values.hurtLightXiuWeiPer = 0.5f;
  values.hurtWeightXiuWeiPer = 0.25f;
  values.treasureCarryMax = 2;
  values.mainUISaveDataInterval = 5;
  values.BabelMaxSprite = 30;
  values.towerBattleFactors = {1, 0.75f, 0.5f, 0.25f};
  values.maxXWFactor = 2;
  values.MonsterGrowthNum = 2;
  values.MonsterGrowthGainNum = 5;
  return values;
}

}  // namespace

void SmallTablesTest::InstallTables() {
  using enum TypePeriod;
  StaticHelper::isShowLog = false;
  // A new Config each time, since tests write into the rows and must not pass their changes on.
  StaticHelper::configExcel = std::make_shared<Config>();
  Config& rows = Rows();
  // Each range begins where the one before it ends. Tests change Period[0] and Period[1] by
  // position, so the first two rows must keep their places.
  rows.Period = {Realm(kQi1, Lianqi, {0, 1000}, 50), Realm(kQi2, Lianqi, {1000, 2000}, 40),
                 Realm(kFoundation, Zhuji, {2000, 5000}, 30), Realm(kLastRealm, Huashen, {5000, 10'000}, 0)};
  rows.Treasure = Items();
  rows.Vertical = {SmallValues()};
  rows.Talisman = {{.ID = kTalisman}};
  // With the base speed of 10, root 1 makes a speed of 10 and root 2 one of 100.
  rows.CleverRoot = {{.ID = 1, .TypeClever = TypeCleverRoot::Five}, {.ID = 2, .speed = 90}};
  rows.RootAwakening = {{.ID = 11, .Lvl = 1, .Five = 100}, {.ID = 12, .Lvl = 2, .One = 100}};
  // Row 2 has no ThirdName, which leaves two characters to build names from, so they soon run out.
  rows.Name = {{.ID = 1, .ThirdName = "山"}, {.ID = 2}, {.ID = 3, .ThirdName = "水"}};
  rows.XianMenMap = {{.ID = 1, .SelfXianMenID = kSeat}, {.ID = 2, .SelfXianMenID = kSeat}};
  rows.LingMai = {{1, "小", 5, kFoundation}, {2, "大", 20, kLastRealm}};
  // Two rows share the id kSeat and differ by CfgID, the map they belong to. Their limits follow
  // from the veins: three of 5 places on map 1, one of 5 on map 2.
  rows.XianMen = {
      {.Index = 1, .ID = kSeat, .CfgID = 1, .LingMai = {{1, 3}}, .CountCommonPerson = 1000},
      {.Index = 2, .ID = kRival, .CfgID = 1, .Name = "敌宗", .LingMai = {{2, 1}}, .CountCommonPerson = 500},
      {.Index = 3,
       .ID = kBeast,
       .CfgID = 1,
       .Name = "上古妖兽",
       .ListXiuShi = {{kQi2, 1}},
       .AttackGet = {{kSword, 1, 9}}},
      {.Index = 4, .ID = kSeat, .CfgID = 2, .LingMai = {{1, 1}}},
  };
  rows.Explore = {{.ID = 1, .Name = "荒山", .ListXiuShi = {{kQi2, 2}, {kNoSuchId, 1}}}};
  // Comes after the last row is in; tests that add or replace rows later call it again.
  rows.BuildIndexes();
}

// The members have founded the sect by now, so this date replaces the one from the founding.
SectTest::SectTest() {
  sect.Year = 21;
  sect.Month = 2;
}

// Needs a realm that has a row. For an unknown one nobody joins, and back() would be whoever came
// last before, perhaps the master.
FriarPtr SectTest::Recruit(int64_t xw, int realm, TypeTask task) {
  sect.AddMenpaiFriars({{realm, 1}}, 21);
  sect.listFriar.back()->xw = xw;
  sect.listFriar.back()->taskType = task;
  return sect.listFriar.back();
}

int SectTest::InStore(int itemId) const {
  const SVec2Ptr stack = FindStack(sect.listTreasue, itemId);
  return stack ? stack->Y : 0;
}

}  // namespace yx
