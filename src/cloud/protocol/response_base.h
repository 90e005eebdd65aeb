#pragma once

#include <string>

#include "framework/core/enum_names.h"
#include "framework/core/record_fields.h"

namespace yx {
namespace Tarn::Service {

/// The codes of the newer protocol's replies.
enum class ErrorCode {
  ClientException = -3,  ///< The call failed on the device.
  ServerException = -2,
  Fail = -1,
  Success = 0,
  Complete = 1,
  ValidationFailed = 11,
  PaymentAlreadyHandleInOtherTrans = 12,
  FileNotExist = 13,
  NotFound = 404,
};
ENUM_NAMES(ErrorCode, ClientException, ServerException, Fail, Success, Complete, ValidationFailed,
           PaymentAlreadyHandleInOtherTrans, FileNotExist, NotFound)

}  // namespace Tarn::Service

/// Base of every reply of the newer protocol. A derived record lists these two fields first.
struct ResponseBase {
  Tarn::Service::ErrorCode errorCode = Tarn::Service::ErrorCode::Success;
  std::string errorMessage;

  bool IsSuccess() const { return errorCode == Tarn::Service::ErrorCode::Success; }

  RECORD_FIELDS(errorCode, errorMessage)
};

/// A reply that reports a failure and holds nothing else.
template <class T = ResponseBase>
T FailedReply(Tarn::Service::ErrorCode code, std::string message) {
  T reply;
  reply.errorCode = code;
  reply.errorMessage = std::move(message);
  return reply;
}

}  // namespace yx
