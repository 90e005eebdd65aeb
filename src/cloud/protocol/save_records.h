#pragma once

#include <string>

#include "cloud/protocol/response_base.h"

namespace yx {

/// Stores a cloud save, in either format.
struct UploadGameSaveReq {
  int userId = 0;
  std::string hash;  ///< MD5 of `data`, in upper case.
  std::string data;
  int progress = 0;

  RECORD_FIELDS(userId, hash, data, progress)
};

struct GetGameSaveInfoReq {
  int userId = 0;

  RECORD_FIELDS(userId)
};

/// Where a cloud save can be fetched, and what it was stored with.
struct GetGameSaveInfoResp : ResponseBase {
  std::string url;
  std::string hash;
  int progress = 0;

  RECORD_FIELDS(errorCode, errorMessage, url, hash, progress)
};

}  // namespace yx
