#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "framework/core/bytes.h"
#include "framework/services/save/legacy_files.h"
#include "framework/services/security/aes.h"
#include "game/model/player/record_store.h"
#include "game/model/tables.h"
#include "game/model/treasure/talisman_manager.h"

namespace yx {
namespace {

constexpr size_t kShortestDeviceId = 16;
constexpr size_t kGuidBytes = 16;
/// Runs saved by this version cannot be continued.
constexpr std::string_view kVersionWithoutRuns = "1.0.1";

/// Where a record is found: in the store, or in the legacy folder as an enciphered or else a plain file.
struct RecordNames {
  const char* stored;
  const char* enciphered = nullptr;
  const char* plain = stored;
};

constexpr RecordNames kSect{UserDataManager::kSectRecord, "EMenPaiData"};
constexpr RecordNames kAwakening{StaticHelper::NewAwakeningData, StaticHelper::EAwakeningData,
                                 StaticHelper::AwakeningData};
constexpr RecordNames kAchievements{StaticHelper::AchievementData, StaticHelper::EAchievementData};
constexpr RecordNames kTower{StaticHelper::BabelTowerData, StaticHelper::EBabelTowerData};

template <class Record>
std::shared_ptr<Record> Read(SaveType saveType, const RecordNames& names) {
  using Legacy = legacy::UserDataFiles;
  if (saveType == SaveType::NewData) return RecordStore().Deserialize<Record>(names.stored);
  auto record = names.enciphered ? Legacy::ReadClassFromJsonFile<Record>(names.enciphered, true) : nullptr;
  return record ? record : Legacy::ReadClassFromJsonFile<Record>(names.plain, false);
}

/// A record that is missing or unreadable starts as `fresh` and is written at once.
template <class Record>
std::shared_ptr<Record> ReadOrCreate(SaveType saveType, const RecordNames& names, Record fresh = {}) {
  if (auto record = Read<Record>(saveType, names)) return record;
  RecordStore().Serialize(names.stored, fresh);
  return std::make_shared<Record>(std::move(fresh));
}

RootAwakeningData FirstAwakening() {
  const auto& levels = Tables().RootAwakening;
  const auto first = std::ranges::find(levels, 1, &RootAwakeningDefine::Lvl);
  return {.idAwakening = first == levels.end() ? 0 : first->ID};
}

std::string NewDeviceId() {
  const std::string id = Platform::Current().DeviceId();
  return id.size() >= kShortestDeviceId ? id : ToHex(SecureRandomBytes(kGuidBytes));
}

/// A stored list may hold `null`, which no rule expects.
void DropNullEntries(MenPai& sect) {
  std::erase(sect.listFriar, nullptr);
  std::erase(sect.listTreasue, nullptr);
  for (const FriarPtr& friar : sect.listFriar) std::erase(friar->listTreasure, nullptr);
}

/// The rules add and subtract dates and counts freely. No run comes near these bounds, but a foreign save may.
void BoundDatesAndCounts(MenPai& sect) {
  static constexpr int kMost = 1'000'000;
  const auto bound = [](int& value) { value = std::clamp(value, -kMost, kMost); };
  sect.Year = std::clamp(sect.Year, 0, kMost);
  sect.Month = std::clamp(sect.Month, 0, kMost);
  sect.stone = std::max<int64_t>(sect.stone, -kMost);
  for (const FriarPtr& friar : sect.listFriar) {
    bound(friar->ageInit);
    bound(friar->year);
    for (const SVec2Ptr& carried : friar->listTreasure) bound(carried->Y);
    friar->xw = std::max<int64_t>(friar->xw, 0);
  }
}

}  // namespace

SaveType UserDataManager::CheckSaveType(std::shared_ptr<RootAwakeningData>& record) {
  using Legacy = legacy::UserDataFiles;
  if (record) return SaveType::NewData;
  record = Legacy::ReadClassFromJsonFile<RootAwakeningData>(kAwakening.enciphered, true);
  if (record) return SaveType::Edata;
  record = Legacy::ReadClassFromJsonFile<RootAwakeningData>(kAwakening.plain, false);
  return record ? SaveType::OldData : SaveType::NewData;
}

void UserDataManager::LoadPersistData() {
  LoadSettings();
  awakeningData = ReadOrCreate(saveType, kAwakening, FirstAwakening());
  LoadBusinessMatter();
  achievementData = ReadOrCreate<AchievementData>(saveType, kAchievements);
  babelTowerDataLocal = ReadOrCreate(saveType, kTower, BabelTowerDataLocal{.power = Tuning().BabelMaxSprite});
  retransmissionData = ReadOrCreate<RetransmissionData>(saveType, {StaticHelper::RetransmissionData});
  auctionData = ReadOrCreate<AuctionTreasureData>(saveType, {kAuctionRecord});
}

void UserDataManager::LoadSettings() {
  gameSettingUserData = Read<GameSettingUserData>(saveType, {StaticHelper::GameSettingUserData});
  if (!gameSettingUserData) gameSettingUserData = std::make_shared<GameSettingUserData>();
  GameSettingUserData& settings = *gameSettingUserData;
  if (settings.SelectDifficulty != 0 && !settings.DeviceID.empty()) return;
  if (settings.SelectDifficulty == 0) settings.SelectDifficulty = 1;
  if (settings.DeviceID.empty()) settings.DeviceID = NewDeviceId();
  UpdatePersistGameSettingUserData();
}

void UserDataManager::LoadBusinessMatter() {
  businessMatterData = ReadOrCreate<BusinessMatterData>(saveType, {StaticHelper::BusinessMatterData});
  bool isCompleted = false;
  for (std::vector<bool>* realms : {&businessMatterData->pillUsePeriod, &businessMatterData->equipUsePeriod}) {
    if (realms->size() >= BusinessMatterData::kRealmCount) continue;
    realms->resize(BusinessMatterData::kRealmCount, true);
    isCompleted = true;
  }
  if (isCompleted) UpdateBusinessMatterData();
}

void UserDataManager::init() {
  CreateListMeiPaiExplore();
  isAutoClick = false;
  LoadMenPaiPersistData();
  StaticHelper::fADMasterSpeedPracticeUP = 1;
  meipaiData->UpdateListFriarPeriodDefine();
  meipaiData->UpdateCleverRoot();
}

void UserDataManager::LoadMenPaiPersistData() {
  // A sect just taken from the cloud is in memory already, even if writing it to the store failed.
  if (isIniting && !isDownNew) meipaiData = Read<MenPai>(saveType, kSect);
  if (meipaiData) {
    DropNullEntries(*meipaiData);
    BoundDatesAndCounts(*meipaiData);
  }
  // A run that ended at its master's death is kept until its points are taken.
  const bool isLeftWithoutMaster = meipaiData && !meipaiData->GetMaster() && !meipaiData->isRunEnded;
  if (Engine::ApplicationVersion() == kVersionWithoutRuns || !meipaiData || isLeftWithoutMaster ||
      meipaiData->IsMasterDead) {
    const MenPaiPtr previous = std::exchange(meipaiData, std::make_shared<MenPai>());
    meipaiData->IsMasterDead = true;
    // A sect that was never founded holds only what was redeemed on the title screen, and those codes are spent.
    if (previous && previous->currId == 0) {
      meipaiData->stone = previous->stone;
      meipaiData->listTreasue = previous->listTreasue;
    }
  }
  MenPai& sect = *meipaiData;
  if (sect.talisManID == 0 && !Tables().Talisman.empty()) sect.talisManID = Tables().Talisman.front().ID;
  TalismanManager::Instance().Init();
  if (sect.UID == 0) sect.UID = StaticHelper::GetServerTime();
  sect.UpdateRecordMaxMenPaiXW();
  keptDate = {sect.Year, sect.Month};
}

}  // namespace yx
