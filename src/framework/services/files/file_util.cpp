#include "framework/services/files/file_util.h"

#include "engine/platform/disk.h"
#include "framework/services/files/logged_attempt.h"
#include "framework/services/security/digests.h"

namespace yx {
namespace {

using Writer = bool (*)(const std::string& path, std::string_view content);

bool WriteFlushed(const std::string& path, std::string_view content) {
  Disk().Write(path, content, Disk::Flush::Yes);
  return true;
}

bool WriteVerified(const std::string& path, std::string_view content) {
  return WriteFlushed(path, content) && MD5::GetHash(Disk().ReadExisting(path)) == MD5::GetHash(content);
}

bool WriteNow(Writer write, const std::string& path, std::string_view content) {
  bool written = false;
  LoggedAttempt("Writing a file", [&] { written = write(path, content); });
  return written;
}

Task<bool> WriteOnWorker(Writer write, std::string path, std::string content) {
  const auto written = std::make_shared<bool>(false);
  try {
    co_await RunOnWorker([=, content = std::move(content)] { *written = write(path, content); });
  } catch (const std::exception& error) {
    Log::Error(std::string("Writing a file: ") + error.what());
  }
  co_return *written;
}

}  // namespace

bool FileUtil::WriteFile(const std::string& filePath, std::string_view content) {
  return WriteNow(WriteFlushed, filePath, content);
}

bool FileUtil::WriteFileWithMD5(const std::string& filePath, std::string_view content) {
  return WriteNow(WriteVerified, filePath, content);
}

Task<bool> FileUtil::WriteFileAsync(std::string filePath, std::string content) {
  return WriteOnWorker(WriteFlushed, std::move(filePath), std::move(content));
}

Task<bool> FileUtil::WriteFileAsync(std::string filePath, ByteView content) {
  return WriteFileAsync(std::move(filePath), std::string(AsText(content)));
}

Task<bool> FileUtil::WriteFileWithMD5Async(std::string filePath, std::string content) {
  return WriteOnWorker(WriteVerified, std::move(filePath), std::move(content));
}

Task<bool> FileUtil::WriteFileWithMD5Async(std::string filePath, ByteView content) {
  return WriteFileWithMD5Async(std::move(filePath), std::string(AsText(content)));
}

}  // namespace yx
