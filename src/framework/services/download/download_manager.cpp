#include "framework/services/download/download_manager.h"

#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "framework/core/extensions/node_extensions.h"

namespace yx {
namespace {

constexpr double kSecondsBetweenLooksWhenFull = 1;

}  // namespace

std::shared_ptr<Texture> DownloadManager::Result::CreateTextureFromReceivedData() const {
  std::optional<Bitmap> picture = Bitmap::Decode(_usedRequest.body);
  if (!picture) return nullptr;
  auto texture = std::make_shared<Texture>(picture->width, picture->height, std::vector<Color32>());
  texture->Edit() = std::move(*picture);
  return texture;
}

AbstractDownloader& DownloadManager::FIFODownloader() {
  if (!_fifoDownloader) _fifoDownloader = SceneObjectExtension::GetOrAddComponent<yx::FIFODownloader>(GetNode());
  return *_fifoDownloader;
}

AbstractDownloader& DownloadManager::LIFODownloader() {
  if (!_lifoDownloader) _lifoDownloader = SceneObjectExtension::GetOrAddComponent<yx::LIFODownloader>(GetNode());
  return *_lifoDownloader;
}

Task<> AbstractDownloader::Dispatch() {
  while (true) {
    if (MaxConcurrentRequests == 0) MaxConcurrentRequests = DEFAULT_MAX_CONCURRENT_REQUESTS;
    if (std::ssize(executingRequests) < MaxConcurrentRequests) {
      DownloadLogic();
      co_await NextFrame();
    } else {
      co_await Delay(kSecondsBetweenLooksWhenFull, Clock::Real);
    }
  }
}

void AbstractDownloader::StartDownload(std::deque<DownloadManager::Request>::iterator waiting) {
  DownloadManager::Request request = std::move(*waiting);
  queuedRequests.erase(waiting);
  Spawn(this, Download(std::move(request)));
}

Task<> AbstractDownloader::Download(DownloadManager::Request request) {
  const auto slot = executingRequests.insert(executingRequests.end(), request);
  const WebResponse response = co_await Web::Send({.url = request.url});
  Guarded("a download's callback",
          [&] { response.IsSuccess() ? request.onDone(DownloadManager::Result(response)) : request.onError(); });
  executingRequests.erase(slot);
}

void FIFODownloader::DownloadLogic() {
  if (!queuedRequests.empty()) StartDownload(queuedRequests.begin());
}

void LIFODownloader::DownloadLogic() {
  if (!queuedRequests.empty()) StartDownload(queuedRequests.end() - 1);
}

}  // namespace yx
