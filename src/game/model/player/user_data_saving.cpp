#include "game/model/player/record_store.h"
#include "game/model/tables.h"

namespace yx {
namespace {

/// A record that is not loaded yet must never replace a stored one.
template <class Record>
bool Write(const char* name, const std::shared_ptr<Record>& record) {
  return record && RecordStore().Serialize(name, record);
}

}  // namespace

void UserDataManager::UpdateRootAwakeningData() { Write(StaticHelper::NewAwakeningData, awakeningData); }

void UserDataManager::UpdateBusinessMatterData() { Write(StaticHelper::BusinessMatterData, businessMatterData); }

void UserDataManager::UpdatePersistGameSettingUserData() {
  Write(StaticHelper::GameSettingUserData, gameSettingUserData);
}

void UserDataManager::UpdatePersistAchievementData() { Write(StaticHelper::AchievementData, achievementData); }

void UserDataManager::UpdatePersistBabelTowerData() { Write(StaticHelper::BabelTowerData, babelTowerDataLocal); }

void UserDataManager::UpdatePersistRetransmissionData() { Write(StaticHelper::RetransmissionData, retransmissionData); }

void UserDataManager::UpdatePersistAuctionTreasureData() { Write(kAuctionRecord, auctionData); }

void UserDataManager::SaveMenpaiChengjiuPaimaiData() {
  // What was bought at the auction is in both the sect and the auction's record.
  const RecordSet together(RecordStore());
  Write(kSectRecord, meipaiData);
  UpdatePersistAuctionTreasureData();
  UpdatePersistAchievementData();
  StaticHelper::DebugGreen("门派、成就、拍卖行数据已保存", StaticHelper::enumLogType::Warn);
}

void UserDataManager::UpdateMenPaiData(bool OldRightNow, bool isRightNow) {
  const auto save = [this] {
    SaveMenpaiChengjiuPaimaiData();
    curMainUISaveCount = 0;
  };
  if (isRightNow) save();
  if (!OldRightNow && ++curMainUISaveCount >= Tuning().mainUISaveDataInterval) save();
}

bool UserDataManager::WriteAllRecords() {
  constexpr std::string_view kMarker = StaticHelper::NewAwakeningData;
  RecordSet together(RecordStore());
  bool isComplete = true;
  ForEachRecord(*this, [&](const char* name, const auto& record) {
    if (name != kMarker && !Write(name, record)) isComplete = false;
  });
  return isComplete && Write(StaticHelper::NewAwakeningData, awakeningData) && together.End();
}

}  // namespace yx
