#include "framework/services/content/content_server.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/web/url.h"
#include "engine/web/web_request.h"
#include "framework/services/security/digests.h"
#include "framework/services/settings/settings.h"

namespace yx {
namespace {

namespace fs = std::filesystem;

constexpr char kCatalogName[] = "catalog.json";
constexpr int64_t kLargestFile = int64_t{1} << 30;

fs::path CatalogFolder() { return Platform::Current().DataFolder() / "ContentCatalog"; }
fs::path DownloadFolder() { return Platform::Current().DataFolder() / "Content"; }

std::string UrlOf(std::string_view path) {
  std::string url = ContentSetting::Instance().contentAddress;
  if (url.ends_with('/')) url.pop_back();
  for (const std::string& segment : Split(path, '/')) url += '/' + EscapeUrl(segment);
  return url;
}

/// The server must not be able to name a place outside the download folder.
bool IsSound(const ContentFile& file) {
  const fs::path path(file.path);
  return path.is_relative() && path.has_filename() && file.path.find('\0') == file.path.npos &&
         std::ranges::none_of(path, [](const fs::path& part) { return part == ".." || part == "."; }) &&
         file.size > 0 && file.size <= kLargestFile;
}

std::vector<ContentFile> ParseCatalog(std::string_view text) {
  const std::optional<ContentCatalog> catalog = JsonMapper::TryToObject<ContentCatalog>(text);
  return catalog && std::ranges::all_of(catalog->files, IsSound) ? catalog->files : std::vector<ContentFile>();
}

std::vector<ContentFile> CachedCatalog() {
  return ParseCatalog(ReadWholeFile(CatalogFolder() / kCatalogName).value_or(""));
}

bool Matches(const ContentFile& file, const std::optional<std::string>& bytes) {
  return bytes && std::ssize(*bytes) == file.size && SHA::GetSHA256Hash(*bytes) == file.sha256;
}

bool IsPresent(const ContentFile& file) {
  return Matches(file, ReadWholeFile(DownloadFolder() / file.path)) ||
         Matches(file, ReadWholeFile(Platform::Current().ContentFolder() / file.path));
}

std::vector<ContentFile> Missing(const std::vector<std::string>& keys) {
  std::vector<ContentFile> files = CachedCatalog();
  std::erase_if(files, [&keys](const ContentFile& file) {
    return std::ranges::find(keys, file.path) == keys.end() || IsPresent(file);
  });
  return files;
}

int64_t TotalSize(const std::vector<ContentFile>& files) {
  int64_t total = 0;
  for (const ContentFile& file : files) total += file.size;
  return total;
}

bool Store(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  return WriteFileAtomically(path, bytes);
}

/// Removes the downloads that the catalog does not vouch for. False when one stayed.
bool RemoveStaleDownloads(const std::vector<ContentFile>& catalog) {
  std::error_code error;
  std::vector<fs::path> stale;
  for (const auto& item : fs::recursive_directory_iterator(DownloadFolder(), error)) {
    if (item.is_directory(error)) continue;
    const auto listed =
        std::ranges::find(catalog, item.path(), [](const ContentFile& file) { return DownloadFolder() / file.path; });
    if (listed == catalog.end() || !Matches(*listed, ReadWholeFile(item.path()))) stale.push_back(item.path());
  }
  return std::ranges::all_of(stale, [&error](const fs::path& path) { return fs::remove(path, error); });
}

void UseDownloadsIfComplete() {
  const std::vector<ContentFile> catalog = CachedCatalog();
  if (!catalog.empty() && std::ranges::all_of(catalog, IsPresent) && RemoveStaleDownloads(catalog)) {
    Assets::AddOverlay(DownloadFolder());
  }
}

Task<> Fetch(std::vector<ContentFile> files, std::shared_ptr<DownloadStatus> progress) {
  for (const ContentFile& file : files) {
    const int64_t before = progress->DownloadedBytes;
    const auto onProgress = [progress, before, size = file.size](int64_t received, int64_t) {
      progress->DownloadedBytes = before + std::min(received, size);
    };
    const WebResponse response = co_await Web::Send({.url = UrlOf(file.path), .onProgress = onProgress});
    if (!response.IsSuccess() || !Matches(file, response.body) || !Store(DownloadFolder() / file.path, response.body)) {
      Log::Warning("The download of " + file.path + " failed.");
      progress->status = OperationStatus::Failed;
      co_return;
    }
    progress->DownloadedBytes = before + file.size;
  }
  Guarded("using the downloaded content", UseDownloadsIfComplete);
  progress->status = OperationStatus::Succeeded;
}

}  // namespace

ContentSetting& ContentSetting::Instance() { return LoadSetting<ContentSetting>("ContentSetting"); }

Task<std::vector<std::string>> ContentServer::UpdateCatalog() {
  std::vector<std::string> keys;
  if (ContentSetting::Instance().contentAddress.empty()) {
    co_await LaterThisFrame();
    co_return keys;
  }
  const WebResponse response = co_await Web::Send({.url = UrlOf(kCatalogName)});
  if (!response.IsSuccess() || !Store(CatalogFolder() / kCatalogName, response.body)) co_return keys;
  for (const ContentFile& file : ParseCatalog(response.body)) keys.push_back(file.path);
  UseDownloadsIfComplete();
  co_return keys;
}

void ContentServer::DeleteCatalogCache() {
  std::error_code ignored;
  fs::remove_all(CatalogFolder(), ignored);
}

int64_t ContentServer::DownloadSize(const std::vector<std::string>& keys) { return TotalSize(Missing(keys)); }

std::shared_ptr<const DownloadStatus> ContentServer::Download(const std::vector<std::string>& keys) {
  std::vector<ContentFile> files = Missing(keys);
  const auto progress = std::make_shared<DownloadStatus>(DownloadStatus{.TotalBytes = TotalSize(files)});
  Spawn(kApplication, Fetch(std::move(files), progress));
  return progress;
}

}  // namespace yx
