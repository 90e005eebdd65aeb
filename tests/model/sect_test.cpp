/*
 * Checks the rules of a sect with numbers that can be worked out by hand from the small tables.
 * Each test starts with the master alone, in month 2 of year 21, adds disciples through Recruit
 * and then calls one step of the month directly or runs a whole one with PassMonth. Results are
 * read from the sect, its disciples, the month's report and the RecordingScreen. Where a test
 * changes rows and calls BuildIndexes, the game must see the new rows from then on.
 */
#include "game/model/sect/spirit_roots.h"
#include "game/model/tower/tower_records.h"
#include "model/model_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TypeTask;

TEST_F(SectTest, FoundingGivesAMasterAndTheLimitsOfTheOwnSeat) {
  EXPECT_EQ(master->name, "林无涯");
  EXPECT_EQ(master->headIcon, "ZhangMen0");
  EXPECT_EQ(master->ageLimit, kQi1);
  EXPECT_EQ(sect.talisManID, kTalisman);
  // Three veins of 5 places each. The seat on map 2 has a single one, hence the 5 below.
  EXPECT_EQ(sect.limitFriar, 15);
  EXPECT_EQ(sect.GetLimitPeriod(), kFoundation);
  EXPECT_EQ(StaticHelper::GetMasterFriarHeadName(kFoundation), "ZhangMen2");
  EXPECT_EQ(FoundSect(2).curSelectMapID, 2);
  EXPECT_EQ(Sect().limitFriar, 5);
}

TEST_F(SectTest, ConquestsCountOnceAndRaiseLimitsAndPopulation) {
  sect.AddXianMen(kRival, 7);
  // The second conquest changes nothing, neither the month 7 nor the limit of 15 + 20 = 35.
  sect.AddXianMen(kRival, 9);
  sect.AddXianMen(kNoSuchId, 9);
  sect.CalcFriarLimit();
  sect.AddPeopleCount();
  EXPECT_EQ(sect.GetAttackMonth(kRival), 7);
  EXPECT_EQ(sect.limitFriar, 35);
  EXPECT_EQ(sect.GetLimitPeriod(), kLastRealm);
  EXPECT_EQ(sect.GetTotalPeopleCount(), 1500 + 3 * 40);
  sect.Month = 30;
  sect.UpdateBeRobMonth(kRival);
  // Counted by the calendar, unlike the attack month: month 30 is month 6 of year 23, and 23 * 12
  // + 6 = 282.
  EXPECT_EQ(sect.GetBeRobMonth(kRival), 282);
}

TEST_F(SectTest, TheCalendarCountsMonthsFromYear21) {
  for (const auto [months, year, month] : {Vec3{0, 20, 12}, {1, 21, 1}, {12, 21, 12}, {13, 22, 1}}) {
    sect.Month = months;
    EXPECT_EQ(sect.GetCurrYearAfter20(), year);
    EXPECT_EQ(sect.GetCurrMonth(), month);
  }
  // The loop ended in month 13, which is year 22. A recruit who was 8 in year 21 is now 9.
  EXPECT_EQ(Recruit(0)->GetRemainingLife(), kQi1 - 9);
}

TEST_F(SectTest, RecruitsGetDistinctNamesOfTheirGenerationEvenWhenCharactersRunOut) {
  // The unknown realm adds nobody, which leaves 30 + 2 disciples for two characters.
  sect.AddMenpaiFriars({{kQi1, 30}, {kNoSuchId, 4}, {kFoundation, 2}}, 45);
  std::set<std::string> names;
  for (const FriarPtr& friar : sect.GetAllFriarNotHaveMaster()) {
    EXPECT_TRUE(friar->name.starts_with("林通")) << friar->name;
    names.insert(friar->name);
  }
  EXPECT_EQ(names.size(), 32u);
  EXPECT_EQ(sect.CountRecordFriars().front().typePeriod, TypePeriod::Zhuji);
  std::vector<int> taken;
  // The character of the generation changes between 18 and 19, while 45 above belongs to a later
  // one.
  EXPECT_TRUE(StaticHelper::GenerateFriarName(18, taken).starts_with("林永"));
  EXPECT_TRUE(StaticHelper::GenerateFriarName(19, taken).starts_with("林道"));
}

TEST_F(SectTest, ATextOfVariantsTakesTurnsYearByYearAndSpreadsMonthByMonth) {
  // Blanks and line breaks around the bars are dropped.
  EXPECT_THAT(StaticHelper::Variants("甲{0}。\n  | 乙{0}。 |丙"), testing::ElementsAre("甲{0}。", "乙{0}。", "丙"));
  EXPECT_THAT(StaticHelper::Variants("独一份"), testing::ElementsAre("独一份"));
  const std::string text = "一|二|三|四|五|六|七|八|九|十|十一|十二";
  // The same month of every year, as the yearly expedition comes back: each in turn.
  std::map<std::string, int> yearly, monthly;
  for (int year = 0; year < 60; ++year) {
    sect.Month = 9 + 12 * year;
    ++yearly[StaticHelper::ThisMonthsVariant(text)];
    // Twelve years have shown each of the twelve variants once, so none repeats before all have
    // had their turn.
    if (year == 11) EXPECT_EQ(yearly.size(), 12u);
  }
  for (const auto& [variant, times] : yearly) EXPECT_EQ(times, 5) << variant;
  // Month after month, as the old die: evenly.
  for (sect.Month = 1; sect.Month <= 60; ++sect.Month) ++monthly[StaticHelper::ThisMonthsVariant(text)];
  EXPECT_EQ(monthly.size(), 12u);
  // Sixty months over twelve variants make 5 each on average, and one more or less is allowed.
  for (const auto& [variant, times] : monthly)
    EXPECT_THAT(times, testing::AllOf(testing::Ge(4), testing::Le(6))) << variant;
}

TEST_F(SectTest, ARecruitIsAsOldAsHisRealmAndOnlyTheGrownWearGrownFaces) {
  Rows().HeadIcon = {{.ID = 1, .ResName = "child"}, {.ID = StaticHelper::kFirstGrownFace, .ResName = "beard"}};
  // A realm's Life is its id: the realm below the first Zhuji row lives 102 years, the one below Huashen 201.
  struct Case {
    int realm, youngest, oldest;
  };
  // Ages run from a quarter to a half of the life in the realm below: 102 gives 25 to 51, and 201
  // gives 50 to 100. Lianqi recruits are 8, the table's age for new disciples.
  for (const auto [realm, youngest, oldest] :
       {Case{kQi1, 8, 8}, {kQi2, 8, 8}, {kFoundation, 25, 51}, {kLastRealm, 50, 100}}) {
    std::set<std::string> faces;
    // Keeps just the master, who stands first, so each round sees its own recruits alone.
    sect.listFriar.resize(1);
    sect.AddMenpaiFriars({{realm, 40}}, 21);
    for (const FriarPtr& friar : sect.GetAllFriarNotHaveMaster()) {
      EXPECT_GE(friar->ageInit, youngest) << realm;
      EXPECT_LE(friar->ageInit, oldest) << realm;
      EXPECT_LT(friar->GetRealAge(), friar->GetAgeLimit()) << realm;
      if (friar->ageInit < StaticHelper::kGrownAge) EXPECT_EQ(friar->headIcon, "child") << friar->ageInit;
      faces.insert(friar->headIcon);
    }
    // A range with kGrownAge inside it gets neither of these two checks, only the one for each
    // recruit above.
    if (oldest < StaticHelper::kGrownAge) EXPECT_FALSE(faces.contains("beard")) << realm;
    if (youngest >= StaticHelper::kGrownAge) EXPECT_TRUE(faces.contains("beard")) << realm;
  }
  // The year's candidates are children.
  Await(StaticHelper::GetThisYearFriar());
  for (const FriarPtr& friar : StaticHelper::listNewFriar) EXPECT_EQ(friar->headIcon, "child");
}

TEST_F(SectTest, AYearsCandidatesFollowThePopulationUpToTheFreePlaces) {
  Await(StaticHelper::GetThisYearFriar());
  EXPECT_EQ(StaticHelper::listNewFriar.size(), 10u);
  // Candidates wait in listNewFriar and do not belong to the sect yet.
  EXPECT_EQ(sect.listFriar.size(), 1u);
  sect.limitFriar = 4;
  // The master takes up one of the four places. With no places at all the count stops at 0 and
  // does not become -1.
  EXPECT_EQ(StaticHelper::GetNewFriarCount(), 3);
  sect.limitFriar = 0;
  EXPECT_EQ(StaticHelper::GetNewFriarCount(), 0);
}

TEST_F(SectTest, SpiritRootsFollowTheAwakeningLevel) {
  using enum TypeCleverRoot;
  // The bounds are inclusive: up to 50 is Five, 51 is already Four, 86 to 89 is Two and 90 is
  // Single. A roll beyond the last bound falls back to Five.
  for (const auto [roll, expected] : {std::pair{50, Five}, {51, Four}, {86, Two}, {90, Single}, {91, Five}}) {
    EXPECT_EQ(RootClassOfRoll({1, 50, 80, 85, 89, 90}, roll), expected) << roll;
  }
  EXPECT_EQ(Recruit(0)->speedPractice, 10);
  Data().awakeningData->idAwakening = 12;
  sect.UpdateCleverRoot();
  EXPECT_EQ(Recruit(0)->speedPractice, 100);
  using Helper = StaticHelper;
  // Both conditions must hold, which leaves the recruit who came after the awakening level was
  // raised.
  EXPECT_THAT(Helper::GetTwoConditonListFriar(Helper::TabCleverRootType::TabSingle, Helper::TabPeriodType::TabLianqi,
                                              sect.listFriar),
              ElementsAre(sect.listFriar.back()));
}

TEST_F(SectTest, LeaversSpareTheMasterAndNeverComeBackAsSomeoneElse) {
  FriarList kept = {master, Recruit(1), Recruit(2)};
  kept[1]->hurtStatusLastTime = 5;
  // Asks for far more leavers than there are; the master stays even so.
  sect.RemoveMenpaiFriars(99);
  EXPECT_THAT(sect.listFriar, ElementsAre(master));
  Recruit(3);
  // Someone new has joined in between. If he were taken for one of the leavers, that one would
  // stay in the list.
  sect.DropLeavers(kept);
  EXPECT_THAT(kept, ElementsAre(master));
  // The injury set on a leaver must not turn up on the next recruit.
  EXPECT_EQ(Recruit(4)->GetHurtDesc(), "无伤");
}

TEST_F(SectTest, FightValueAddsInjuryEquipmentTalentsAndFormation) {
  const FriarPtr friar = Recruit(5000);
  // Cultivation counts only up to the realm's cap, 1000 of the 5000.
  EXPECT_EQ(friar->GetFightValue(), 1000);
  friar->hurtStatusLastTime = 3;
  EXPECT_EQ(friar->GetFightValue(), 500);
  // Up to 3 months an injury is light and leaves half; from 4 it is heavy and leaves a quarter.
  friar->hurtStatusLastTime = 4;
  EXPECT_EQ(friar->GetFightValue(), 250);
  friar->UseItem(Rows().GetTreasureByID(kSword), 2);
  const ZhenFaDefine formation{.Value = 50};
  // Two swords add 200, their percentages make 50 and the formation another 50: (1000 + 200) * 2 =
  // 2400. The injury is not in this value.
  EXPECT_EQ(friar->GetFightValue(true, &formation), 2400);

  Rows().Talent = {{.ID = 1, .increaseWuLiBase = 40, .incMenpaiWuliPercent = 50}};
  Rows().Treasure.back().increaseWuLiBase = 8'000'000'000;
  Rows().BuildIndexes();
  sect.listTalent = friar->listTalent = {1, kNoSuchId};
  sect.incMenpaiWuliPercentTalent = -1;
  // The sect's talent now gives the 50 percent that the formation gave before, and the id without
  // a row adds nothing.
  EXPECT_EQ(friar->GetFightValue(true), 2400);
  // The talisman strengthens the master, not the disciple: 8e9 * 1.5 = 12e9, too much for 32 bits.
  // The tolerance leaves room for rounding in floating point.
  EXPECT_NEAR(master->GetFightValue(), 12e9, 1e4);
  EXPECT_EQ(friar->GetEmenyFightValue(), 1000);
}

TEST_F(SectTest, AMonthThatCannotBePaidEmptiesTheStoresAndStopsCultivation) {
  const FriarPtr scholar = Recruit(0, kQi1, TaskPractice), trader = Recruit(0, kQi1, TaskBusiness);
  // Three people at 50 each need 150. With 100 the stones are gone and yet nobody gains, not even
  // a part.
  sect.stone = 100;
  sect.AddXWByMonth(&screen);
  EXPECT_EQ(sect.stone, 0);
  EXPECT_EQ(sect.CalcMenPaiXW(), 0);
  EXPECT_THAT(screen.tips, ElementsAre(kTipStoneShortage));

  sect.stone = 150;
  sect.AddXWByMonth(&screen);
  EXPECT_THAT(screen.tips, IsEmpty());
  EXPECT_THAT(screen.floats, ElementsAre("灵石-100", "灵石-150", "修为10"));
  EXPECT_EQ(scholar->xw, 20);
  // A trader cultivates at a quarter of the base speed: 10 * 0.25 = 2.5, which counts as 3. With
  // the master's 10 and the scholar's 20 that makes the record of 33.
  EXPECT_EQ(trader->xw, 3);
  EXPECT_EQ(sect.RecordMaxMenPaiXW, 33);
}

TEST_F(SectTest, TheCultivationRecordCountsTheInjuredAndNeverFalls) {
  const FriarPtr scholar = Recruit(0, kQi1, TaskPractice), invalid = Recruit(500, kQi1, TaskPractice);
  invalid->hurtStatusLastTime = 2;
  sect.stone = 1000;
  sect.AddXWByMonth(&screen);
  EXPECT_EQ(std::tuple(master->xw, scholar->xw, invalid->xw), std::tuple(10, 20, 500));
  // The injured disciple gains nothing, but his 500 belong to the sum: 10 + 20 + 500.
  EXPECT_EQ(sect.RecordMaxMenPaiXW, 530);
  invalid->xw = 0;
  sect.AddXWByMonth(&screen);
  EXPECT_EQ(sect.RecordMaxMenPaiXW, 530);
}

TEST_F(SectTest, IncomeRoundsToEvenAndLookingAtItPaysNothing) {
  const FriarPtr trader = Recruit(2500, kQi1, TaskBusiness);
  Recruit(9000, kQi1, TaskBusiness)->hurtStatusLastTime = 1;
  // 2500 / 1000 = 2.5 goes to the even 2, and 3.5 below goes to 4. The injured trader brings in
  // nothing despite his 9000.
  EXPECT_EQ(sect.GetMonthStoneIncome(), 2);
  EXPECT_EQ(sect.stone, 0);
  trader->xw = 3500;
  EXPECT_EQ(sect.CalcMonthStoneIncome(), 4);
  // Makes an income of 2^33, which a 32-bit number would lose.
  trader->xw = int64_t{1000} << 33;
  sect.CalcMonthStoneIncome();
  EXPECT_EQ(sect.stone, 4 + (int64_t{1} << 33));
}

TEST_F(SectTest, NoTaskRunsInTheAssignmentMonth) {
  const FriarPtr maker = Recruit(0, kQi1, TaskMakePill);
  Recruit(1000, kFoundation, TaskBusiness);
  sect.stone = 1000;
  // Enters month 3, the assignment month: 150 in wages go out, no trade comes in, and the pill
  // maker cultivates at the full 10. The next month brings the trade and the pills.
  PassMonth();
  EXPECT_EQ(maker->xw, 10);
  EXPECT_EQ(sect.stone, 850);
  EXPECT_EQ(PassMonth(),
            "本月云岫宗收入<color=#9C4CE7>灵石</color><color=#E5890A>x1</color>,支出<color=#9C4CE7>灵石</color>"
            "<color=#E5890A>x150</color>,获得<color=#9C4CE7>聚气丹</color><color=#E5890A>x3</color>,");
  EXPECT_EQ(InStore(kXwPill), 3);
}

TEST_F(SectTest, TheMonthReportCountsEveryStoneThatCameAndWentThatMonth) {
  Recruit(3500, kQi1, TaskBusiness);
  sect.stone = 1000;
  sect.Month = 1;
  sect.ResetMonthBroadCast();
  sect.AddXWByMonth(&screen);   // wages: 100
  sect.CalcMonthStoneIncome();  // trade: 4
  sect.AddStone(1300, true);    // a plot's gift
  sect.AddStone(-40, true);     // a recast
  sect.AddStone(-5000, true);   // more than is left: only what was there goes
  // 1000 - 100 + 4 + 1300 - 40 leaves 2164, so the last payment counts as 2164 and not 5000. Spent
  // are 100 + 40 + 2164 = 2304, received 4 + 1300 = 1304.
  EXPECT_EQ(sect.stone, 0);
  EXPECT_EQ(sect.GetMonthBroadCast(false),
            "本月云岫宗收入<color=#9C4CE7>灵石</color><color=#E5890A>x1304</color>,"
            "支出<color=#9C4CE7>灵石</color><color=#E5890A>x2304</color>,");
  sect.ResetMonthBroadCast();
  sect.AddStone(7, true);
  EXPECT_EQ(sect.GetMonthBroadCast(false), "本月云岫宗收入<color=#9C4CE7>灵石</color><color=#E5890A>x7</color>,");
}

TEST_F(SectTest, BreakthroughsAdvanceSetBackOrKillThoseAtTheirCap) {
  const FriarPtr lucky = Recruit(2000, kQi2), unlucky = Recruit(1000), doomed = Recruit(2000, kQi2);
  // Neither of them tries: one lacks a single point, the other has reached the highest realm that
  // the seat allows.
  const FriarPtr unready = Recruit(999), capped = Recruit(5000, kFoundation);
  master->xw = 1000;
  lucky->danyaoChanceBreak = unlucky->danyaoChanceBreak = 100;
  // A chance of -1 makes the failure certain, and the chanceDead values below decide who survives
  // it. The lucky one shares the deadly realm, but death is a matter for those who fail.
  unlucky->chanceBreak = doomed->chanceBreak = -1;
  Rows().Period[0].chanceDead = -1;
  Rows().Period[1].chanceDead = 100;
  sect.ListAllFriarNotMasterBreak();

  // The master is at his cap too, but he is not among the three who tried.
  EXPECT_EQ(sect.listFriarInfoBreak.size(), 3u);
  // Success adds 7 and takes the new realm's own chance of 30. Failure takes 30 from the 1000 and
  // raises the chance by 5, from -1 to 4.
  EXPECT_EQ(std::tuple(lucky->idPeriod, lucky->xw, lucky->GetChanceBreak()), std::tuple(kFoundation, 2007, 30));
  EXPECT_EQ(std::tuple(unlucky->idPeriod, unlucky->xw, unlucky->chanceBreak), std::tuple(kQi1, 970, 4));
  EXPECT_THAT(sect.listFriar, ElementsAre(master, lucky, unlucky, unready, capped));
  EXPECT_EQ(sect.GetMonthBroadCast(false), "本月云岫宗弟子<color=#9C4CE7>" + unlucky->name +
                                               "</color>突破失败，突破成功率<color=#E5890A>+5%</color>," +
                                               "弟子<color=#9C4CE7>" + doomed->name + "</color>突破失败，不幸身陨,");
}

TEST_F(SectTest, TheReportSumsUpBusyMonthsAndKeepsQuietAfterAPlot) {
  EXPECT_EQ(sect.GetMonthBroadCast(true), "");
  EXPECT_EQ(sect.GetMonthBroadCast(false), "本月云岫宗无事发生。");
  sect.ResetMonthBroadCast();
  sect.stone = 50;
  // The 50 stones pay for the master's month, so his gain of 10 is worth telling; without stones
  // there was none.
  EXPECT_EQ(sect.GetMonthBroadCast(false), "本月云岫宗无事发生，掌门修为增加10。");

  sect.ResetMonthBroadCast();
  // Eleven kinds of goods are too many to list, so the report adds them up by rank: 11 * 2 = 22.
  // Ids 100 to 102 make the three great breakthroughs, the other eight are small ones.
  for (int id = 100; id < 111; ++id) {
    Rows().Treasure.push_back({.ID = id, .rank = RankGoods::Two});
    sect.AddBroadPill({id, 2});
    sect.listFriarInfoBreak.push_back({id < 103 ? MenPai::StateBreak::BigSucc : MenPai::StateBreak::Succ, "", 201});
  }
  Rows().BuildIndexes();
  EXPECT_EQ(sect.GetMonthBroadCast(true),
            "本月云岫宗获得<color=#9C4CE7>二阶丹药</color><color=#E5890A>x22</color>,"
            "<color=#E5890A>3</color>弟子突破至筑基,<color=#E5890A>8</color>弟子小境界提升。");
  EXPECT_THAT(screen.floats, ElementsAre("二阶丹药22"));
}

TEST_F(SectTest, ChestsAndTidesKeepTheirSchedules) {
  Values().ageShowMonsterDuration = 1;
  std::vector<int> chestMonths;
  std::set<int> tideYears;
  for (sect.Month = 1; sect.Month < 1800; ++sect.Month) {
    if (sect.CheckADChest({30, 60}, 50)) chestMonths.push_back(sect.GetCurrYearAfter20() * 100 + sect.GetCurrMonth());
    if (sect.CheckMonster({30, 60}, 100)) tideYears.insert(sect.GetCurrYearAfter20());
  }
  // Year and month in one number: 3001 is month 1 of year 30. After the listed years the step
  // counts on from the last one, 60 + 50 = 110 and then 160; for the tides it is 60 + 100 = 160.
  EXPECT_THAT(chestMonths, ElementsAre(3001, 6001, 11001, 16001));
  EXPECT_THAT(tideYears, ElementsAre(30, 60, 61, 160, 161));

  sect.IsHaveGuaJiADNum = 3;
  // Counting from 3, the second call is due, and the two after it are not.
  for (const bool isDue : {false, true, false, false}) EXPECT_EQ(sect.CheckIsHaveHeavenGuaJiAD(), isDue);
}

TEST_F(SectTest, OpeningAChestPaysOnceAndCountsForTheDay) {
  Values().chestGetXFactorMax = Values().chestWatchADLimit = 2;
  Values().heavenBreakAddRange = {60, 60};
  // Too large for 32 bits, so the chest's share has to be worked out in 64.
  master->xw = int64_t{1500} << 24;
  sect.isHaveChest = sect.isHaveHeavenChest = true;
  EXPECT_EQ(sect.GetChest(), (Vec2Long{int64_t{240} << 24, 300}));
  // The first opening used the chest up, so a second one pays nothing.
  EXPECT_EQ(sect.GetChest(), std::nullopt);
  EXPECT_EQ(sect.GetHeavenChest(), (Vec2{kSword, 60}));
  EXPECT_EQ(InStore(kSword), 1);
  // The realm's 50 and the chest's 60 would be 110; the chance stops at 100.
  EXPECT_EQ(master->chanceBreak, 100);

  // Moves the server's clock to exactly one day after the stored time. That is still the old day,
  // and the wait below carries it over the edge.
  StaticHelper::serverTimeStamp += static_cast<int>(sect.timeStamp + 86'400 - StaticHelper::GetServerTime());
  EXPECT_FALSE(sect.IsCanWatchChestAD());
  Wait(1.1);
  EXPECT_TRUE(sect.IsCanWatchChestAD());
}

TEST_F(SectTest, IdsWithoutARowAreSkipped) {
  const FriarPtr stranger = Recruit(500, kQi1, TaskMakePill);
  stranger->EnterPeriod(-7);
  stranger->idCleverRoot = sect.talisManID = kNoSuchId;
  AddToStack(stranger->listTreasure, kNoSuchId, 1);
  sect.AddTreasure(Vec2{kNoSuchId, 1});
  sect.stone = 1000;
  // Tasks rest in this first month, so only the second one sends the stranger through his task as
  // well.
  PassMonth();
  // Only the master's 50 is paid, since a realm without a row has no cost.
  EXPECT_THAT(PassMonth(), HasSubstr("x50<"));
  EXPECT_EQ(stranger->GetFightValue(), 0);
  EXPECT_THAT(sect.CountCarryTreatureList(), IsEmpty());
  EXPECT_FALSE(sect.TryDiscipleUseItem(kNoSuchId, 1, stranger));
}

}  // namespace
}  // namespace yx
