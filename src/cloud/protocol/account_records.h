#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cloud/protocol/game_channel.h"
#include "cloud/protocol/response_base.h"

namespace yx {

/// Asks for the account of a login source, which is created when it is new.
struct CreateUserReq {
  AuthSource authSource = AuthSource::Visitor;
  std::string authId;
  std::string unionId;
  GameChannel channel = GameChannel::None;
  GamePlatform platform = GamePlatform::Unknown;

  RECORD_FIELDS(authSource, authId, unionId, channel, platform)
};

struct CreateUserResp : ResponseBase {
  int userId = 0;
  bool isVisitor = false;

  RECORD_FIELDS(errorCode, errorMessage, userId, isVisitor)
};

/// Attaches another login source to an account.
struct BindUserAuthSourceReq {
  int userId = 0;
  AuthSource authSource = AuthSource::Visitor;
  std::string authId;
  std::string unionId;

  RECORD_FIELDS(userId, authSource, authId, unionId)
};

struct BindUserAuthSourceResp : ResponseBase {
  bool freezing = false;

  RECORD_FIELDS(errorCode, errorMessage, freezing)
};

/// Asks whether an account exists and may play.
struct QueryUserReq {
  int userId = 0;
  std::optional<std::string> authId;
  std::optional<std::string> unionId;
  GamePlatform platform = GamePlatform::Unknown;

  RECORD_FIELDS(userId, authId, unionId, platform)
};

struct QueryUserResp : ResponseBase {
  bool freezing = false;
  AuthSource authSource = AuthSource::Visitor;
  std::string authId;
  std::optional<std::string> unionId;
  GameChannel channel = GameChannel::None;
  int64_t createAtUnixTime = 0;

  RECORD_FIELDS(errorCode, errorMessage, freezing, authSource, authId, unionId, channel, createAtUnixTime)
};

struct DeleteUserReq {
  int userId = 0;

  RECORD_FIELDS(userId)
};

/// The ad attribution that the backend recorded for an account.
struct GravityUserData {
  std::string channel;
  std::string wxOpenid;
  std::string clientId;
  std::string adPlatform;
  std::string activeIp;
  std::string clickIp;
  std::string turboPromotedObjectId;
  int64_t turboActiveTime = 0;
  int64_t turboClickTime = 0;

  RECORD_FIELDS(channel, wxOpenid, clientId, adPlatform, activeIp, clickIp, turboPromotedObjectId, turboActiveTime,
                turboClickTime)
};

struct QueryGravityUserResp : ResponseBase {
  std::optional<GravityUserData> data;

  RECORD_FIELDS(errorCode, errorMessage, data)
};

}  // namespace yx
