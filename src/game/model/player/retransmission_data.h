#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ordered_map.h"
#include "framework/core/record_fields.h"

namespace yx {

/// An upload that failed and waits to be sent again.
struct RetransMsg {
  std::string msg;         ///< The request's JSON text.
  int count = 0;           ///< Attempts left in this launch.
  std::string function;    ///< The cloud function. Empty in the saves of earlier versions, whose key is the function.
  std::string failure;     ///< How the cloud last refused it; empty before it has.
  int failedLaunches = 0;  ///< Launches in a row in which the cloud refused it as `failure` says.
  int64_t queuedAt = 0;    ///< Server time of its queuing; 0 in the saves of earlier versions until a launch sees it.
  int refusedDays = 0;     ///< Days on which an attempt was refused as `failure` says.
  int64_t lastRefusedDay = 0;  ///< The last of them, in days since 1970 of server time.

  RECORD_FIELDS(msg, count, function, failure, failedLaunches, queuedAt, refusedDays, lastRefusedDay)

  const std::string& FunctionOr(const std::string& key) const { return function.empty() ? key : function; }
};

/// The resend queue, oldest first. Its keys are the cloud functions' names, followed for a function that keeps one
/// message per ranking cycle by "@" and the cycle's number.
struct RetransmissionData {
  OrderedMap<std::string, RetransMsg> dictData;

  RECORD_FIELDS(dictData)
};

}  // namespace yx
