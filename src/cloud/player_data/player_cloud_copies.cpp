/*
 * Finds a save in awaited steps, because saves are kept by user id: the device's account comes
 * first, then the save info of that account, whose reply is what the download takes. An upload
 * skips the account lookup, since its caller passes the user id.
 */
#include "cloud/player_data/player_cloud_copies.h"

#include "cloud/archive/archive_helper.h"
#include "cloud/archive/simple_user.h"
#include "cloud/service/cloud_service.h"
#include "framework/services/save/game_save.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

void LogReply(const ResponseBase& reply) { StaticHelper::DebugGreen(EnumName(reply.errorCode) + reply.errorMessage); }

}  // namespace

Task<CloudCopy> PlayerCloudCopies::FindCopy() {
  using enum CloudCopy::Outcome;
  const std::optional<CloudObject> user = co_await simple_user::OfPlatformDevice();
  if (!user) co_return {None};

  const GetGameSaveInfoResp info = co_await CloudService::GetGameSaveInfo(user->GetInt(simple_user::kUserId));
  DownloadedSave save = co_await CloudService::DownloadGameSave(info);
  if (save.files) co_return {Found, std::move(*save.files)};
  LogReply(save.reply);
  // Only `FileNotExist` counts as having no copy. Another code gives `Failed`, so that the caller
  // can tell an absent save from a fetch that went wrong.
  co_return {save.reply.errorCode == Tarn::Service::ErrorCode::FileNotExist ? None : Failed};
}

Task<> PlayerCloudCopies::RestoreOldArchive() {
  // The callback and the wait each hold a share of the flag, so it outlives whichever ends first.
  const auto finished = std::make_shared<bool>(false);
  co_await ArchiveHelper::DownLoadArchiveByDeviceID([finished] { *finished = true; });
  co_await WaitUntil([finished] { return *finished; });
}

Task<bool> PlayerCloudCopies::Upload(int userId, std::vector<GameSaveInfo> records) {
  const ResponseBase reply = co_await CloudService::UploadGameSave(userId, std::move(records), 0);
  LogReply(reply);
  co_return reply.IsSuccess();
}

}  // namespace yx
