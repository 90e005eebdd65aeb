#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "game/model/player/record_store.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"

namespace yx {
namespace {

/// A record that is not loaded yet must never replace a stored one.
template <class Record>
bool Write(const char* name, const std::shared_ptr<Record>& record) {
  return record && RecordStore().Serialize(name, record);
}

/// Where a closing game that could not keep the run leaves word of it: apart from the data folder first, since that is
/// what failed, and then in it.
std::vector<std::filesystem::path> UnkeptQuitNotes() {
  constexpr const char* kName = "unkept-quit";
  const Platform& platform = Platform::Current();
  std::vector<std::filesystem::path> notes;
  if (const std::filesystem::path spare = platform.SpareFolder(); !spare.empty()) notes.push_back(spare / kName);
  notes.push_back(platform.DataFolder() / kName);
  return notes;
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

bool UserDataManager::SaveMenpaiChengjiuPaimaiData() {
  // What was bought at the auction is in both the sect and the auction's record.
  RecordSet together(RecordStore());
  Write(kSectRecord, meipaiData);
  UpdatePersistAuctionTreasureData();
  UpdatePersistAchievementData();
  // A record whose file has gone, as with a data folder deleted during play, comes back with the run: the next launch
  // would otherwise take a record it misses for a save that is not there.
  ForEachRecord(*this, [&](const char* name, const auto& record) {
    if (record && !RecordStore().FileExists(name)) {
      Log::Warning(std::string("The record ") + name + " has gone from the data folder, and is written again.");
      Write(name, record);
    }
  });
  const bool isStored = together.End();
  if (isStored) StaticHelper::DebugGreen("门派、成就、拍卖行数据已保存", StaticHelper::enumLogType::Warn);
  return isStored;
}

bool UserDataManager::UpdateMenPaiData(bool OldRightNow, bool isRightNow) {
  bool isStored = true;
  const auto save = [&] {
    isStored = SaveMenpaiChengjiuPaimaiData() && isStored;
    curMainUISaveCount = 0;
  };
  if (isRightNow) save();
  if (!OldRightNow && ++curMainUISaveCount >= Tuning().mainUISaveDataInterval) save();
  return isStored;
}

void UserDataManager::SaveAutomationSwitches() {
  if (!meipaiData) return;
  // The sect in memory holds the months since the save point, which a kill or a quit while a question waits gives up.
  const std::shared_ptr<MenPai> stored = RecordStore().Deserialize<MenPai>(kSectRecord);
  if (!stored || stored->UID != meipaiData->UID) return;
  stored->isAutoMemberMeetingSelected = meipaiData->isAutoMemberMeetingSelected;
  stored->isAutoAssignTaskSelected = meipaiData->isAutoAssignTaskSelected;
  Write(kSectRecord, stored);
}

void UserDataManager::NoteUnkeptQuit(const std::string& when) {
  for (const std::filesystem::path& note : UnkeptQuitNotes()) {
    std::error_code ignored;
    std::filesystem::create_directories(note.parent_path(), ignored);
    if (WriteFileAtomically(note, when)) return;
  }
  Log::Error("No word of the lost months could be left for the next launch either.");
}

std::string UserDataManager::FindUnkeptQuitNote() {
  for (const std::filesystem::path& note : UnkeptQuitNotes()) {
    if (std::optional<std::string> when = ReadWholeFile(note)) return when->empty() ? " " : *when;
  }
  return {};
}

void UserDataManager::ForgetUnkeptQuitNote() {
  for (const std::filesystem::path& note : UnkeptQuitNotes()) {
    std::error_code ignored;
    std::filesystem::remove(note, ignored);
  }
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
