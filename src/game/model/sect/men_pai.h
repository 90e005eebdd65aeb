#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/config/config_enums.h"
#include "game/config/value_records.h"
#include "game/model/sect/friar.h"
#include "game/model/sect/sect_types.h"
#include "game/model/treasure/men_pai_zhen_fa.h"

namespace yx {

class IMainScreen;
struct CleverRootDefine;
namespace web {
struct RecordFriar;
}

/// A win over a rival sect or a beast, and the month in which it came.
struct AttackXianMen {
  int idXianMen = 0;
  int month = 0;

  RECORD_FIELDS(idXianMen, month)
};

/// A sect: the root of a run's state. A rival is a sect with only `listFriar`, `idMenPai` and `totalfightValue`.
class MenPai {
 public:
  enum class StateBreak { BigSucc = 0, Succ = 1, Fail = 2, Dead = 3 };
  /// Pills of one rank made this month.
  struct PillInfo {
    RankGoods rankGoods{};
    int count = 0;
  };
  /// The outcome of one disciple's breakthrough this month.
  struct FriarInfoBreak {
    StateBreak state{};
    std::string name;
    int idPeriod = 0;
    int addChanceBreak = 0;
  };
  /// Disciples who reached one major realm this month.
  struct BreakSuccFriar {
    TypePeriod typePeriod{};
    int count = 0;
  };
  /// Receives a hand-out's item id and its shares: (position in `listFriar` or -1, item id, count).
  using GiveCallback = std::function<void(int, const std::vector<Vec3>&)>;
  using ShowInfoAction = std::function<void(const std::string&)>;

  static constexpr std::string_view colorZi = "#9C4CE7";   ///< Names and item words in reports.
  static constexpr std::string_view colorNum = "#E5890A";  ///< Numbers in reports.

  int prestige = 0;
  int currId = 0;  ///< The next disciple's id.
  int UID = 0;
  bool IsMasterDead = false;  ///< No run is in progress.
  int64_t stone = 0;
  SVec2List listTreasue;  ///< The store house.
  int Year = 0;           ///< 1 to 20 in the founding years, then held at 21.
  int Month = 0;          ///< Months since the founding years.
  std::string NameGuild;
  std::string FirstName;
  std::optional<std::vector<std::string>> list18GenerateTree;  ///< The generation characters of disciples' names.
  FriarList listFriar;                                         ///< The master included.
  std::vector<Vec2> listRobInfo;                               ///< (sect id, month stamp of the last robbery).
  std::vector<int> listSpy;
  std::vector<AttackXianMen> listXianMen;  ///< Conquered sects, the own seat first.
  std::vector<AttackXianMen> listMonster;
  std::vector<int> listRevenge;
  std::vector<int> listRevengePlot;
  int limitFriar = 0;
  int countPeopleBase = 0;
  int countPeopleAdd = 0;
  int idExplore = 0;
  int idMenPai = 0;
  int64_t totalfightValue = 0;
  bool isAutoMemberMeetingSelected = false;
  bool isAutoAssignTaskSelected = false;
  int countAssignTask = 0;
  int iMasterBreakSelect = 0;
  int64_t RecordMaxMenPaiXW = 0;
  bool IsHaveGuaJiAD = false;
  int IsHaveGuaJiADNum = -1;  ///< Months until the idle-ad event.
  bool isHaveChest = false;
  bool isHaveMonster = false;
  bool isLookMonsterTip = false;
  bool isHaveHeavenChest = false;
  int iChestGetTime = 1;
  int _iWatchChestADTimes = 0;
  int64_t timeStamp = 0;  ///< Start of the day that `_iWatchChestADTimes` counts.
  std::vector<int> listTalent;
  int talisManID = 0;
  MenPaiZhenFa ZhenFa;
  std::vector<Vec2> injectTreatureList;
  std::vector<Vec2> injectZhenFaTreatureList;
  int ZhenFaBlueImageID = 0;
  int curSelectMapID = 0;
  int _iRecastTalisTimes = 0;
  int64_t recastTimeStamp = 0;  ///< Start of the day that `_iRecastTalisTimes` counts.
  /// The run has ended and its spirit points wait on the finish screen: a launch opens it again, and plays no month.
  bool isRunEnded = false;
  std::string runEndReason;  ///< What the finish screen says.
  int runEndZhenyuan = 0;    ///< The spirit points it pays, as reckoned when the run ended.
  bool isRunEndWon = false;  ///< Won by conquest: the run may be played on.

  RECORD_FIELDS(prestige, currId, UID, IsMasterDead, stone, listTreasue, Year, Month, NameGuild, FirstName,
                list18GenerateTree, listFriar, listRobInfo, listSpy, listXianMen, listMonster, listRevenge,
                listRevengePlot, limitFriar, countPeopleBase, countPeopleAdd, idExplore, idMenPai, totalfightValue,
                isAutoMemberMeetingSelected, isAutoAssignTaskSelected, countAssignTask, iMasterBreakSelect,
                RecordMaxMenPaiXW, IsHaveGuaJiAD, IsHaveGuaJiADNum, isHaveChest, isHaveMonster, isLookMonsterTip,
                isHaveHeavenChest, iChestGetTime, _iWatchChestADTimes, timeStamp, listTalent, talisManID, ZhenFa,
                injectTreatureList, injectZhenFaTreatureList, ZhenFaBlueImageID, curSelectMapID, _iRecastTalisTimes,
                recastTimeStamp, isRunEnded, runEndReason, runEndZhenyuan, isRunEndWon)

  // Not saved.
  int incMenpaiWuliPercentTalent = -1;  ///< Cached; set it to -1 after changing `listTalent`.
  std::array<int, 6> rootAwakeningPerValues{};
  std::map<TypeCleverRoot, std::vector<const CleverRootDefine*>> awakeningCleverDict;
  int64_t stoneIn = 0;   ///< The month's income so far.
  int64_t stoneOut = 0;  ///< The month's expense so far.
  std::vector<Vec2> listMonthAddPill;
  std::vector<PillInfo> listPillInfo;
  std::vector<FriarInfoBreak> listFriarInfoBreak;
  std::vector<BreakSuccFriar> listBreakSuccFriar;
  std::string monthStringBuilder;

  // Calendar, stones and prestige (men_pai.cpp).
  /// The game year of the monthly phase; 20 throughout the founding years.
  int GetCurrYearAfter20() const;
  /// The game year in either phase.
  int GetGameYear() const;
  /// The month of the year, 1 to 12, of the player's sect.
  int GetCurrMonth() const;
  int64_t GetStone() const { return stone; }
  void AddStone(int64_t addStone, bool isShowFloat);
  void AddPrestige(int addPrestige);
  int64_t GetMonthStoneCost() const;
  void CheckIsRemoveStoneTips() const;
  int GetTalentMenpaiWuliPercent();

  // Founding, disciples and totals (men_pai_disciples.cpp).
  void GenerateMapID();
  void CreateMaster(const std::string& nameExceptFirst, int idCleverRoot);
  void InitMenPai();
  /// Recruits `Y` disciples of realm `X` for each pair.
  void AddMenpaiFriars(const std::vector<Vec2>& listAddFrair, int currYear);
  void CreateMenpaiInitRes();
  /// Random disciples leave; never the master.
  void RemoveMenpaiFriars(int countRemoveFrair);
  /// The one way to die or leave: off the roster, and so back to the pool. Strangers are ignored.
  void RemoveFriar(FriarPtr friar);
  /// The same for many, in one pass.
  void RemoveFriars(const FriarList& leavers);
  /// Drops from a kept list those who have since left the sect.
  void DropLeavers(FriarList& kept) const;
  FriarPtr GetMaster() const;
  /// One list, refilled by every call: copy it to keep it.
  const FriarList& GetAllFriarNotHaveMaster();
  /// The uninjured disciples on that task.
  FriarList GetTaskFriars(TypeTask taskType) const;
  void UpdateListFriarPeriodDefine();
  int64_t CalcMenPaiXW() const;
  void UpdateRecordMaxMenPaiXW();
  int64_t CalcMenPaiFightValue(bool isIgnoreHurtStatus) const;
  /// Disciples per major realm, highest first.
  std::vector<web::RecordFriar> CountRecordFriars() const;
  /// (rank, pieces carried), lowest rank first.
  std::vector<Vec2> CountCarryTreatureList() const;
  void UpdateCleverRoot();

  // The monthly turn (men_pai_month.cpp).
  void CheckIsRemovePeriodLimitTips() const;
  int GetMasterIncreaseXW() const;
  /// Pays the month's cost and lets everyone cultivate. `uiMainView` may be null.
  void AddXWByMonth(IMainScreen* uiMainView);
  /// Pays the month's business income.
  int64_t CalcMonthStoneIncome();
  /// The month's business income; never pays it.
  int64_t GetMonthStoneIncome();
  void MakePill();
  Vec2 RandomPillID(const PeriodDefine* periodDefine) const;
  /// Draws (id, count) from (id, weight, count) entries; leaves `result` alone when there is nothing to draw.
  static void RandomID(const std::vector<Vec3>& randomList, Vec2& result);
  void UpdateFriarHurtStatus();
  void ListAllFriarNotMasterBreak();

  // The month report (men_pai_report.cpp).
  void ResetMonthBroadCast();
  void AddBroadPill(Vec2 addPill);
  void AddRankPillInfo(PillInfo pillInfo);
  void AddFriarPeriod(BreakSuccFriar breakSuccFriar);
  std::string GetMonthBroadCast(bool isHavePlot);

  // The store house (men_pai_store.cpp, men_pai_hand_out.cpp).
  /// Stones go to the balance, with a floating number unless the caller floats them itself.
  void AddTreasure(Vec2 treature, bool isShowFloat = true);
  void AddTreasure(const std::vector<Vec2>& listAdd, bool isShowFloat = true);
  static SVec2Ptr Vec2ToSVec2(Vec2 vec2);
  SVec2List GetItemListByType(TypeTreasure kType) const;
  static bool TryUseItem(int itemId, int useNum, const SVec2List& stacks, const TreasureDefine*& kTreasureDefine);
  bool TrySellItem(int itemId, int useNum, SVec2List& stacks, int64_t& sellStone);
  bool TryMasterUseItem(int itemId, int useNum);
  bool TryDiscipleUseItem(int itemId, int useNum, const FriarPtr& kFriar);
  /// Lowers `useNum` so that at most one pill passes the cultivation ceiling; false when the ceiling is reached.
  static bool TryAddDiZiXW(int& useNum, const FriarPtr& kFriar, const TreasureDefine* treasureDefine);
  /// The same, and the disciple gains what the pills give.
  static bool RealAddDiZiXW(int& useNum, const FriarPtr& kFriar, const TreasureDefine* treasureDefine);
  bool TryRandomGiveUseItem(int itemId, int useNum, const FriarList& friarList, const GiveCallback& callBack,
                            const ShowInfoAction& showInfoAction);
  void RamdonLifePillToFriar(const TreasureDefine* treasureDefine, int useNum, const FriarList& friarList,
                             const GiveCallback& callBack, const ShowInfoAction& showInfoAction);
  void RamdonPillToFriar(const TreasureDefine* treasureDefine, int& useNum, const FriarList& friarList,
                         const GiveCallback& callBack, const ShowInfoAction& showInfoAction);
  void RamdonEquipToFriar(const TreasureDefine* treasureDefine, int useNum, const FriarList& friarList,
                          const GiveCallback& callBack, const ShowInfoAction& showInfoAction);
  /// Adds what the disciple can take to `itemInfo.Z` and returns the rest.
  static int SetItemNum(const TreasureDefine* treasureDefine, const FriarPtr& friar, Vec3& itemInfo, int num);
  void RemoveOnetimesTreasure();

  // Daily counters, schedules and chests (men_pai_events.cpp).
  int GetWatchChestADTimes(bool isSaveData);
  void SetWatchChestADTimes(int iValue);
  void SetWatchTimeStamp();
  bool IsCanWatchChestAD();
  /// Talisman recasts today.
  int iRecastTalisTimes();
  void SetiRecastTalisTimes(int iValue);
  void SetRecastTimeStamp();
  bool CheckADChest(const std::vector<int>& yearList, int delta) const;
  bool CheckIsHaveChest();
  bool CheckIsHaveHeavenChest();
  bool CheckIsHaveHeavenGuaJiAD();
  bool CheckMonster(const std::vector<int>& yearList, int delta);
  bool CheckIsMonster();
  /// Opens the waiting chest: (stones, the master's cultivation).
  std::optional<Vec2Long> GetChest();
  /// Opens the waiting heaven chest: (item id, breakthrough chance).
  std::optional<Vec2> GetHeavenChest();

  // Conquests, rivals and population (men_pai_territory.cpp).
  void AddXianMen(int idXianMen, int month);
  void AddMonster(int idXianMen, int month);
  bool IsAttackXianMen(int idXianMen) const;
  int GetAttackMonth(int idXianMen) const;
  void UpdateBeRobMonth(int XianMenID);
  int GetBeRobMonth(int XianMenID) const;
  void AddRevenge(int idXianMen);
  bool IsRevenged(int idXianMen) const;
  void AddRevengePlot(int idPlot);
  bool isRevengedPlotExe(int idPlot) const;
  void GetPeopleBaseCount();
  void AddPeopleCount();
  int GetTotalPeopleCount();
  void CalcPeopleCount();
  void CalcFriarLimit();
  /// Breakthroughs stop at this realm id.
  int GetLimitPeriod() const;

 private:
  int64_t BusinessIncome() const;
  void ReportStones();
  void ReportPills();
  void ReportEachBreak();
  void ReportBreakSummary();

  int totalPeopleCount = 0;
  int64_t monthStoneIncome = -1;  ///< -1 until computed.
  FriarList listAllFriarNotMaster;
};

/// The player's sect, `UserDataManager::meipaiData`. It exists once `UserDataManager::init` has run.
MenPai& Sect();

}  // namespace yx
