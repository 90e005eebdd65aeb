#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/protocol/game_channel.h"
#include "cloud/protocol/response_base.h"

namespace yx {

/// A part of the game that the backend can switch off.
enum class GameFunction {
  None = 0,
  RedeemCode = 1,
  Pay = 2,
  IOSPay = 3,
  AndroidPay = 4,
  MonthCard = 6,
  Ads = 7,
  ThirdPartyLogin = 8,
  AppStoreAudit = 9,
};

/// Where a function is locked.
struct BlacklistInfo {
  GameChannel channel = GameChannel::None;  ///< `None` stands for every channel.
  std::vector<std::string> versionList;     ///< Empty for every version. The `Ads` record lists user ids here.

  /// The form that administrators edit: `Channel_TapTap,1.0.1,1.0.2|None`.
  static std::string ListToString(const std::vector<BlacklistInfo>& list);
  /// A blank text gives no list.
  static std::optional<std::vector<BlacklistInfo>> StringToList(std::string_view text);

  RECORD_FIELDS(channel, versionList)
};

/// The switch of one function. A function without one is locked everywhere.
struct FunctionInfo {
  GameFunction gameFunc = GameFunction::None;
  std::string desc;
  std::vector<BlacklistInfo> blacklist;
  std::vector<BlacklistInfo> debugBlacklist;
  std::string objectId;

  RECORD_FIELDS(gameFunc, desc, blacklist, debugBlacklist, objectId)
};

struct GetFunctionReq {
  GameFunction gameFunc = GameFunction::None;

  RECORD_FIELDS(gameFunc)
};

struct GetFunctionResp : ResponseBase {
  std::optional<FunctionInfo> info;

  RECORD_FIELDS(errorCode, errorMessage, info)
};

struct GetAllFunctionReq {
  RECORD_FIELDS()
};

struct GetAllFunctionResp : ResponseBase {
  std::optional<std::vector<FunctionInfo>> infos;

  RECORD_FIELDS(errorCode, errorMessage, infos)
};

struct CreateOrUpdateFunctionReq {
  FunctionInfo info;

  RECORD_FIELDS(info)
};

struct DeleteFunctionReq {
  std::string objectId;

  RECORD_FIELDS(objectId)
};

}  // namespace yx
