#pragma once

#include <optional>
#include <string>

#include "framework/core/record_fields.h"

namespace yx {
namespace Tarn::OldService {

/// The codes of the older protocol's replies.
enum class ErrorCode {
  Succ = 1000,
  ServerException = 1001,
  ExpireMailDelete = 1002,
  Fail = 1004,  ///< Also any failure on the device.
  RedeemCodeUsed = 2001,
  RedeemCodeExisted = 2002,
  RedeemCodeNotExist = 2003,
  RedeemCodeInvalid = 2004,
  ChannelInfoExist = 3001,
  UpdateVersionExist = 4001,
  BalanceNotEnough = 5001,
  PaySuccess = 5002,
};

/// The status of a call.
struct ErrorInfo {
  ErrorCode errorCode{};
  std::string errorInfo;

  RECORD_FIELDS(errorCode, errorInfo)
};

namespace Protocol {

enum class ResponseCode { ClientException = -3, ServerException = -2, Fail = -1, Success = 0, Complete = 1 };

/// Base of the replies of the older client's generic call.
struct ResponseBase {
  ResponseCode errorCode = ResponseCode::Success;
  std::string errorMessage;

  RECORD_FIELDS(errorCode, errorMessage)
};

}  // namespace Protocol
}  // namespace Tarn::OldService

/// The envelope of every reply of the older protocol. Test it with `StaticHelper::CheckLeanCloudReturn`.
struct ResponseInfo {
  std::optional<Tarn::OldService::ErrorInfo> errorInfo;
  std::string result;  ///< The JSON text of the function's reply record.
  /// Set on the device when the backend gave no reply of its own: the call failed on its way, or what came back was an
  /// HTTP error or no reply at all. `errorInfo` then says how.
  bool isUnanswered = false;

  RECORD_FIELDS(errorInfo, result)
};

}  // namespace yx
