#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "framework/services/security/digests.h"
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

constexpr const char* kNoteName = "unkept-quit";
/// The head of a note that names its data folder and run. A note without it is one of an earlier version: the date
/// alone, in the data folder.
constexpr std::string_view kNoteHead = "yunxiu unkept quit\n";
/// The room that the note apart from the data folder keeps from the launch, so that a full disk can still take it.
constexpr size_t kNoteRoom = 1024;

std::string ThisFolder() {
  std::error_code ignored;
  const std::filesystem::path folder = Platform::Current().DataFolder();
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ignored);
  return (canonical.empty() ? folder : canonical).string();
}

/// The note apart from the data folder, since that is what failed: one for each data folder, named by its path.
std::filesystem::path SpareNote() {
  const std::filesystem::path spare = Platform::Current().SpareFolder();
  if (spare.empty()) return {};
  return spare / (std::string(kNoteName) + "-" + SHA::GetSHA256Hash(ThisFolder()).substr(0, 16));
}

/// Where a closing game that could not keep the run leaves word of it: apart from the data folder first, and then in
/// it.
std::vector<std::filesystem::path> UnkeptQuitNotes() {
  std::vector<std::filesystem::path> notes;
  if (std::filesystem::path spare = SpareNote(); !spare.empty()) notes.push_back(std::move(spare));
  notes.push_back(Platform::Current().DataFolder() / kNoteName);
  return notes;
}

std::string RunOf(const MenPaiPtr& sect) { return sect ? std::to_string(sect->UID) : std::string(); }

/// Writes over the room of a note in place, which takes no more of the disk than it holds.
bool WriteInPlace(const std::filesystem::path& note, std::string bytes) {
  std::error_code error;
  if (std::filesystem::file_size(note, error) != kNoteRoom || error || bytes.size() > kNoteRoom) return false;
  bytes.resize(kNoteRoom, ' ');
  const int descriptor = open(note.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool isWritten = pwrite(descriptor, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
                         fdatasync(descriptor) == 0;
  close(descriptor);
  return isWritten;
}

bool IsBlankNote(std::string_view text) { return text.find_first_not_of(" \n") == std::string_view::npos; }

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
  if (isStored) keptDate = {meipaiData->Year, meipaiData->Month};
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

void UserDataManager::KeepRoomForUnkeptQuitNote() {
  const std::filesystem::path note = SpareNote();
  std::error_code error;
  if (note.empty() || std::filesystem::file_size(note, error) == kNoteRoom) return;
  std::filesystem::create_directories(note.parent_path(), error);
  if (!WriteFileAtomically(note, std::string(kNoteRoom, ' '))) {
    Log::Warning("No room could be kept for word of a quit that fails to keep the run: " + note.string());
  }
}

void UserDataManager::NoteUnkeptQuit(const std::string& when) {
  const std::string text = std::string(kNoteHead) + ThisFolder() + "\n" + RunOf(meipaiData) + "\n" + when + "\n";
  const std::vector<std::filesystem::path> notes = UnkeptQuitNotes();
  if (!notes.empty() && WriteInPlace(notes.front(), text)) return;
  for (const std::filesystem::path& note : notes) {
    std::error_code ignored;
    std::filesystem::create_directories(note.parent_path(), ignored);
    if (WriteFileAtomically(note, text)) return;
  }
  Log::Error("No word of the lost months could be left for the next launch either.");
}

std::string UserDataManager::FindUnkeptQuitNote() {
  for (const std::filesystem::path& note : UnkeptQuitNotes()) {
    const std::optional<std::string> text = ReadWholeFile(note);
    if (!text || IsBlankNote(*text)) continue;
    if (!text->starts_with(kNoteHead)) {
      // An earlier version's word, in the data folder, gives the date alone.
      if (note.parent_path() == Platform::Current().DataFolder()) return *text;
      continue;
    }
    const std::vector<std::string> lines = Split(text->substr(kNoteHead.size()), '\n');
    // Another folder's word, or that of a run which this folder no longer holds, is not this launch's to tell.
    if (lines.size() < 3 || lines[0] != ThisFolder() || lines[1] != RunOf(meipaiData)) continue;
    return lines[2].empty() ? " " : lines[2];
  }
  return {};
}

void UserDataManager::ForgetUnkeptQuitNote() {
  const std::vector<std::filesystem::path> notes = UnkeptQuitNotes();
  for (const std::filesystem::path& note : notes) {
    // The room apart from the data folder is kept for the next time.
    if (note == SpareNote() && WriteInPlace(note, "")) continue;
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
