#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/protocol/web_tower_records.h"
#include "cloud/resend/retransmission_helper.h"
#include "engine/tasks/task.h"
#include "engine/time/date_time.h"
#include "framework/core/singleton.h"
#include "game/config/tower_rows.h"
#include "game/model/static_helper.h"
#include "game/model/tower/babel_tower_data.h"

namespace yx {

struct VerticalDefine;

using TowerSectPtr = std::shared_ptr<MenPaiSoarData>;
using MenpaiBattleResult = StaticHelper::MenpaiBattleResult;

enum class ShowRankType { Force = 0, Time = 1 };

/// The tower mode's state and rules. Every outcome is decided here, on the device, and then reported to the cloud.
/// Each section below has a source file of its own, beside the screens that use it.
class BabelTowerManager : public MonoSingleton<BabelTowerManager> {
 public:
  // Keys of `EventListenerManager`, with their arguments.
  static constexpr const char* kUpdatePower = "UI.Seek.UpdatePower";
  static constexpr const char* kPlayCoin = "UI.Seek.PlayCoin";  ///< (animation)
  static constexpr const char* kUpdateMenpaiInfo = "UI.BabelTower.UpdateMenpaiInfo";
  static constexpr const char* kPlaySoarFail = "UI.BabelTower.PlaySoarFail";  ///< (levels lost)
  static constexpr const char* kRobResult = "UI.SelectRob.PlayResult";        ///< (was the richest, coin, user id)
  static constexpr const char* kRobFailed = "UI.SelectRob.DeactiveMask";

  static constexpr int attackMatchNum = 2;
  static constexpr int robMatchNum = 3;
  static constexpr std::array<int, 3> robCoinFactors = {3, 2, 1};  ///< From the richest tower offered downwards.
  static constexpr std::array<const char*, 4> BattleResultMsgList = {"完胜", "大胜", "胜利", "失败"};
  static constexpr int oneDaySeconds = 86400;
  static constexpr int limitInterval = 900;  ///< Seconds for which a fetched ranking stays fresh.

  /// How a fight ends for one of its sides.
  struct SideOutcome {
    MenpaiBattleResult result = MenpaiBattleResult::NormalWin;
    web::stateMenpai newState = web::stateMenpai::fit;
  };
  struct FightOutcome {
    SideOutcome attacker, defender;
  };
  /// One side of a battle, as its report describes it.
  struct BattleSide {
    std::string towerName;
    TowerSectPtr sect;
    int oldState = 0;  ///< Before the battle.
  };
  /// A battle that has been fought, told to each of its sides.
  struct BattleSummary {
    MenpaiBattleResult result = MenpaiBattleResult::NormalWin;  ///< The attacker's.
    std::string attackerText, defenderText;
  };
  /// What a theft brings.
  struct RobTake {
    int gain = 0;
    bool isMax = false;
    std::optional<std::string> eventData;
    std::string resultInfo;
  };
  /// A ranking cycle, from one local midnight to another.
  struct Cycle {
    DateTime cycleStartDay, cycleEndDay;
  };

  /// The player's tower. It exists exactly when `safeTowerData` does.
  BabelTowerData curBabelTowerData;
  const BabelTowerDefine* curBabelTowerDefine = nullptr;
  int towerMaxLvl = 1;
  bool IsTowerBeAttacked = false;  ///< A new attack came with start-up and has not been shown.
  bool IsFirstEnterTowerUI = true;

  // ---- The tower (babel_tower_manager.cpp) ----

  Task<> Initialize();
  bool IsUnlock() const;
  TowerSectPtr GetMenPaiSoarDataByID(int id) const;
  bool UpgradeTower();
  void UpdateBabelTowerDefine();
  void SetHasShowTowerBeAttacked();
  static void LocalSave();

  // ---- Cloud calls (tower_cloud_calls.cpp) ----

  Task<> SelfGetBabelTowerData();
  /// Nothing when the call failed.
  static Task<std::optional<BabelTowerData>> GetEnemyBabelTowerData(std::string userId);
  Task<> SetPlayerOnline();
  Task<> UpdateBabelTowerToServer();
  Task<> UpLoadAllMenpaiState();

  // ---- Placing a won sect (entry/tower_entry.cpp) ----

  void MakeMenPaiSoarData();
  const TowerSectPtr& GetMenPaiSoarData() const { return menPaiSoarData; }
  /// At the end of a won run, inside the set that ends it: hands over the run's sect and keeps it on the device.
  void KeepWonSect();
  /// Hands over the sect that waits on the device, if there is one.
  bool TakeWaitingEntry();
  /// Once in a launch: whether a won sect waits that the tower does not hold. One that it holds is let go.
  bool OffersWaitingEntry();
  /// Lets go of the waiting sect, if the tower holds it: a sect of its id, or of the id it was sent to take, with its
  /// description. The caller then leaves the run.
  bool ForgetEntryTheTowerHolds();
  /// The player gives up the entry, or the sect that waits is safe in the tower or the resend queue. The next one that
  /// waits, if any, is offered at the next title screen.
  void ForgetWaitingEntry();
  /// A won sect's upload that the resend queue gave up: the sect waits on the device again, and the tower in memory
  /// lets it go. Says so in the player's words.
  RetransmissionHelper::Loss TakeBackLostUpload(const std::string& function, const std::string& msg);
  /// Keeps on the device the player's tower as the cloud has just given it.
  void HoldTower();
  /// Adds to the tower kept on the device a sect that the cloud has just taken, in the place of the one it replaced.
  void HoldSect(const web::AddOrReplaceMenpaiRequest& placed);
  /// When the cloud holds no tower of the player's and the device does, stands it in memory and queues its uploads.
  /// `standing` is what the cloud holds of the tower itself when it has lost only its sects.
  bool EnterHeldTowerAgain(const std::optional<web::TowerData>& standing = std::nullopt);
  /// Asks the cloud again if it has not yet said whether the player has a tower. False when it still does not answer.
  Task<bool> EnsureTowerFetched();
  bool CheckMenPaiIsMax() const;
  // These three leave the finished run once the sect is placed.
  void AddMenPai();
  Task<> CreateTower(std::string name, std::string icon);
  Task<> UpdateEnterSoarData(int wantChangeMenPaiId);

  // ---- Power (seek/tower_power.cpp) ----

  int GetPower() const;
  void SetPower(int Power);
  bool PowerIsMax() const;
  int GetRecoverNeedTime();
  int iWatchPowerADTimes();
  bool IsCanWatchPowerAD();
  void AdSetPower();
  Task<bool> AddCoin(int addCoin);

  // ---- The wheel's outcomes (seek/tower_seeking.cpp) ----

  /// Draws the outcome that the next `DoSeekAction` pays for and carries out.
  const SeekingDefine* Seeking();
  Task<> DoSeekAction();
  Task<bool> DoAttack();
  Task<bool> DoSteal();
  /// The answer of a pick screen, which an attack or a theft is waiting for.
  void SetSelecTowerSeekData(web::TowerSeekData towerSeekData) { curSelecTowerSeekData = std::move(towerSeekData); }
  /// Moves the take from `towerRobData` to the player's tower.
  RobTake GetRobCoin(web::TowerSeekData& towerRobData, const std::vector<web::TowerSeekData>& towerRobDataList);

  // ---- Battles (battle/tower_battles.cpp) ----

  void SetAttackMenPaiSoarData(TowerSectPtr sect) { attackMenPaiSoarData = std::move(sect); }
  /// The player's pick, or else the strongest sect.
  TowerSectPtr GetAttackMenPaiSoarData();
  static FightOutcome HandleBattleMenpai(const MenPaiSoarData& attacker, const MenPaiSoarData& defender);
  static int GetBattleCoinByResult(MenpaiBattleResult result);
  /// With `defent`, a protective formation is broken in place of a fight.
  Task<bool> BattleWithPlayer(std::string selectUserId, bool defent);
  Task<bool> BattleWithRobet(std::string selectUserId);
  Task<bool> DoRevenge(web::AttackInfo attackInfo) { return BattleWithPlayer(attackInfo.id, false); }

  // ---- Texts (tower_texts.cpp) ----

  static std::optional<std::string> GetBattleResultInfo(int index);
  static std::string MakeBattleMsg(MenpaiBattleResult result, int changeCoin, int changeTowerLvl);
  static std::string MakeDetailMenpeiInfo(const web::MenPaiFixedData& fixedData);
  // The three blocks of a report: the attacker, the defender and the outcome.
  static std::vector<std::string> ShowMenpaiBattleResult(const BattleSide& attacker, const BattleSide& defender,
                                                         const std::string& info);
  static std::vector<std::string> MakeDefineResult(const BattleSide& attacker, const BattleSide& defender);

  // ---- Cycle and rankings (rank/tower_rankings.cpp) ----

  /// Nothing when start-up got no game settings.
  static std::optional<Cycle> CalcFengShenDate(int64_t nowTime);
  /// The number of the cycle that `CalcFengShenDate` gives, counted from the first; nothing likewise.
  static std::optional<int> CycleNumber(int64_t nowTime);
  bool CheckIsCanSoar() const;
  Task<> UpLoadEnterRank();
  Task<std::optional<web::GetRankResponse>> GetRankData(ShowRankType showRankType);

  // ---- Soaring (soar/tower_soaring.cpp) ----

  void EnterWorldBattle();
  void SetSoarBattleSelectMenpai(TowerSectPtr menpai) { soarBattleSelectMenpai = std::move(menpai); }
  /// The player's pick unless it is dying, or else the strongest sect that is not.
  TowerSectPtr GetSoarBattleSelectMenpai();
  /// Null once every god is beaten.
  TowerSectPtr GetCurGodMenpai();
  void BattleWithGods(TowerSectPtr selfMenpai, TowerSectPtr godMenpai);
  bool IsAllMenPaiFrequentDeath();
  void DoSoarFailAction();

  int winTimes = 0;     ///< Gods beaten in this attempt...
  int needWinTims = 0;  ///< ...out of so many.

 private:
  /// Sends the player's tower as the device has it. One that finds no cloud is kept on the device until another
  /// arrives. True when the cloud took it or refused it for good.
  Task<bool> UploadTower(web::UpdateTowerRequest request);

  /// One ranking as it was last fetched.
  struct RankCache {
    std::optional<web::GetRankResponse> reply;
    int lastGetTimeStamp = 0;
    bool isNewEnter = false;  ///< The tower has entered the rankings since.
  };

  void Update() override;
  SafeTowerData& Tower() { return curBabelTowerData.safeTowerData.value(); }
  static BabelTowerDataLocal& Local();

  static Task<std::optional<web::GetAllTowerDataResponse>> GetBabelTowerDataFromServer(std::string userId,
                                                                                       bool isNeedAttackInfo);
  /// Empty when the call failed.
  Task<std::vector<web::TowerSeekData>> MatchSeekUsers(web::SeekType seekType, int count);
  /// Where the handed-over sect went.
  struct Placement {
    bool isPlaced = false;               ///< The cloud holds it.
    bool isQueued = false;               ///< The resend queue holds it.
    bool isServerFault = false;          ///< It waits because the cloud failed, not the network.
    std::optional<std::string> refusal;  ///< The cloud's word, when it will never take it as it is.
  };
  Task<Placement> CreateBabelTowerServer();
  Task<Placement> AddOrReplaceMenpai(TowerSectPtr sect);
  bool ResendEntryUpload(const std::string& function, const std::string& request);
  Task<bool> ReportMenPaiDefineResult(BabelTowerData enemy, std::string eventData, std::string resultInfo);
  /// `enemy` is empty against a robot.
  Task<bool> ReportMenPaiBattleResult(BattleSide attacker, std::optional<BabelTowerData> enemy, BattleSide defender,
                                      std::optional<std::string> eventData, BattleSummary battle);
  Task<bool> ReportRobResult(std::optional<web::TowerSeekData> targetTowerData, RobTake take);
  static Task<bool> UpLoadEnterRankData(web::EnterRankRequest request);
  Task<bool> GetForceRankData();
  Task<bool> GetTimeRankData();

  Task<> AddEnterSoarData();
  /// Leaves the finished run once the sect is safe, after a word that stays when it waits for the network. Otherwise
  /// the tower in memory goes back to `before`, and the offer stands after the cloud's word or the network's.
  void LeaveRunIfPlaced(const Placement& placement, BabelTowerData before);
  /// Adds a sect that waits to be offered, after any that waits already.
  void KeepEntry(WaitingTowerEntry entry);
  void UpdateMenPaiDetail(int wantChangeMenPaiId, const TowerSectPtr& sect);

  void UpdatePower();
  bool AddSprite(int amount);
  Task<bool> DoDefine();
  /// Other players' towers, or robots when there are too few of those. Empty when there are too few of either.
  Task<std::vector<web::TowerSeekData>> MatchOpponents(web::SeekType seekType, int count);
  Task<web::TowerSeekData> AwaitPick();

  /// Heals the sects first. Null when none qualifies.
  TowerSectPtr GetMaxTotalFightMenpai(bool skipDying = false);
  /// A built-in sect of these (realm, count) pairs.
  static TowerSectPtr MakeBuiltInMenPai(const std::vector<Vec2>& listXiuShi);
  BattleSummary HandleBattle(MenPaiSoarData& attacker, web::TowerData& enemyTower, MenPaiSoarData& defender);
  Task<bool> FightAndReport(TowerSectPtr sect, BabelTowerData enemy, TowerSectPtr enemySect, bool isRobot);
  Task<> ShowMenpaiDefineResult(TowerSectPtr sect, BattleSide defender);

  void MarkRankingsStale() { cacheForceRank.isNewEnter = cacheTimeRank.isNewEnter = true; }

  void OnClickFailContinue();
  void OnClickSucContinue();
  void DoSoarSucAction();
  void DoEnterWorldFail();

  const VerticalDefine* verticalDefine = nullptr;  ///< Set once start-up is through.
  bool isTowerFetched_ = false;                    ///< The cloud has said whether the player has a tower.
  StartTime powerStart_;                           ///< How the power point's start reads on this launch's clock.
  /// Of the tower's uploads in this launch, those begun and the latest begun of those that have ended.
  uint64_t towerUploads_ = 0, towerUploadSettled_ = 0;
  bool isWaitingEntryOffered_ = false;
  TowerSectPtr menPaiSoarData;  ///< The finished run's sect, on its way into the tower.
  const SeekingDefine* curSeekDefine = nullptr;
  bool isUseRobet = false;
  std::optional<web::TowerSeekData> curSelecTowerSeekData;
  TowerSectPtr attackMenPaiSoarData, soarBattleSelectMenpai;  ///< The player's picks, if any.
  std::vector<TowerSectPtr> godMenPaiList;                    ///< They keep their injuries between attempts.
  int downLvl = 0;
  RankCache cacheForceRank, cacheTimeRank;
};

/// The sect of that id in a tower, or null.
TowerSectPtr FindTowerSect(const BabelTowerData& tower, int id);
web::TowerData RobotTower(const RobotDefine& robot);

}  // namespace yx
