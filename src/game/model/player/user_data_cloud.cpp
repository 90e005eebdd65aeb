#include <filesystem>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/number_parsing.h"
#include "framework/services/save/legacy_files.h"
#include "game/model/game_toast.h"
#include "game/model/player/player_cloud.h"
#include "game/model/player/record_store.h"

namespace yx {
namespace {

constexpr size_t kRecordCount = 8;
constexpr double kHoursBetweenUploads = 1;
/// A launch's upload goes while the loading bar runs, not in the frames that the launch waits for.
constexpr double kLaunchUploadSeconds = 0.25;

/// Stored only on a device whose first look for a cloud copy failed. Until a look is answered that copy may be the
/// player's only real save, so nothing is uploaded over it.
struct CloudLookupData {
  static constexpr const char* kName = "CloudLookupData";
  bool isUnanswered = false;

  RECORD_FIELDS(isUnanswered)
};

bool HasFoundedSect() {
  const auto sect = RecordStore().Deserialize<MenPai>(UserDataManager::kSectRecord);
  const auto achievements = RecordStore().Deserialize<AchievementData>(StaticHelper::AchievementData);
  return (sect && sect->currId > 0) || (achievements && achievements->rebirthTimes > 0);
}

/// Awaits a cloud call. One that throws is logged and gives its type's default, which stands for failure.
template <class T>
Task<T> OrFailure(Task<T> call) {
  try {
    co_return co_await call;
  } catch (const std::exception& error) {
    Log::Warning(Format("A cloud call for the player's data failed: {0}", error.what()));
  }
  co_return T();
}

/// Whether `sect` has gone further than `other`: a later run, or the same run at a later month.
bool IsNewer(const MenPai& sect, const MenPai& other) {
  if (sect.UID != other.UID) return sect.UID > other.UID;
  return std::pair(sect.Year, sect.Month) > std::pair(other.Year, other.Month);
}

int SignedInUserId() { return ParseExactly<int>(StaticHelper::uid).value_or(0); }

}  // namespace

Task<> UserDataManager::ResolveSave() {
  isIniting = true;
  saveType = SaveType::NewData;
  const auto lookup = RecordStore().Deserialize<CloudLookupData>(CloudLookupData::kName);
  isLookupUnanswered_ = lookup && lookup->isUnanswered;
  const bool hasSave = RecordStore().FileExists(StaticHelper::NewAwakeningData);
  if (!hasSave || (isLookupUnanswered_ && !HasFoundedSect())) {
    co_await CheckLocalArchive();
  } else if (isLookupUnanswered_ && cloud) {
    // The player has moved on with the sect on this device; an answer only lets uploads begin.
    const CloudCopy copy = co_await OrFailure(cloud->FindCopy());
    SetLookupUnanswered(copy.outcome == CloudCopy::Outcome::Failed);
  }
}

Task<> UserDataManager::CheckLocalArchive() {
  isDoingCheckLocalArchive = true;
  co_await DownLoadFromTap();
  isDownNew = awakeningData != nullptr;
  if (isDownNew) SetLookupUnanswered(!WriteAllRecords());
  saveType = CheckSaveType(awakeningData);
  if (!awakeningData && cloud) {
    co_await OrFailure(cloud->RestoreOldArchive());
    saveType = CheckSaveType(awakeningData);
  }
  isDoingCheckLocalArchive = false;
}

Task<> UserDataManager::DownLoadFromTap() {
  if (!cloud) co_return;
  const CloudCopy copy = co_await OrFailure(cloud->FindCopy());
  if (copy.outcome == CloudCopy::Outcome::Found) {
    if (TakeCloudCopy(copy)) co_return;
    ShowGameToast("云端数据错误 ");
  }
  SetLookupUnanswered(copy.outcome == CloudCopy::Outcome::Failed);
}

bool UserDataManager::TakeCloudCopy(const CloudCopy& copy) {
  // A store that lost some records may still hold a sect that the cloud has not seen. The device keeps what it has
  // then, and takes from the cloud only what it lacks.
  const MenPaiPtr stored = RecordStore().Deserialize<MenPai>(kSectRecord);
  const auto cloudSect = copy.records.find(kSectRecord);
  const MenPaiPtr offered = cloudSect == copy.records.end()
                                ? nullptr
                                : JsonMapper::TryToObject<MenPaiPtr>(cloudSect->second).value_or(nullptr);
  const bool isStoredNewer = stored && stored->currId > 0 && offered && IsNewer(*stored, *offered);
  if (isStoredNewer) {
    Log::Warning(
        "The cloud's copy is older than the sect on this device, which is kept; the cloud gives only the "
        "records that the device lacks.");
  }
  std::vector<std::function<void()>> replacements;
  ForEachRecord(*this, [&]<class Pointer>(const char* name, Pointer& record) {
    if (isStoredNewer && RecordStore().FileExists(name)) {
      if (const Pointer kept = RecordStore().Deserialize<typename Pointer::element_type>(name)) {
        return replacements.push_back([&record, kept] { record = kept; });
      }
    }
    const auto text = copy.records.find(name);
    if (text == copy.records.end()) return;
    if (const Pointer read = JsonMapper::TryToObject<Pointer>(text->second).value_or(nullptr)) {
      replacements.push_back([&record, read] { record = read; });
    }
  });
  if (copy.records.size() != kRecordCount || replacements.size() != kRecordCount) return false;
  for (const auto& replace : replacements) replace();
  return true;
}

void UserDataManager::SetLookupUnanswered(bool isUnanswered) {
  if (std::exchange(isLookupUnanswered_, isUnanswered) == isUnanswered) return;
  RecordStore().Serialize(CloudLookupData::kName, CloudLookupData{isUnanswered});
}

void UserDataManager::UpDataBySaveType() {
  if (saveType != SaveType::NewData) {
    if (WriteAllRecords()) {
      std::error_code ignored;  // A folder that stays behind is never read again.
      std::filesystem::remove_all(legacy::UserDataFiles::LegacyDirectory(), ignored);
    }
    Spawn(kApplication, Upload(false, kLaunchUploadSeconds));
  } else if (!isLookupUnanswered_ && (DateTime::Now() - awakeningData->preTime).TotalHours() >= kHoursBetweenUploads) {
    Spawn(kApplication, Upload(true, kLaunchUploadSeconds));
    isUpdataPreTime = true;
  }
}

void UserDataManager::UpdataPreTime(bool isUpdataPreTime) {
  if (!isUpdataPreTime) return;
  awakeningData->preTime = DateTime::Now();
  UpdateRootAwakeningData();
}

void UserDataManager::SaveToTap() { Spawn(kApplication, Upload(false)); }

Task<> UserDataManager::UpLoadToServer() {
  SaveToTap();
  co_return;
}

Task<> UserDataManager::Upload(bool announce, double afterSeconds) {
  if (!cloud || isLookupUnanswered_) co_return;
  std::vector<GameSaveInfo> records;
  ForEachRecord(*this, [&](const char* name, const auto& record) {
    if (record) records.push_back({name, JsonMapper::ToValue(*record)});
  });
  if (records.size() != kRecordCount) co_return;
  const int userId = SignedInUserId();
  if (afterSeconds > 0) co_await Delay(afterSeconds);
  if (!cloud) co_return;
  const bool isStored = co_await OrFailure(cloud->Upload(userId, std::move(records)));
  if (isStored && announce) ShowGameToast("存档上传成功");
}

}  // namespace yx
