/*
 * Keeps one user's models in an archive on disk and in the cloud. Startup loads the local file, or
 * else its backup, compares it with the cloud copy by progress, and adds fresh models for classes
 * that have none. From then on SaveData only raises flags, which a loop checks each frame to write
 * the file and, when due, upload it; hiding or quitting the application writes without waiting for
 * the loop. Nothing is written until loaded_ is set, and _isSaving keeps WriteData from starting
 * again during an upload.
 */
#include "startup/storage/storage_manager.h"

#include <filesystem>

#include "cloud/account/loader_info.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/tasks/completion.h"
#include "framework/services/clock/time_util.h"
#include "framework/services/files/file_util.h"
#include "framework/ui/ui_manager_extension.h"

namespace yx {
namespace {

using Tarn::Service::ErrorCode;

// Register builds this key from an archive entry and from a class, and FindModel from a class. All
// must agree, or a stored model would be passed over for a fresh one.
std::string Type2Key(const std::string& assembly, const std::string& type) { return assembly + "|" + type; }

std::optional<ArchiveContainer> ReadArchive(const std::string& name) {
  const std::optional<Bytes> bytes = StorageManager::ReadAllBytes(name);
  return bytes ? ArchiveContainer::DecodeData(*bytes) : std::nullopt;
}

Task<> OfferRetry(ErrorCode code) {
  const Completion<> retry;
  co_await UIManagerExtension::ShowAlert(
      {.content = Format("存档下载失败，请检查网络连接是否正常！\n{0}", EnumName(code)),
       .btnConfirmText = "重试",
       .btnConfirmCallback = [retry] { retry.Complete(); },
       .onlyOneButton = true});
  co_await retry.Wait();
}

}  // namespace

Task<> StorageManager::Startup(std::string filename, int userId, bool autoSyncCloud, float uploadInterval) {
  if (IsBlank(filename)) throw std::invalid_argument("请提供有效的 filename");
  if (userId <= 0) throw std::invalid_argument("请提供有效的 userId");
  StorageManager& self = Instance();
  self._filename = std::move(filename);
  self._userId = userId;
  self._autoSyncCloud = autoSyncCloud;
  self._uploadInterval = uploadInterval;
  co_await self.Register();
  // The loop starts only once the models are there. The request after it writes the chosen state
  // back to the file and asks for an upload at once.
  Spawn(&self, self.RunSaveLoop());
  self.SaveData(true);
}

Task<> StorageManager::Register() {
  // While this is false, neither WriteData nor quitting writes, so a half-filled set of models
  // cannot replace the stored archive during the wait for the cloud.
  loaded_ = false;
  StorageModels.clear();
  std::optional<ArchiveContainer> archive = LoadLocal();
  const std::optional<ArchiveContainer> remote = co_await FetchFromCloud();
  // Without a local archive the cloud's is taken whatever its progress. Otherwise it must be
  // strictly ahead: local 7 against cloud 9 takes the cloud's, 7 against 7 stays local.
  if (remote && (!archive || (remote->progress > 0 && remote->progress > archive->progress))) archive = remote;
  if (archive) {
    _progress = archive->progress;
    for (const ArchiveObject& model : archive->archiveObjects) {
      StorageModels[Type2Key(model.assembly, model.type)] = model;
    }
  }
  for (const TypeInfo* type : TypeExtension::GetTypesWithClassAttributeInAssemblies<StorageModelAttribute>()) {
    // A class new to this archive gets a fresh model here. For one that was loaded, try_emplace
    // keeps the loaded model.
    StorageModels.try_emplace(Type2Key(type->module, type->fullName), type->create(), type->module, type->fullName);
  }
  loaded_ = true;
}

std::optional<ArchiveContainer> StorageManager::LoadLocal() const {
  if (std::optional<ArchiveContainer> archive = ReadArchive(_filename)) return archive;
  std::optional<ArchiveContainer> backup = ReadArchive(GetBackupFilename(_filename));
  // The backup is put back at once, because the next WriteFile copies the main file over the
  // backup and would otherwise overwrite the good copy with an unreadable one.
  if (backup) RenameFile(GetBackupFilename(_filename), _filename);
  return backup;
}

Task<std::optional<ArchiveContainer>> StorageManager::FetchFromCloud() const {
  if (!_autoSyncCloud) co_return std::nullopt;
  // Each retry asks for the save's info again, so a download works from a current answer.
  // FileNotExist means that the user has no cloud copy, which ends the loop without asking the
  // player.
  for (;;) {
    const GetGameSaveInfoResp info = co_await CloudService::GetGameSaveInfoV2(_userId);
    if (info.errorCode == ErrorCode::FileNotExist) co_return std::nullopt;
    ErrorCode failure = info.errorCode;
    if (info.IsSuccess() && info.progress > 0) {
      const DownloadedSaveV2 download = co_await CloudService::DownloadGameSaveV2(info);
      // A copy that came whole and still cannot be decoded will not get better by asking again.
      if (download.reply.IsSuccess()) co_return ArchiveContainer::DecodeData(download.bytes.value_or(Bytes()));
      failure = download.reply.errorCode;
    }
    co_await OfferRetry(failure);
  }
}

// The map shares ownership of the model, so a caller must not keep the pointer past another
// Startup, which clears the map.
void* StorageManager::FindModel(const std::type_info& type) const {
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!TypeExtension::GetAttribute<StorageModelAttribute>(info)) {
    Log::Error("存档数据类型需 'StorageModelAttribute' 特性进行标记");
    return nullptr;
  }
  const auto model = StorageModels.find(Type2Key(info->module, info->fullName));
  return model == StorageModels.end() ? nullptr : model->second.data.get();
}

void StorageManager::SaveData(bool uploadNow) {
  _hasSaveReq = true;
  // Once asked for, an upload stays asked for until the loop takes it, even if later requests want
  // none.
  _uploadNow = _uploadNow || uploadNow;
}

Task<> StorageManager::RunSaveLoop() {
  for (;;) {
    co_await NextFrame();
    // A write started by OnHide may still be uploading. The request then keeps its flags and is
    // served in a later frame.
    if (!_hasSaveReq || _isSaving) continue;
    // Cleared before the write, so that a request made during the upload raises it again and is
    // not lost.
    _hasSaveReq = false;
    co_await WriteData(std::exchange(_uploadNow, false));
  }
}

Task<> StorageManager::WriteData(bool uploadNow) {
  if (!loaded_ || _isSaving) co_return;
  std::optional<Bytes> stored = WriteFile();
  if (!stored) co_return;
  // WriteFile does not suspend, so the flag has to cover only the upload.
  _isSaving = true;
  co_await UploadFile(_progress, std::move(*stored), uploadNow);
  _isSaving = false;
}

std::optional<Bytes> StorageManager::WriteFile() {
  // The number rises before the write and stays up if that fails, so a failed write leaves a gap
  // in the sequence.
  ArchiveContainer container{++_progress, _userId};
  for (const auto& [key, model] : StorageModels) container.archiveObjects.push_back(model);
  Bytes bytes = container.EncodeData();

  // The order keeps the last copy readable: the new archive is checked under its temporary name,
  // then the main file is copied to the backup, and only then is the main file replaced. A stop at
  // any step leaves the last copy under one of the two names that LoadLocal tries.
  if (!WriteAllBytes(GetNewFilename(_filename), bytes)) return std::nullopt;
  if (FileExists(_filename) && !RenameFile(_filename, GetBackupFilename(_filename))) return std::nullopt;
  if (!RenameFile(GetNewFilename(_filename), _filename)) return std::nullopt;
  return bytes;
}

// True also covers an upload that was skipped or a cloud that gave no usable answer. False comes
// only from an upload that was tried and failed.
Task<bool> StorageManager::UploadFile(int progress, Bytes bytes, bool uploadNow) {
  const bool isVisitor = LoaderInfo::TryLoad().value_or(LoaderInfo()).authSource == AuthSource::Visitor;
  const bool isDue = uploadNow || TimeUtil::SecondsElapsed(_lastUploadTime) > _uploadInterval;
  if (isVisitor || !_autoSyncCloud || !isDue) co_return true;
  // Stamped before the cloud is asked, so a failed try also waits out the interval unless the next
  // write demands an upload.
  _lastUploadTime = TimeUtil::CurrentUnixTime();
  const GetGameSaveInfoResp info = co_await CloudService::GetGameSaveInfoV2(_userId);
  const bool isAnswered = info.IsSuccess() || info.errorCode == ErrorCode::FileNotExist;
  // A cloud copy that is level or ahead is not replaced: progress 12 is sent over 11, but not over
  // 12 or 13.
  if (!isAnswered || info.progress >= progress) co_return true;
  co_return (co_await CloudService::UploadGameSaveV2(_userId, std::move(bytes), progress)).IsSuccess();
}

std::string StorageManager::GetFullPath(const std::string& name) {
  const std::filesystem::path folder = Platform::Current().DataFolder() / "UserData";
  std::error_code ignored;  // The read or write that follows reports it.
  std::filesystem::create_directories(folder, ignored);
  return folder / name;
}

bool StorageManager::FileExists(const std::string& name) {
  std::error_code absent;
  return std::filesystem::exists(GetFullPath(name), absent);
}

// A missing file is no error here, but other failures throw, since no error_code is passed.
void StorageManager::Delete(const std::string& name) { std::filesystem::remove(GetFullPath(name)); }

std::optional<Bytes> StorageManager::ReadAllBytes(const std::string& name) {
  const std::optional<std::string> content = ReadWholeFile(GetFullPath(name));
  return content ? std::optional(Bytes(content->begin(), content->end())) : std::nullopt;
}

bool StorageManager::WriteAllBytes(const std::string& name, ByteView bytes) {
  return FileUtil::WriteFileWithMD5(GetFullPath(name), bytes);
}

bool StorageManager::RenameFile(const std::string& src, const std::string& dest) {
  // The source is read whole first, so a missing one fails before the destination is touched.
  const std::optional<Bytes> bytes = ReadAllBytes(src);
  return bytes && WriteFileAtomically(GetFullPath(dest), AsText(*bytes));
}

// Losing focus and pausing can both come from one switch away. If the first write is still
// uploading, the second ends at once in WriteData.
void StorageManager::OnApplicationFocus(bool focused) {
  if (!focused) OnHide();
}

void StorageManager::OnApplicationPause(bool paused) {
  if (paused) OnHide();
}

// Calls WriteFile directly, because WriteData would decline while an earlier upload is unfinished.
void StorageManager::OnApplicationQuit() {
  MonoSingleton::OnApplicationQuit();
  // No frame follows, so there is no time for an upload; the next start makes up for it.
  if (loaded_) WriteFile();
}

}  // namespace yx
