#pragma once

#include <deque>
#include <list>
#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/web/web_request.h"
#include "framework/core/singleton.h"

namespace yx {

class AbstractDownloader;
class Texture;

/// Downloads pictures through two queues, which differ in whether the oldest or the newest request goes next.
class DownloadManager : public MonoSingleton<DownloadManager> {
 public:
  /// A finished download. It is valid only while `onDone` runs.
  class Result {
   public:
    explicit Result(const WebResponse& usedRequest) : _usedRequest(usedRequest) {}

    const WebResponse& GetUsedRequest() const { return _usedRequest; }
    /// Null when the data is no PNG or JPEG.
    std::shared_ptr<Texture> CreateTextureFromReceivedData() const;

   private:
    const WebResponse& _usedRequest;
  };

  struct Request {
    std::string url;
    Action<const Result&> onDone;
    Action<> onError;
  };

  AbstractDownloader& FIFODownloader();
  AbstractDownloader& LIFODownloader();

 private:
  Ref<AbstractDownloader> _fifoDownloader, _lifoDownloader;
};

/// Starts at most one download per frame. While it is full, it looks again once a second.
class AbstractDownloader : public Component {
 public:
  static constexpr int DEFAULT_MAX_CONCURRENT_REQUESTS = 20;

  void Enqueue(DownloadManager::Request request) { queuedRequests.push_back(std::move(request)); }

  int MaxConcurrentRequests = 0;  ///< 0 stands for the default.

 protected:
  void Start() override { Spawn(this, Dispatch()); }
  /// Starts the request whose turn it is, if any is waiting.
  virtual void DownloadLogic() = 0;
  void StartDownload(std::deque<DownloadManager::Request>::iterator waiting);

  std::deque<DownloadManager::Request> queuedRequests;

 private:
  Task<> Dispatch();
  Task<> Download(DownloadManager::Request request);

  std::list<DownloadManager::Request> executingRequests;
};

/// Takes the oldest request first.
class FIFODownloader : public AbstractDownloader {
  void DownloadLogic() override;
};

/// Takes the newest request first, for lists where that one matters most.
class LIFODownloader : public AbstractDownloader {
  void DownloadLogic() override;
};

}  // namespace yx
