#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/record_fields.h"
#include "framework/services/content/operation_handle.h"
#include "framework/services/settings/setting_interface.h"

namespace yx {

/// From content/settings/ContentSetting.json.
struct ContentSetting : ISetting {
  /// The URL of a folder that holds catalog.json and the files it lists. Empty: the game is never updated.
  std::string contentAddress;

  static ContentSetting& Instance();
  RECORD_FIELDS(contentAddress)
};

/// One file that the server offers. Its path in the content folder is its key for downloading.
struct ContentFile {
  std::string path;
  int64_t size = 0;
  std::string sha256;  ///< Lower-case hexadecimal.

  RECORD_FIELDS(path, size, sha256)
};

struct ContentCatalog {
  std::vector<ContentFile> files;

  RECORD_FIELDS(files)
};

struct DownloadStatus {
  int64_t TotalBytes = 0, DownloadedBytes = 0;
  OperationStatus status = OperationStatus::None;

  float Percent() const { return TotalBytes > 0 ? static_cast<float>(DownloadedBytes) / TotalBytes : 0; }
};

/// Mirrors the server's content into the data folder. Downloads replace the built-in files only together, and only in
/// a launch that has found each of them to match the server's catalog.
class ContentServer {
 public:
  /// Fetches the catalog into the cache. Gives its keys; none when there is no server, or no sound answer.
  static Task<std::vector<std::string>> UpdateCatalog();
  static void DeleteCatalogCache();
  static int64_t DownloadSize(const std::vector<std::string>& keys);
  /// Runs on by itself; the status is kept up to date.
  static std::shared_ptr<const DownloadStatus> Download(const std::vector<std::string>& keys);
};

}  // namespace yx
