/*
 * Carries notices to and from the backend, with one record for the notice itself and small
 * requests and replies around it. A notice is looked up by its channel but deleted by its
 * `objectId`.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/protocol/game_channel.h"
#include "cloud/protocol/response_base.h"

namespace yx {

/// The notice of one distribution channel.
struct NoticeInfo {
  GameChannel channel = GameChannel::None;
  std::string title;
  std::string content;
  std::string objectId;

  RECORD_FIELDS(channel, title, content, objectId)
};

struct GetNoticeReq {
  GameChannel channel = GameChannel::None;

  RECORD_FIELDS(channel)
};

struct GetNoticeResp : ResponseBase {
  // Empty unless a notice was filled in, as in a reply built by `FailedReply`, so test it before
  // reading.
  std::optional<NoticeInfo> info;

  RECORD_FIELDS(errorCode, errorMessage, info)
};

struct GetAllNoticeReq {
  RECORD_FIELDS()
};

struct GetAllNoticeResp : ResponseBase {
  std::vector<NoticeInfo> infos;

  RECORD_FIELDS(errorCode, errorMessage, infos)
};

struct CreateOrUpdateNoticeReq {
  NoticeInfo info;

  RECORD_FIELDS(info)
};

struct DeleteNoticeReq {
  std::string objectId;

  RECORD_FIELDS(objectId)
};

}  // namespace yx
