/*
 * Holds the global numbers and texts as plain data, with no logic beyond the field list at the
 * end. The table reader walks that list, and a field's position in it, joined with the field's
 * kind, is the tag under which the file stores the value. The order of the list is therefore part
 * of the file format, while the stored tags know nothing of the names. A value that the file
 * leaves out keeps its default from here: 0, an empty text or an empty list.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/config/value_records.h"

namespace yx {

/// The single row of global tuning numbers and fixed texts. content/tables/Vertical.yaml explains each value.
struct VerticalDefine {
  int SpeedBasePractice = 0;
  int InitPeriod = 0;
  int peopleIncrease = 0;
  // Y = 5 and Z = 15 stand for factors from 0.5 to 1.5. X is a divisor, so the table has to supply
  // it: its default is 0.
  Vec3 functionGenerateFriar;  ///< (population divisor, least and greatest factor in tenths).
  std::string BeginPlot;
  int percentWinBeHurt = 0;
  // An int holds only whole factors, such as 2. Making it a float would change the upper half of
  // its tag from 1 to 5, so entries already stored would no longer match.
  int pecentNoHurtRadio = 0;  ///< A plain factor, not a percentage.
  int radioFightBase = 0;
  int pecentFightSystem = 0;
  int monthMemberMeeting = 0;
  int monthAssignTask = 0;
  int monthExpeditionOut = 0;
  int monthSettlement = 0;
  std::string plotMemberMeeting;
  std::string plotGuaJiAD;
  // The file repeats a list's tag for each element. This field has index 15 and kind String (6),
  // so two options are two entries tagged 6 << 16 | 15 = 393231, appended in file order.
  std::vector<std::string> optionsMemberMeeting;
  std::string plotMasterBreak;
  std::vector<std::string> optionsMasterBreak;
  std::string AgeLimitDeadPlot;
  std::string plotMemberMeetingPickRes;
  std::string plotMemberMeetingRefuseRes;
  std::string plotSelectWhich;
  std::string plotAssignTask;
  std::string plotAssignTaskAutoRes;
  std::string plotAssignTaskManualRes;
  std::string plotExploreStart;
  std::string plotExploreResNoHurt;
  // plotExploreResInjured is given the same values, so a change to what this text receives
  // concerns both.
  std::string plotExploreResHurt;
  std::string plotExploreMasterDead;
  std::string plotExploreAllDead;
  std::vector<std::string> optionsSelectWhich;
  std::vector<std::string> optionsAssignTask;
  std::vector<std::string> optionsGuaJiAD;
  // Reading a record starts from its default, so an entry that sets only Y = 20 gives (0, 20) and
  // keeps nothing of an earlier entry.
  Vec2 ageNewFriar;
  int howManyYearOneGen = 0;
  float paramBusiness = 0;
  float paramMakePill = 0;
  // W precedes H in Vec4Float, so the file stores the expedition factor at index 2 and the pill
  // factor at index 3.
  Vec4Float paramPractice;  ///< By task: X business, Y practice, W expedition, H pill making.
  std::string menpaiBattleResNoHurt;
  std::string menpaiBattleResHurt;
  std::string menpaiBattleMasterDead;
  std::string menpaiBattleAllDead;
  std::string menpaiBearResNoHurt;
  std::string menpaiBearResHurt;
  std::string menpaiBearMasterDead;
  std::string menpaiBearAllDead;
  std::string menpaiAttacktedButHasZhenFa;
  int menpaiRobPercent = 0;
  int realYuanDiv = 0;
  int realYuanMulFactor = 0;
  int JingShangProDiv = 0;
  std::string TipsTitleStoneNotEnoughCost;
  std::string TipsContentStoneNotEnoughCost;
  std::string TipsTitlePeriodLimit;
  std::string TipsContentPeriodLimit;
  std::vector<Vec2> listSelfMenPaiFriarInit;  ///< (realm, count).
  // X is an item here, not a realm as in the list above: (3, 10) means ten of item 3.
  std::vector<Vec2> listSelfMenPaiFriarRes;   ///< (item, count).
  int timesRefreshCleverRoot = 0;
  std::string toastNotExplore;
  std::string DescAttackGuild;
  std::string DescRobGuild;
  std::string ContentDismiss;
  std::string ExplainBusiness;
  std::string ExplainPractice;
  std::string ExplainExplore;
  std::string ExplainMakePill;
  std::string ExplainMatterExplore;
  std::string ExplainMatterTask;
  std::string ExplainSpy;
  std::string ExplainSeek;
  std::string ExplainBable;
  std::string RootExplain;
  std::string ContentBoxShow;
  std::string contentBoxGet;
  std::string discipleAttackInfo;
  std::string discipleSpyInfo;
  // A list of ints has the same kind as a plain int. Repeated entries are appended here, but for
  // ageShowBoxDelta the last one wins.
  std::vector<int> ageShowBoxInit;
  int ageShowBoxDelta = 0;
  int ageShowAuctionDuration = 0;
  std::vector<int> ageShowAuctionInit;
  int ageShowAuctionDelta = 0;
  int ageShowMonsterDuration = 0;
  std::vector<int> ageShowMonsterInit;
  int ageShowMonsterDelta = 0;
  int randomGuaJiAD = 0;
  std::vector<int> ageShowGuaJiADInit;
  int ageShowGuaJiADIDelta = 0;
  std::string contentMasterExtendsSucc;
  std::string contentMasterExtendsFail;
  int PrestigeExtends = 0;
  int maxTime = 0;
  // X is the smaller divisor and gives the larger loss: with (2, 4) and 12 disciples, from 12 / 4
  // = 3 to 12 / 2 = 6 leave. Neither may be 0, and an X above Y would turn the range around.
  Vec2 rangeMinusFriar;  ///< Of n disciples, n / Y to n / X leave at a succession.
  std::string contentManualReborn;
  std::string contentSuccAttackAll;
  int hurtLightLastTime = 0;
  int hurtWeightLastTime = 0;
  float hurtLightXiuWeiPer = 0;
  float hurtWeightXiuWeiPer = 0;
  std::string hurtLightTipsContent;
  std::string hurtWeightTipsContent;
  int treasureCarryMax = 0;
  int chestGetXFactorMax = 0;
  int chestWatchADLimit = 0;
  std::string contentHeavenBoxShow;
  std::string contentHeavenBoxGet;
  std::vector<int> ageShowHeavenBoxInit;
  int ageShowHeavenBoxDelta = 0;
  Vec2 heavenBreakAddRange;
  int ADMasterSpeedPracticeUP = 0;
  std::string ADMasterSpeedPracticeTxt;
  std::string ExploreManualDesc;
  std::string ExploreRadicalDesc;
  std::string ExploreStableDesc;
  std::string ExploreKeepDesc;
  int recastTalismanLimit = 0;
  int mainUISaveDataInterval = 0;
  int BabelMaxSprite = 0;
  int BabelMaxDefine = 0;
  int BabelMaxMenPaiCount = 0;
  int SeekingEachSpend = 0;
  int SeekingADLimit = 0;
  int SpriteRecoverInterval = 0;
  // State 3 uses element 2. RobotDefine has states 1 to 4, so the list needs four factors.
  std::vector<float> towerBattleFactors;  ///< By a tower sect's state, from state 1.
  std::string menpaiBattleDefineResult;
  int menpaiBattleCoinFactor = 0;
  int menpaiRobCoinFactor = 0;
  int revengeVedioAddTimes = 0;
  std::string enterWorldChallenge;
  std::string enterWorldBattleSuc;
  std::string enterWorldBattleFail;
  std::string enterWorldResultSuc;
  std::string enterWorldResultFail;
  Vec2 enterWorldFailPunishment;
  std::string timeOverTitle;
  std::string timeOverContent;
  std::string timeOverContentFail;
  std::string timeOverContentSuc;
  float maxXWFactor = 0;
  int auctionFuLiBaseProbability = 0;
  int guaJiADProbability = 0;
  int MonsterGrowthNum = 0;
  int MonsterGrowthGainNum = 0;
  /// An expedition's return when someone was hurt and nobody died; given what `plotExploreResHurt` is given.
  std::string plotExploreResInjured;

  // New fields go at the end, whatever their topic, because an insertion shifts the index of each
  // later field. Had plotExploreResInjured been put right after plotExploreResHurt (27), it would
  // have taken index 28, and a file written before would load its plotExploreMasterDead text,
  // tagged 6 << 16 | 28 = 393244, into the wrong field without an error. Where the kinds differ as
  // well, no field matches the tag, and the reader goes on to take the bytes of the value for
  // tags. A field missing from this list is not read at all.
  RECORD_FIELDS(
      SpeedBasePractice, InitPeriod, peopleIncrease, functionGenerateFriar, BeginPlot, percentWinBeHurt,
      pecentNoHurtRadio, radioFightBase, pecentFightSystem, monthMemberMeeting, monthAssignTask, monthExpeditionOut,
      monthSettlement, plotMemberMeeting, plotGuaJiAD, optionsMemberMeeting, plotMasterBreak, optionsMasterBreak,
      AgeLimitDeadPlot, plotMemberMeetingPickRes, plotMemberMeetingRefuseRes, plotSelectWhich, plotAssignTask,
      plotAssignTaskAutoRes, plotAssignTaskManualRes, plotExploreStart, plotExploreResNoHurt, plotExploreResHurt,
      plotExploreMasterDead, plotExploreAllDead, optionsSelectWhich, optionsAssignTask, optionsGuaJiAD, ageNewFriar,
      howManyYearOneGen, paramBusiness, paramMakePill, paramPractice, menpaiBattleResNoHurt, menpaiBattleResHurt,
      menpaiBattleMasterDead, menpaiBattleAllDead, menpaiBearResNoHurt, menpaiBearResHurt, menpaiBearMasterDead,
      menpaiBearAllDead, menpaiAttacktedButHasZhenFa, menpaiRobPercent, realYuanDiv, realYuanMulFactor, JingShangProDiv,
      TipsTitleStoneNotEnoughCost, TipsContentStoneNotEnoughCost, TipsTitlePeriodLimit, TipsContentPeriodLimit,
      listSelfMenPaiFriarInit, listSelfMenPaiFriarRes, timesRefreshCleverRoot, toastNotExplore, DescAttackGuild,
      DescRobGuild, ContentDismiss, ExplainBusiness, ExplainPractice, ExplainExplore, ExplainMakePill,
      ExplainMatterExplore, ExplainMatterTask, ExplainSpy, ExplainSeek, ExplainBable, RootExplain, ContentBoxShow,
      contentBoxGet, discipleAttackInfo, discipleSpyInfo, ageShowBoxInit, ageShowBoxDelta, ageShowAuctionDuration,
      ageShowAuctionInit, ageShowAuctionDelta, ageShowMonsterDuration, ageShowMonsterInit, ageShowMonsterDelta,
      randomGuaJiAD, ageShowGuaJiADInit, ageShowGuaJiADIDelta, contentMasterExtendsSucc, contentMasterExtendsFail,
      PrestigeExtends, maxTime, rangeMinusFriar, contentManualReborn, contentSuccAttackAll, hurtLightLastTime,
      hurtWeightLastTime, hurtLightXiuWeiPer, hurtWeightXiuWeiPer, hurtLightTipsContent, hurtWeightTipsContent,
      treasureCarryMax, chestGetXFactorMax, chestWatchADLimit, contentHeavenBoxShow, contentHeavenBoxGet,
      ageShowHeavenBoxInit, ageShowHeavenBoxDelta, heavenBreakAddRange, ADMasterSpeedPracticeUP,
      ADMasterSpeedPracticeTxt, ExploreManualDesc, ExploreRadicalDesc, ExploreStableDesc, ExploreKeepDesc,
      recastTalismanLimit, mainUISaveDataInterval, BabelMaxSprite, BabelMaxDefine, BabelMaxMenPaiCount,
      SeekingEachSpend, SeekingADLimit, SpriteRecoverInterval, towerBattleFactors, menpaiBattleDefineResult,
      menpaiBattleCoinFactor, menpaiRobCoinFactor, revengeVedioAddTimes, enterWorldChallenge, enterWorldBattleSuc,
      enterWorldBattleFail, enterWorldResultSuc, enterWorldResultFail, enterWorldFailPunishment, timeOverTitle,
      timeOverContent, timeOverContentFail, timeOverContentSuc, maxXWFactor, auctionFuLiBaseProbability,
      guaJiADProbability, MonsterGrowthNum, MonsterGrowthGainNum, plotExploreResInjured)
};

}  // namespace yx
