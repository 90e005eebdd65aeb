#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/protocol/game_channel.h"
#include "cloud/protocol/response_base.h"
#include "engine/time/date_time.h"

namespace yx {

/// A number of one item, given as a reward.
struct RewardsInfo {
  int itemId = 0;
  int64_t itemCount = 0;

  bool operator==(const RewardsInfo&) const = default;

  /// The text form of a list: `101,5|7,1`.
  static std::string ListToString(const std::vector<RewardsInfo>& list);
  /// A blank text gives no list; a number that cannot be read counts as 0.
  static std::optional<std::vector<RewardsInfo>> StringToList(std::string_view text);
  /// Whether both lists exist and hold the same rewards, whatever the order of their items.
  static bool IsEqual(std::optional<std::vector<RewardsInfo>> list1, std::optional<std::vector<RewardsInfo>> list2);

  RECORD_FIELDS(itemId, itemCount)
};

/// What a redeem code grants.
struct GiftPackInfo {
  int id = 0;
  int maxTimes = 0;
  int privilegeId = 0;
  std::string name;
  std::vector<RewardsInfo> rewards;
  std::string objectId;

  RECORD_FIELDS(id, maxTimes, privilegeId, name, rewards, objectId)
};

struct GetGiftPackReq {
  int id = 0;

  RECORD_FIELDS(id)
};

struct GetGiftPackResp : ResponseBase {
  std::optional<GiftPackInfo> info;

  RECORD_FIELDS(errorCode, errorMessage, info)
};

struct GetAllGiftPackReq {
  RECORD_FIELDS()
};

struct GetAllGiftPackResp : ResponseBase {
  std::vector<GiftPackInfo> infos;

  RECORD_FIELDS(errorCode, errorMessage, infos)
};

struct CreateOrUpdateGiftPackReq {
  GiftPackInfo info;

  RECORD_FIELDS(info)
};

struct DeleteGiftPackReq {
  std::string objectId;

  RECORD_FIELDS(objectId)
};

struct CreateRedeemCodeReq {
  int giftPackId = 0;
  std::string code;
  int maxTimes = 0;
  DateTime startTime;
  DateTime endTime;
  GameChannel channel = GameChannel::None;

  RECORD_FIELDS(giftPackId, code, maxTimes, startTime, endTime, channel)
};

struct GetUserRedeemCodeReq {
  int userId = 0;

  RECORD_FIELDS(userId)
};

struct GetUserRedeemCodeResp : ResponseBase {
  std::vector<std::string> codeUsed;
  std::vector<std::string> giftPackUsed;

  RECORD_FIELDS(errorCode, errorMessage, codeUsed, giftPackUsed)
};

/// Redeems a code. It travels signed and enciphered, as does its reply.
struct ApplyRedeemCodeReq {
  int userId = 0;
  std::string code;
  GameChannel channel = GameChannel::None;
  std::string timestamp;
  std::string sig;

  RECORD_FIELDS(userId, code, channel, timestamp, sig)
};

struct ApplyRedeemCodeResp : ResponseBase {
  int id = 0;
  int privilegeId = 0;
  int maxTimes = 0;
  std::string name;
  std::string rewards;  ///< In the text form of `RewardsInfo`.
  std::string timestamp;
  std::string sig;

  RECORD_FIELDS(errorCode, errorMessage, id, privilegeId, maxTimes, name, rewards, timestamp, sig)
};

struct UseRedeemCodeReq {
  int userId = 0;
  std::string code;
  GameChannel channel = GameChannel::None;

  RECORD_FIELDS(userId, code, channel)
};

struct UseRedeemCodeResp : ResponseBase {
  int id = 0;
  int privilegeId = 0;
  int maxTimes = 0;
  std::string name;
  std::string rewards;

  RECORD_FIELDS(errorCode, errorMessage, id, privilegeId, maxTimes, name, rewards)
};

}  // namespace yx
