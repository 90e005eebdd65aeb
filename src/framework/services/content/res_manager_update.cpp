/*
 * Finds out what the content server has to offer and follows a download to its end, polling a
 * shared status once a frame.
 */
#include "engine/core/format.h"
#include "framework/services/content/content_server.h"
#include "framework/services/content/res_manager.h"

namespace yx {

Task<ContentUpdate> ResManager::CheckUpdate() {
  DeleteCatalogCache();
  const std::vector<std::string> keys = co_await ContentServer::UpdateCatalog();
  const int64_t bytes = keys.empty() ? 0 : co_await GetDownloadSize(keys);
  // Keys alone make no update: when nothing is left to download, the answer is an empty
  // ContentUpdate.
  co_return bytes > 0 ? ContentUpdate{true, ByteToM(bytes), keys} : ContentUpdate();
}

Task<int64_t> ResManager::GetDownloadSize(std::vector<std::string> keys) {
  co_await NextFrame();
  co_return ContentServer::DownloadSize(keys);
}

Task<> ResManager::DownloadAssets(std::vector<std::string> keys, bool showPercent) {
  const std::shared_ptr<const DownloadStatus> download = ContentServer::Download(keys);
  const std::string total = ByteToM(download->TotalBytes);
  // A download that has already ended skips the loop, so only CompletionEvent is raised.
  while (download->status == OperationStatus::None) {
    const float fraction = download->Percent();
    ProgressEvent(fraction, showPercent ? Format("{0:.0f}%", std::round(fraction * 100))
                                        : ByteToM(download->DownloadedBytes) + "MB/" + total + "MB");
    co_await NextFrame();
  }
  CompletionEvent(download->status == OperationStatus::Succeeded);
}

std::string ResManager::ByteToM(int64_t bytes) {
  // Divided as a float to keep the fraction: 5000000 bytes give "4.77", while 4000 bytes round
  // down to "0.00".
  const float megabytes = static_cast<float>(bytes) / 1024 / 1024;
  return Format("{0:.2f}", std::round(megabytes * 100.0) / 100);
}

void ResManager::DeleteCatalogCache() { ContentServer::DeleteCatalogCache(); }

}  // namespace yx
