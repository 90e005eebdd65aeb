#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/tasks/task.h"
#include "game/config/config_enums.h"
#include "game/config/value_records.h"
#include "game/model/sect/sect_types.h"

namespace yx {

class Config;
class IBattleAnalytics;
class InputField;
class Node;
class Text;
class TimeCountDownComponent;
struct ResponseInfo;
struct TreasureDefine;
struct XianMenDefine;
struct ZhenFaDefine;
namespace web {
struct GameSettingData;
struct GetAllNewVersionInfoResponse;
}  // namespace web

/// The state that lasts as long as the game runs, and the helpers that every feature shares. Each section below is
/// defined in a source file of its own, in the lowest layer that can hold it.
class StaticHelper {
 public:
  using TypeTask = yx::TypeTask;
  enum class enumLogType { Log = 0, Warn = 1, Error = 2 };

  static constexpr int AddByMonthYear = 21;      ///< From this year on, a turn is a month.
  static constexpr int recoverTimeMinute = 360;  ///< A tower sect heals by one state in this time.
  static constexpr float ySafeArea = 50.0f;
  static constexpr const char* redColor = "#DA2B32";
  static constexpr const char* greenColor = "#51B871";
  static constexpr const char* purpleColor = "#9C4CE7";
  static constexpr std::array<const char*, 6> rankChs = {"一", "二", "三", "四", "五", "六"};

  // Names of stored records. Inside this class, write yx::AchievementData and so on for the types.
  static constexpr const char* UserDataDir = "UserDataDir";
  static constexpr const char* NewAwakeningData = "NewAwakeningData";
  static constexpr const char* EAwakeningData = "EAwakeningData";
  static constexpr const char* EAchievementData = "EAchievementData";
  static constexpr const char* EBabelTowerData = "EBabelTowerData";
  static constexpr const char* AwakeningData = "AwakeningData";
  static constexpr const char* BusinessMatterData = "BusinessMatterData";
  static constexpr const char* GameSettingUserData = "GameSettingUserData";
  static constexpr const char* AchievementData = "achievementData";
  static constexpr const char* BabelTowerData = "BabelTowerData";
  static constexpr const char* RetransmissionData = "RetransmissionData";

  // ---- State (helper/static_helper_state.cpp, which also puts every member back when the engine shuts down) ----
  static bool isShowLog;
  static bool isEmptyPackage;  ///< Ads grant their rewards without being shown.
  static bool isGM;
  static bool isNoAds;
  static bool isOpenRealNameAuth;
  static bool IsOpenExchangeCode;
  static bool isBlock;                    ///< A call through the backend's kit is in flight.
  static int serverTimeStamp;             ///< The server's time, taken once by start-up...
  static int realtimeSinceGetServerTime;  ///< ...and the whole seconds since launch at that moment.
  static std::string uid;
  static float fADMasterSpeedPracticeUP;  ///< Factor on the master's practice speed; not saved.
  static std::shared_ptr<Config> configExcel;
  static std::shared_ptr<web::GameSettingData> gameSettingData;
  static std::shared_ptr<web::GetAllNewVersionInfoResponse> versionInfoServer;
  static std::shared_ptr<IBattleAnalytics> battleAnalytics;

  // ---- Clock, log, draws and device (helper/static_helper_core.cpp) ----
  /// The gameplay clock in Unix seconds. It runs on from the server's time, whatever the device's clock says.
  static int GetServerTime();
  static bool IsTimeStampPassOneDay(int64_t timeStamp);
  /// The start of the gameplay clock's current day.
  static int64_t GetDayStamp();
  static void DebugGreen(std::string_view debugInfo, enumLogType logType = enumLogType::Log);
  /// An index drawn by weight; 0 when nothing has weight.
  static int GetWeightRandomValue(const std::vector<int>& weights);
  /// An id drawn from (id, weight) pairs; -1 for an empty list.
  static int RandomID(const std::vector<Vec2>& randomList);
  static bool GetNetworkStatus();
  static std::string GetDeviceID();

  // ---- Texts (helper/static_helper_text.cpp) ----
  static std::string ToShowNumber(int64_t inNum);
  /// The text with a final "，" turned into "。".
  static std::string DeleteComma(std::string sb);
  static std::string GetPeriodNameByType(TypePeriod type);
  static std::string GetRankGoodsByType(RankGoods rankGoods);
  static std::string GetStateStr(int state);
  static void AddColorWithRank(RankGoods rank, std::string& sb, std::string_view content);
  static void AddColorWithQuality(TypeQuality q, std::string& sb, std::string_view content);
  /// A fixed text may be written as several, parted by "|" (spaces around it are dropped): the variants of one row
  /// that the log tells often. A text without "|" is its own single variant.
  static std::vector<std::string_view> Variants(std::string_view text);
  /// This month's variant. The same month of the year goes through them all year after year, so that a yearly row
  /// tells none again before every other (unless their count is a multiple of 13); month after month they spread
  /// evenly.
  static std::string ThisMonthsVariant(std::string_view text);
  /// A number as the log's prose writes it: 43 is "四十三", 10005 "一万零五".
  static std::string ChineseNumeral(int64_t number);
  /// A count of people or things before a measure word, where 2 is "两": "两名灵童".
  static std::string ChineseCount(int64_t count);

  // ---- Disciple generation (helper/static_helper_disciples.cpp) ----
  static bool IsGenerateFriaring;
  static FriarList listNewFriar;  ///< This year's candidates; joining the sect is the meeting's business.
  static std::vector<std::string> listThirdName;

  /// A spirit root rolled against that awakening row; 0 means the player's.
  static int RandomIdCleverRoot(int idAwakening);
  static int FastRandomIdCleverRoot();
  static int GetNewFriarCount();
  static Task<> GetThisYearFriar();
  static Task<> SpwanFriar(int count);
  /// A newcomer to the player's sect with its next id, not yet on the roster and without cultivation.
  static FriarPtr RollFriar(int idPeriod, int year, std::vector<int>& listHaveName);
  /// A name of that generation whose hash is not in the list; the hash is added.
  static std::string GenerateFriarName(int layer, std::vector<int>& listHaveName);
  static std::string RandomThirdName();
  static std::vector<int> GetMenPaiNotRepeateName();
  /// A newcomer's age at that realm: a recruit above the first major realm has spent a quarter to a half of the life
  /// span of the realm below his own in getting there.
  static int RandomRecruitAge(int idPeriod);
  /// A portrait for someone of that age. Portraits whose row id is `kFirstGrownFace` or more wear grown faces
  /// (beards among them), and no one younger than `kGrownAge` wears them.
  static std::string RandomFriarHeadName(int age);
  static constexpr int kFirstGrownFace = 100;
  static constexpr int kGrownAge = 30;
  static std::string GetMasterFriarHeadName(int idPeriod);

  // ---- Filter tabs of the picking screens (helper/static_helper_tabs.cpp) ----
  enum class TabCleverRootType { TabAll = 0, TabSingle, TabTwo, TabThree, TabFour, TabFive };
  enum class TabPeriodType { TabAll = 0, TabLianqi, TabZhuji, TabJindan, TabYuanying, TabHuashen };
  enum class TabTaskCondition { TabCleverRoot = 0, TabPeriod };
  enum class TabTaskType { TabAll = 0, TabBusiness, TabExplore, TabIdle, TabPractice, TabMakePill };
  using TabLabels = std::array<Text*, 6>;  ///< In tab order.

  static FriarList GetTwoConditonListFriar(TabCleverRootType rootTab, TabPeriodType periodTab,
                                           const FriarList& listOrigin);
  static void SetDefaultTabLabel(TabCleverRootType rootTab, TabPeriodType periodTab, Text* rootLabel,
                                 Text* periodLabel);
  static void SetTabCleverText(const FriarList& listAll, const TabLabels& labels, TabPeriodType currTabPeriodType);
  static void SetTabPeriodText(const FriarList& listAll, const TabLabels& labels, TabCleverRootType rootTab);

  // ---- Battles (helper/static_helper_battle.cpp) ----
  enum class eTypeBattle { Explore = 0, MapAttack = 1, MapRob = 2 };
  enum class BattleResult { None = 0, NoHurtWin, NormalWin, Fail, MasterDead, FailButHasZhenFa };
  enum class MenpaiBattleResult { AbsoluteWin = 0, greatWin, NormalWin, Fail };  ///< Of the tower's battles.
  /// The outcome of a sect battle. Losses are counted for a `NormalWin` only.
  struct BattleInfo {
    BattleResult result = BattleResult::None;
    std::string nameMaster;  ///< Set with `MasterDead`.
    int countDead = 0;
    int countHurtLight = 0;
    int countHurtWeight = 0;
  };

  /// Settles a battle: kills and hurts members of the squad and, on a win, stores the loot. Those who fall in a won
  /// battle are taken off `friarList`; after a defeat the list still names the dead.
  static BattleInfo HandleBattle(eTypeBattle eType, const MenPai& fightMeiPai, float factor,
                                 const std::vector<Vec3>& robGet, FriarList& friarList, std::vector<Vec2>& listDrop);
  static BattleInfo HandleZhenFaBattle(const ZhenFaDefine* zhenfa, eTypeBattle eType, const MenPai& fightMeiPai,
                                       float factor, const std::vector<Vec3>& robGet, FriarList& friarList,
                                       std::vector<Vec2>& listDrop);
  static std::vector<Vec2> MakeDropList(const std::vector<Vec3>& robGet);
  /// The loot as text. It also floats each item on the main screen, so ask only for loot that was granted.
  static std::string GetDropTreasureDesc(const std::vector<Vec2>& listDrop);

  // ---- Screens and timers (helper/static_helper_screens.cpp) ----
  /// The caller disposes of the timer.
  static TimeCountDownComponent* CreateTimer(float timeCountDown, bool isUnscaledDeltaTime, Action<Node*> onComplete,
                                             Action<float> onSecond, const std::string& TimerName);
  static TimeCountDownComponent* CreateTimerRebackMilliSeconds(float timeCountDown, bool isUnscaledDeltaTime,
                                                               Action<Node*> onComplete, Action<float> onFrame,
                                                               const std::string& TimerName);
  /// Whether nothing that is shown or opening follows the node among its siblings.
  static bool IsLastChild(const Node* node);
  static void ShowAdFailMsg();
  /// For platforms whose keyboard must be asked for; a desktop's is always there.
  static void ShowKeyBoard(InputField* /*field*/) {}

  // ---- Cloud calls (defined in the cloud layer) ----
  /// Whether a reply of the older protocol came and reports success.
  static bool CheckLeanCloudReturn(const std::optional<ResponseInfo>& responseInfo);
  /// Whether the cloud has answered that it will never take the request: sending it again would change nothing.
  static bool IsRefusedForGood(const std::optional<ResponseInfo>& responseInfo);
  /// 1.2.3 gives 10203; a text without three parts gives 0. Throws std::invalid_argument for a part that is no number.
  static int ParseVersionCodeFromText(std::string_view versionText);
  /// Runs a function through the backend's kit. Gives its result, or else the text of the failure.
  static Task<std::string> CallLeanCloudFunc(std::string functionName, std::string jsonClass);
  static Task<std::optional<ResponseInfo>> CallLeanCloudFuncFull(std::string functionName, std::string jsonClass);
  /// Throws when the query fails.
  static Task<bool> CanUnlockFunction(int functionId);

  // ---- Run flow (defined in game/sim) ----
  static constexpr int kEasyDifficulty = 1;
  static constexpr int kHardDifficulty = 2;

  /// After the dead master has left the roster: a disciple succeeds him, or else the run ends and the result is true.
  /// Either way a pop-up opens, and the rest happens when it is dismissed.
  static bool HandleExtentsMaster(const std::string& preNameMaster, const std::string& deadReason);
  /// Whether every rival on the map is conquered.
  static bool CheckIsPass();
  /// Leaves a finished run for the loading screen.
  static void EnterRebirth();
  static void SetDifficulty(int diff);
  /// Asks whether the player really gives up the tower; `actionSure` means that he enters it after all.
  static void EnterSoarSureOK(Action<> actionSure, Action<> actionCancel);

  // ---- Expeditions (defined in game/activities) ----
  /// Sets the sect's `idExplore` by the automation's rule.
  static void MatterSelectExploreDest();
  /// Takes the strongest site whose power, times `multiple`, stays below the party's; else the first site.
  static void SelectExploreDest(int multiple);

  // ---- World map (helper/static_helper_map.cpp; the rest in game/activities) ----
  static std::vector<const XianMenDefine*> XianMenDefines;  ///< The rows of the run's map, in table order.
  static std::map<int, const XianMenDefine*> _XianMenByID;  ///< The same by id, with the beast levels.

  static void MakeMapXianMenData();
  static const XianMenDefine* GetXianMenByID(int ID, const XianMenDefine* def = nullptr);
  /// Adds a sect's spirit veins to a running total: counts by vein id, and the ids in order of first appearance.
  static void GetXianMenInfoById(std::vector<int>& lingMaiList, std::map<int, int>& lingMaiDict, int idXianMen);
  /// The total over the conquered sects. It adds to `lingMaiList` and sorts it.
  static std::map<int, int> GetLingMaiInfo(std::vector<int>& lingMaiList);
  static std::string MakeLingmaiInfo(const std::map<int, int>& lingMaiDict, const std::vector<int>& lingMaiList,
                                     bool isHaveColor, std::string_view colorString);
  /// Every spy is lost, whatever the outcome, unless there was nothing to spy on.
  static bool SpyMenpai(int idMenpai, const FriarList& listFriar);
  /// -1 until the sect has been spied on.
  static int64_t GetMenpaiTotalFightValue(int idMenpai);
  /// Those who are at home and unhurt, the master included.
  static FriarList GetInitiativeBattleFriarList();
  static std::string GetAttackFriarInfo(const FriarList& listFriar);
  static std::string GetXianMenFriarInfo(const XianMenDefine& xianMenDefine);
  static std::string GetDiscipleStrByDict(const std::map<TypePeriod, int>& counts);
  /// Fights the battle that the open map has prepared.
  static void DoAttackXianMen();

  // ---- Item filters (helper/static_helper_items.cpp); each list holds the store's own stacks, in its order ----
  static bool CheckIsCanUseDanyao(const TreasureDefine* pill, const FriarPtr& friar);
  /// Either kind of breakthrough pill asks for both kinds, as far as they suit the disciple.
  static SVec2List FilterPillByFrairAndType(TypePill typePill, const FriarPtr& friar);
  static SVec2List FilterEquipByRankGoods(RankGoods rankGoods);
  static SVec2List FilterZhenFa();
};

}  // namespace yx
