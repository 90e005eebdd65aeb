#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/singleton.h"
#include "game/config/world_rows.h"
#include "game/model/player/player_records.h"
#include "game/model/player/retransmission_data.h"
#include "game/model/sect/men_pai.h"

namespace yx {

class IPlayerCloud;
struct BabelTowerDataLocal;
struct CloudCopy;

/// The generation of the save found at start-up.
enum class SaveType { OldData = 0, Edata = 1, NewData = 2 };

/// Owns all of the player's data: the run's sect, seven companion records and the rivals that the run fights. It finds,
/// migrates, loads and saves them, on the device and in the cloud.
///
/// Start-up calls `ResolveSave`, `LoadPersistData` unless `isDownNew`, and later `init`, `UpDataBySaveType` and
/// `UpdataPreTime`. The records are null until they are loaded.
class UserDataManager : public MonoSingleton<UserDataManager> {
 public:
  static constexpr const char* kSectRecord = "NewMenPaiData";
  static constexpr const char* kAuctionRecord = "AuctionTreasureData";
  static constexpr const char* kBeastName = "上古妖兽";  ///< The map row that stands for the beasts.

  SaveType saveType = SaveType::OldData;
  MenPaiPtr meipaiData;
  std::vector<MenPaiPtr> listMeiPaiExplore;  ///< One defender per expedition destination.
  std::vector<MenPaiPtr> listMeiPaiMap;      ///< One rival per map row and beast level.
  std::shared_ptr<RootAwakeningData> awakeningData;
  std::shared_ptr<BusinessMatterData> businessMatterData;
  std::shared_ptr<GameSettingUserData> gameSettingUserData;
  std::shared_ptr<AchievementData> achievementData;
  bool isAutoClick = false;
  int curMainUISaveCount = 0;
  /// The sect's `Year` and `Month` as the store last kept them: at the launch, or at the last save point that
  /// succeeded.
  std::pair<int, int> keptDate;
  std::shared_ptr<BabelTowerDataLocal> babelTowerDataLocal;
  std::vector<const XianMenDefine*> listXianMenShow;
  std::vector<const XianMenDefine*> listMonsterShow;  ///< The beast row and its nine levels.
  std::shared_ptr<RetransmissionData> retransmissionData;
  std::shared_ptr<AuctionTreasureData> auctionData;
  bool isUpdataPreTime = false;  ///< This start began the hourly upload.
  bool isDoingCheckLocalArchive = false;
  bool isDownNew = false;  ///< This start took the records from the cloud.
  bool isIniting = false;  ///< While set, `init` reads the sect from the store.

  std::shared_ptr<IPlayerCloud> cloud;  ///< Installed by the cloud layer.

  // Loading (user_data_loading.cpp).
  /// Sets `isIniting` and `saveType`. Looks in the cloud when the store has no save, or an earlier look got no answer.
  Task<> ResolveSave();
  Task<> CheckLocalArchive();
  SaveType CheckSaveType(std::shared_ptr<RootAwakeningData>& record);
  /// Loads the seven records other than the sect, creating those that are missing.
  void LoadPersistData();
  /// After start-up or a rebirth: loads the sect, or replaces one whose run is over.
  void init();
  void LoadMenPaiPersistData();

  // Rivals (user_data_rivals.cpp).
  /// A rival with `Y` disciples of realm `X` for each pair.
  static MenPaiPtr MakeMenPai(const std::vector<Vec2>& pairs);
  void CreateListMeiPaiExplore();
  void CreateListMeiPaiMap();

  // Saving (user_data_saving.cpp).
  void UpdateRootAwakeningData();
  void UpdateBusinessMatterData();
  void UpdatePersistGameSettingUserData();
  void UpdatePersistAchievementData();
  void UpdatePersistBabelTowerData();
  void UpdatePersistRetransmissionData();
  void UpdatePersistAuctionTreasureData();
  /// Writes the sect, the auction and the achievements, and any other record whose file has gone. False when a write
  /// failed.
  bool SaveMenpaiChengjiuPaimaiData();
  /// `isRightNow` writes those three at once. Unless `OldRightNow`, the call counts towards the next save point. False
  /// when a write that it made failed.
  bool UpdateMenPaiData(bool OldRightNow, bool isRightNow);
  /// Writes the overview's automation switches into the stored sect at once, which keeps the rest of its save point.
  void SaveAutomationSwitches();
  /// Leaves word for the next launch that the game closed without keeping the months since the last save point, and
  /// which months of the run those were.
  void NoteUnkeptQuit(const std::string& when);
  /// Makes the file of that word where the disk may fill before it is needed. For the launch.
  void KeepRoomForUnkeptQuitNote();
  /// The date that such word gives, or empty when there is none for this data folder and its run.
  std::string FindUnkeptQuitNote();
  void ForgetUnkeptQuitNote();
  /// Writes all eight records, and last the one that marks a complete save. False when a write failed.
  bool WriteAllRecords();

  // Cloud copies (user_data_cloud.cpp).
  /// Migrates a legacy save, or starts the hourly upload when it is due.
  void UpDataBySaveType();
  void UpdataPreTime(bool isUpdataPreTime);
  /// Starts an upload and returns at once.
  void SaveToTap();
  Task<> UpLoadToServer();
  /// Replaces all eight records by the cloud's copy, or none of them.
  Task<> DownLoadFromTap();

 private:
  bool TakeCloudCopy(const CloudCopy& copy);
  /// Takes the records as they are now, and sends them after that many seconds.
  Task<> Upload(bool announce, double afterSeconds = 0);
  void SetLookupUnanswered(bool isUnanswered);
  void LoadSettings();
  void LoadBusinessMatter();
  void AddBeastLevels(const XianMenDefine& beast);

  bool isLookupUnanswered_ = false;        ///< Nothing is uploaded while this is set.
  std::deque<XianMenDefine> beastLevels_;  ///< Only grows, since screens hold pointers to its rows.
};

}  // namespace yx
