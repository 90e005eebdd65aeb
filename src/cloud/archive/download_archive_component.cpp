/*
 * Fetches a zipped archive and replaces the legacy save folder with its contents. The component
 * downloads the bytes and shows progress, Restore writes them to a temporary zip and unpacks it
 * into a side folder, and SwapIn exchanges that folder with the real one. A successful restore
 * runs `actionReadSucc` before Finish removes the node and runs `actionFinish`.
 */
#include "cloud/archive/download_archive_component.h"

#include <filesystem>

#include "cloud/archive/zip_helper.h"
#include "cloud/client/rest_endpoint.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "framework/services/save/legacy_files.h"
#include "game/model/game_toast.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

namespace fs = std::filesystem;

/// Puts `fresh` in the place of `folder`, whose subfolders it takes along, and leaves the old folder under the name
/// `fresh`. Whatever fails, even a kill, `folder` holds all of the old files or all of the new.
void SwapIn(const fs::path& fresh, const fs::path& folder) {
  // The iteration below throws on a missing folder, so it is created first.
  fs::create_directories(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_directory()) continue;
    // ZipFile packs no subfolders, so without this copy the exchange would take them out of the
    // save folder. Where a name exists on both sides, the archive's file wins.
    fs::copy(entry, fresh / entry.path().filename(), fs::copy_options::recursive | fs::copy_options::skip_existing);
  }
  ExchangePaths(fresh, folder);
}

/// Returns whether the zip could be unpacked. Throws when a file cannot be written.
bool Restore(const std::string& bytes) {
  const fs::path zip = Platform::Current().DataFolder() / "TempDownLoad.zip";
  const fs::path aside = Platform::Current().DataFolder() / "TempDownLoad";
  if (!WriteFileAtomically(zip, bytes)) throw std::runtime_error("cannot write " + zip.filename().string());

  // Files left by an attempt that was cut off would otherwise mix with the new ones.
  fs::remove_all(aside);
  std::string message;
  ZipHelper::unZipFile(zip, aside, message);
  StaticHelper::DebugGreen("解压文件信息msg：" + message);
  // unZipFile reports a failure through the text instead of throwing, so the text is what decides
  // here.
  const bool unpacked = message == ZipHelper::kUnpacked;
  if (unpacked) SwapIn(aside, legacy::UserDataFiles::LegacyDirectory());
  // Holds the old files after a swap, or a partial result after a failed unpacking.
  fs::remove_all(aside);
  return unpacked;
}

}  // namespace

void LoadPersistDataHelper::DeleteAllFileInDataDirectory() {
  std::error_code ignored;
  // With the error code, a missing folder gives an empty range instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(legacy::UserDataFiles::LegacyDirectory(), ignored)) {
    if (!entry.is_directory(ignored)) fs::remove(entry, ignored);
  }
}

Task<> DownLoadArchiveComponent::DownLoadArchive(std::string url) {
  const WebResponse response = co_await DownloadFile(std::move(url), [this](float fraction) {
    StaticHelper::DebugGreen(Format("下载进度：{0}", fraction));
    ShowProgress(fraction);
  });
  StaticHelper::DebugGreen("下载完成");
  ShowProgress(1);
  try {
    if (!response.IsSuccess()) {
      Log::Error(response.FailureText());
    } else if (Restore(response.body) && actionReadSucc) {
      // Must come before Finish: ArchiveHelper's finish callback reads the record that this one
      // stored.
      actionReadSucc();
    }
  } catch (const std::exception& error) {
    const std::string text = std::string("云存档写入zip异常-") + error.what();
    Log::Error(text);
    ShowGameToast(text);
  }
  Finish();
}

void DownLoadArchiveComponent::Finish() {
  // Moved out first, since destroying the node takes this component and its fields along. Nothing
  // after that may use a member.
  const std::function<void()> onFinish = std::exchange(actionFinish, nullptr);
  GetNode()->DestroyImmediate();
  if (onFinish) onFinish();
}

void DownLoadArchiveComponent::ShowProgress(float fraction) {
  if (slider) slider->SetValue(fraction);
  // The cast truncates, so 0.999 shows 99% and 100% appears only at 1.
  if (progressText) progressText->SetText(Format("{0}%", static_cast<int>(fraction * 100)));
}

}  // namespace yx
