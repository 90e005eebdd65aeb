#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/protocol/game_channel.h"
#include "cloud/protocol/response_base.h"

namespace yx {

/// What one distribution channel's players are told about updates.
struct VersionInfo {
  GameChannel channel = GameChannel::None;
  std::string versionName;  ///< The newest version.
  std::string minVersion;   ///< The oldest version that may still run.
  std::string url;
  std::vector<std::string> forceUpdateList;  ///< Further exact versions that must update.
  std::string objectId;
  std::string content;
  std::string btnOkText;
  std::string btnCancelText;

  RECORD_FIELDS(channel, versionName, minVersion, url, forceUpdateList, objectId, content, btnOkText, btnCancelText)
};

struct GetVersionReq {
  GameChannel channel = GameChannel::None;
  GamePlatform platform = GamePlatform::Unknown;

  RECORD_FIELDS(channel, platform)
};

struct GetVersionResp : ResponseBase {
  std::optional<VersionInfo> info;

  RECORD_FIELDS(errorCode, errorMessage, info)
};

struct GetAllVersionReq {
  RECORD_FIELDS()
};

struct GetAllVersionResp : ResponseBase {
  std::vector<VersionInfo> infos;

  RECORD_FIELDS(errorCode, errorMessage, infos)
};

struct CreateOrUpdateVersionReq {
  VersionInfo info;

  RECORD_FIELDS(info)
};

struct DeleteVersionReq {
  std::string objectId;

  RECORD_FIELDS(objectId)
};

}  // namespace yx
