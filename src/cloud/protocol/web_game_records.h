#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "framework/core/record_fields.h"

namespace yx::web {

// The older protocol's functions for start-up, the notice and redeem codes.

/// The verdict of the version check.
enum class stateUpdate { ForceUpdate = 0, RecommendedUpdate = 1, Other = 2 };

/// Asks for the account of a device, which is created when it is new.
struct SimpleUserProtoRequest {
  std::string uniqueIdInfo;

  RECORD_FIELDS(uniqueIdInfo)
};

struct SimpleUserProtoResponse {
  std::string uid;
  bool freezing = false;

  RECORD_FIELDS(uid, freezing)
};

/// The settings that the backend hands to every player.
struct GameSettingData {
  DateTime rankStartTime;  ///< Start of the first ranking cycle.
  int rankLastDay = 0;     ///< Days in a cycle.
  std::string contactInfo;

  RECORD_FIELDS(rankStartTime, rankLastDay, contactInfo)
};

/// The download address of one channel.
struct ChannelCommom {
  std::string channelName;
  std::string urlSpecial;

  RECORD_FIELDS(channelName, urlSpecial)
};

/// A version that must update on one channel.
struct SpecialVersionForceUpdateGMSaveRequest {
  std::string nameChannel;
  std::string VersionText;
  std::string remarkInfo;

  RECORD_FIELDS(nameChannel, VersionText, remarkInfo)
};

struct GetAllNewVersionInfoRequest {
  RECORD_FIELDS()
};

struct GetAllNewVersionInfoResponse {
  std::string versionTextLow;  ///< The lowest playable version.
  std::string versionTextLast;
  std::string iosVersion;
  std::string iosMinVersion;
  std::string googleVersion;
  std::string googleMinVersion;
  std::string urlDefaultDownload;
  std::vector<ChannelCommom> listUrlTargetChannel;
  std::vector<SpecialVersionForceUpdateGMSaveRequest> listNewVersionInfoProtoGMSaveRequests;

  RECORD_FIELDS(versionTextLow, versionTextLast, iosVersion, iosMinVersion, googleVersion, googleMinVersion,
                urlDefaultDownload, listUrlTargetChannel, listNewVersionInfoProtoGMSaveRequests)
};

struct NoticeProtoResponse {
  std::string title;
  std::string content;

  RECORD_FIELDS(title, content)
};

struct RedeemCodeUseRequest {
  int userId = 0;
  std::string code;

  RECORD_FIELDS(userId, code)
};

struct RedeemCodeUseResponse {
  int id = 0;
  int privilegeId = 0;
  int maxTimes = 0;
  std::string name;
  std::string reward;  ///< `id,count` pairs separated by `|`.

  RECORD_FIELDS(id, privilegeId, maxTimes, name, reward)
};

}  // namespace yx::web
