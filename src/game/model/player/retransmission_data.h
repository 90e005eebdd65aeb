#pragma once

#include <string>

#include "framework/core/ordered_map.h"
#include "framework/core/record_fields.h"

namespace yx {

/// An upload that failed and waits to be sent again.
struct RetransMsg {
  std::string msg;  ///< The request's JSON text.
  int count = 0;    ///< Attempts left.

  RECORD_FIELDS(msg, count)
};

/// The resend queue: at most one message per cloud function, oldest first.
struct RetransmissionData {
  OrderedMap<std::string, RetransMsg> dictData;

  RECORD_FIELDS(dictData)
};

}  // namespace yx
