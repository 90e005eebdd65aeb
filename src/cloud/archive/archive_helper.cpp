/*
 * Moves the zipped save folder between this device and its cloud record. An upload zips the
 * folder, sends the file, points the record at it and then updates the static code and count,
 * which CheckArchiveProblem and the archive screen read. Both downloads go through StartDownload,
 * which looks up a record, hands its file's address to a component on a node of its own and leaves
 * the rest to callbacks. Taking over an archive by its code adds a last step, which attaches the
 * restored file to this device's record.
 */
#include "cloud/archive/archive_helper.h"

#include "cloud/archive/download_archive_component.h"
#include "cloud/archive/simple_user.h"
#include "cloud/archive/zip_helper.h"
#include "cloud/client/network_check.h"
#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/tasks/completion.h"
#include "framework/services/clock/time_util.h"
#include "framework/services/save/legacy_files.h"

namespace yx {
namespace {

using namespace simple_user;

const ResetAtShutdown kReset(ArchiveHelper::idArchive, ArchiveHelper::countArchiveUniqueCurr,
                             ArchiveHelper::isRestartByDownloadArchive);

/// The one download that may be under way.
struct RunningDownload {
  // Nothing here clears it: StartDownload relies on the reference testing false once Finish has
  // destroyed the node.
  Ref<DownLoadArchiveComponent> downloader;
};

/// Points the record at another archive. The old file goes only once the record is saved, and only if no other device
/// has taken it over.
Task<> AttachArchive(CloudObject user, CloudFile file, int count) {
  const CloudFile* held = user.Find<CloudFile>(kArchive);
  // A copy, because `held` points into the record, whose archive field is replaced next.
  const CloudFile old = held ? *held : CloudFile();
  user.Set(kArchive, file);
  user.Set(kArchiveCode, file.objectId);
  user.Set(kArchiveCount, int64_t{count});
  co_await ObjectClient::Save(user);
  // There is nothing to delete after a first upload. When the record already named this very file,
  // deleting it would remove the archive just attached.
  if (old.objectId.empty() || old.objectId == file.objectId) co_return;
  try {
    // This device's record was saved above with the new code, so a match now means another record.
    if (!co_await IsArchiveHeld(old.objectId)) co_await ObjectClient::DeleteFile(old);
  } catch (const std::exception& error) {
    // The record is already right at this point, so a failed clean-up must not make the upload
    // fail.
    Log::Warning(std::string("an old archive was left in the cloud: ") + error.what());
  }
}

/// `user` may carry further changes, which are saved with the archive.
Task<> UploadArchive(CloudObject user, int count, std::string mimeType) {
  const std::string folder = legacy::UserDataFiles::LegacyDirectory();
  // Without the folder nothing is sent, and the further changes in `user` are not saved either, so
  // such an attempt does not count against the daily limit.
  if (!std::filesystem::is_directory(folder)) co_return;
  const int userId = user.GetInt(kUserId);
  const std::string name = Format("{0}_Archive", userId);
  const std::filesystem::path zip = Platform::Current().DataFolder() / "Temp.zip";
  ZipHelper::ZipFile(folder, zip);
  const CloudFile file = co_await ObjectClient::UploadFile(name, zip, std::move(mimeType));
  StaticHelper::DebugGreen("save file " + name + " url:" + file.url);

  co_await AttachArchive(std::move(user), file, count);
  // Set after the record is saved, so a failure in an earlier step leaves the previous code and
  // count in place.
  ArchiveHelper::idArchive = file.objectId;
  ArchiveHelper::countArchiveUniqueCurr = count;
  ShowGameToast("存档成功");
  StaticHelper::DebugGreen(Format("uid :{0} 存档成功 idArchive:{1} url:{2}", userId, file.objectId, file.url));
}

/// Starts to download the archive of the record that `lookUp` finds. `onRestored` gets that record; `onFinish` runs
/// last and always. Shield it, or a screen that closes meanwhile leaves the downloader behind.
Task<> StartDownload(std::function<Task<std::optional<CloudObject>>()> lookUp,
                     std::function<void(CloudObject)> onRestored, std::function<void()> onFinish) {
  Ref<DownLoadArchiveComponent>& downloader = Global<RunningDownload>().downloader;
  if (downloader) {
    // A second request ends at once. Its finish callback runs but `onRestored` does not, so
    // DownLoadArchive reports false for it.
    if (onFinish) onFinish();
    co_return;
  }
  // Created before the lookup is awaited, so that the slot is taken while the query is still under
  // way.
  downloader = Node::Create("downLoadArchiveHelper")->AddComponent<DownLoadArchiveComponent>();
  downloader->actionFinish = std::move(onFinish);
  std::optional<CloudObject> holder;
  try {
    holder = co_await lookUp();
  } catch (...) {
    // A failed query must end the attempt before the error travels on; otherwise the node would
    // stay and block later downloads.
    downloader->Finish();
    throw;
  }
  const CloudFile* file = holder ? holder->Find<CloudFile>(kArchive) : nullptr;
  // No record, or a record without a file, ends the attempt without a restore.
  if (!file) co_return downloader->Finish();
  downloader->downLoadUrl = file->url;
  // The component may call this after the coroutine has returned, so the lambda holds its own
  // copies.
  downloader->actionReadSucc = [onRestored, holder] { onRestored(*holder); };
  downloader->DownLoadArchive();
}

/// Makes the archive that was just restored from `holder`, if any, this device's own.
Task<> AdoptArchive(std::optional<CloudObject> holder, std::function<void(bool)> onFinish) {
  try {
    if (holder) {
      // The file can be dereferenced because StartDownload restores just from a record that has
      // one. Both records then name the same file, which is why AttachArchive asks for other
      // holders before it deletes.
      co_await AttachArchive(co_await OfStoredDevice(), *holder->Find<CloudFile>(kArchive),
                             holder->GetInt(kArchiveCount));
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("the archive could not be taken over: ") + error.what());
    // An empty holder makes the callback below report false.
    holder.reset();
  }
  if (onFinish) onFinish(holder.has_value());
}

}  // namespace

Task<> ArchiveHelper::SaveFileToServer(int countArchiveUnique) {
  if (!CheckNetworkOrToast()) co_return;
  CloudObject user = co_await OfStoredDevice();
  const int uploads = user.GetInt(kUploadsToday);
  // With a limit of 3, stored counts of 0, 1 and 2 pass and become 1, 2 and 3; a stored 3 is
  // refused. The count starts anew in GetRemainUploadTimes, not here.
  if (uploads >= dayTimesUpload) co_return ShowGameToast("每日存档次数已达上限");
  // Changed in the local copy and saved together with the archive, so an upload that fails before
  // that save uses up no attempt.
  user.Set(kUploadsToday, int64_t{uploads + 1});
  user.Set(kLastUploadTime, DateTime::UtcNow().ToUnixSeconds());
  co_await UploadArchive(std::move(user), countArchiveUnique, "*/*");
}

Task<> ArchiveHelper::SaveFileToServerSimple(int countArchiveUnique) {
  if (!CheckNetworkOrToast()) co_return;
  // A device without a record uploads nothing and gets no message.
  if (auto user = co_await OfPlatformDevice()) co_await UploadArchive(std::move(*user), countArchiveUnique, "");
}

Task<int> ArchiveHelper::GetRemainUploadTimes() {
  if (!CheckNetworkOrToast()) co_return 0;
  CloudObject user = co_await OfStoredDevice();
  const double last = user.GetInt(kLastUploadTime);
  const double now = TimeUtil::ToUnixTime(DateTime::UtcNow());
  // Calendar days count, not hours: an upload at 23:50 and a call at 00:10 local time lie on
  // different days, so the result is 3 again. A stored time ahead of the clock resets nothing.
  if (last < now && !TimeUtil::IsLocalSameDay(last, now)) {
    user.Set(kUploadsToday, int64_t{0});
    co_await ObjectClient::Save(user);
  }
  co_return dayTimesUpload - user.GetInt(kUploadsToday);
}

Task<> ArchiveHelper::GetArchiveInfo() {
  if (!CheckNetworkOrToast()) co_return;
  const CloudObject user = co_await OfStoredDevice();
  // Without a file in the record, the statics keep their earlier values.
  if (const CloudFile* file = user.Find<CloudFile>(kArchive)) {
    countArchiveUniqueCurr = user.GetInt(kArchiveCount);
    idArchive = file->objectId;
  }
}

Task<ArchiveHelper::CodeArchive> ArchiveHelper::CheckArchiveProblem(std::string codeId, int localCountUniqueCurr) {
  if (!StaticHelper::GetNetworkStatus()) co_return CodeArchive::NoNet;
  // Answered from the statics without a request, so GetArchiveInfo or an upload must have filled
  // them. With an own archive at 7, a local 7 or 8 ends here, while a local 5 goes on to the
  // lookup.
  if (codeId == idArchive && localCountUniqueCurr >= countArchiveUniqueCurr) co_return CodeArchive::LastArchive;
  const std::optional<CloudObject> holder = co_await WithArchive(std::move(codeId));
  if (!holder) co_return CodeArchive::NoReleateArchive;
  const CloudObject own = co_await OfStoredDevice();
  // A found archive at 4 against an own one at 6 is LowArchive; 6 against 6 is NoProblem, which
  // also lets a device go back to its own archive when its local save is behind.
  co_return holder->GetInt(kArchiveCount) < own.GetInt(kArchiveCount) ? CodeArchive::LowArchive
                                                                      : CodeArchive::NoProblem;
}

Task<> ArchiveHelper::DownLoadArchive(std::string codeId, std::function<void(bool)> actionDownloadFinish) {
  // Shared by the two callbacks, which outlive this call. It is filled just on a successful
  // restore, so other endings adopt nothing and report false.
  const auto restoredFrom = std::make_shared<std::optional<CloudObject>>();
  return Shielded(kApplication, StartDownload([codeId] { return WithArchive(codeId); },
                                              [restoredFrom](CloudObject holder) { *restoredFrom = std::move(holder); },
                                              [restoredFrom, actionDownloadFinish] {
                                                // Runs on the application, because the downloader's
                                                // node is already destroyed when the finish callback
                                                // is called.
                                                Spawn(kApplication, AdoptArchive(*restoredFrom, actionDownloadFinish));
                                              }));
}

Task<> ArchiveHelper::DownLoadArchiveByDeviceID(std::function<void()> actionDownloadFinish,
                                                std::function<void()> actionReadSucc) {
  // The record is this device's own, so nothing has to be attached after the restore.
  const auto onRestored = [actionReadSucc](const CloudObject&) {
    if (actionReadSucc) actionReadSucc();
  };
  return Shielded(kApplication, StartDownload(OfPlatformDevice, onRestored, std::move(actionDownloadFinish)));
}

}  // namespace yx
