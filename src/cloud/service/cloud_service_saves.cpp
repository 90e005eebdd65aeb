/*
 * Moves game saves to and from the backend in two formats: a list of records sent as enciphered
 * JSON, and, in the V2 methods, raw bytes sent as Base64. Both uploads go through Upload, which
 * adds an MD5 hash. To download, a caller first gets the save's info and hands it to the matching
 * download method; FetchChecked then fetches the file and compares its hash before the content is
 * unpacked.
 */
#include "cloud/service/call_function.h"
#include "cloud/service/cloud_service.h"
#include "framework/services/save/universal_save_manager.h"
#include "framework/services/security/aes.h"
#include "framework/services/security/digests.h"

namespace yx {
namespace {

using Tarn::Service::ErrorCode;

constexpr const char* kInvalidUser = "无效的用户 ID";

Task<ResponseBase> Upload(const char* function, int uid, std::string data, int progress) {
  // Braced initialisers run from left to right, so the hash is taken before the data is moved out.
  // Moving data in an earlier field would hash an emptied string.
  return CallFunction(function, UploadGameSaveReq{uid, MD5::GetHash(data, false), std::move(data), progress});
}

/// The content of a save's file, or why there is none.
struct FetchedFile {
  // Keeps its default when only content is set, and the download methods read that as success.
  ResponseBase reply;
  std::string content;
};

/// The hash is of the text that was uploaded, which for a file served decoded is its Base64.
Task<FetchedFile> FetchChecked(GetGameSaveInfoResp info, bool servedDecoded,
                               CloudService::ProgressCallback onProgress) {
  // A failed info request is passed on with its code and message, and nothing is downloaded.
  if (!info.IsSuccess()) co_return {FailedReply(info.errorCode, info.errorMessage)};
  WebResponse response = co_await DownloadFile(info.url, onProgress);
  // Reports the end of the transfer even when it failed, because the response is examined
  // afterwards.
  if (onProgress) onProgress(1);
  if (!response.IsSuccess()) co_return {FailedReply(ErrorCode::Fail, response.FailureText())};
  // For a body "abc" that was served decoded, the text hashed is "YWJj", as it was at upload.
  if (MD5::GetHash(servedDecoded ? Base64::Encode(response.body) : response.body, false) != info.hash) {
    co_return {FailedReply(ErrorCode::Fail, "校验失败")};
  }
  co_return {.content = std::move(response.body)};
}

// Maps file names to their contents. A name that occurs twice makes it throw, since emplace would
// otherwise keep the first record and silently drop the second.
std::map<std::string, std::string> ReadRecords(const std::string& cipherText) {
  std::map<std::string, std::string> files;
  const std::string json = AES::Decrypt(cipherText, UniversalSaveManager::PASSWORD());
  for (const GameSaveInfo& record : JsonMapper::ToObject<std::vector<GameSaveInfo>>(json)) {
    if (!files.emplace(record.filename, record.data.ToString()).second) {
      throw std::runtime_error("the save holds " + record.filename + " twice");
    }
  }
  return files;
}

}  // namespace

// A user id of zero or less and an empty list are refused before anything is enciphered or sent.
Task<ResponseBase> CloudService::UploadGameSave(int uid, std::vector<GameSaveInfo> data, int progress) {
  if (uid <= 0) co_return FailedReply(ErrorCode::Fail, kInvalidUser);
  if (data.empty()) co_return FailedReply(ErrorCode::Fail, "无效的存档数据");
  co_return co_await Upload("UploadGameSave", uid,
                            AES::Encrypt(JsonMapper::ToJson(data), UniversalSaveManager::PASSWORD()), progress);
}

Task<ResponseBase> CloudService::UploadGameSaveV2(int uid, Bytes bytes, int progress) {
  if (uid <= 0) co_return FailedReply(ErrorCode::Fail, kInvalidUser);
  co_return co_await Upload("UploadGameSaveV2", uid, Base64::Encode(bytes), progress);
}

Task<GetGameSaveInfoResp> CloudService::GetGameSaveInfo(int uid) {
  return CallFunction<GetGameSaveInfoResp>("GetGameSaveInfo", GetGameSaveInfoReq{uid});
}

// Shares its types with GetGameSaveInfo, so the compiler cannot tell the replies apart. Pass this
// one to DownloadGameSaveV2: the other method hashes the body without encoding it first.
Task<GetGameSaveInfoResp> CloudService::GetGameSaveInfoV2(int uid) {
  return CallFunction<GetGameSaveInfoResp>("GetGameSaveInfoV2", GetGameSaveInfoReq{uid});
}

Task<DownloadedSave> CloudService::DownloadGameSave(GetGameSaveInfoResp resp, ProgressCallback onProgress) {
  const FetchedFile file = co_await FetchChecked(std::move(resp), false, std::move(onProgress));
  if (!file.reply.IsSuccess()) co_return {file.reply};
  try {
    co_return {.files = ReadRecords(file.content)};
  } catch (const std::exception& error) {
    // Content that matched its hash can still fail to decipher, parse or have unique names. That
    // gives ClientException, while a hash mismatch gives Fail.
    co_return {FailedReply(ErrorCode::ClientException, error.what())};
  }
}

Task<DownloadedSaveV2> CloudService::DownloadGameSaveV2(GetGameSaveInfoResp resp, ProgressCallback onProgress) {
  const FetchedFile file = co_await FetchChecked(std::move(resp), true, std::move(onProgress));
  if (!file.reply.IsSuccess()) co_return {file.reply};
  // The body is already decoded, so its characters are copied one to one.
  co_return {.bytes = Bytes(file.content.begin(), file.content.end())};
}

}  // namespace yx
