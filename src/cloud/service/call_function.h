#pragma once

#include <string>

#include "cloud/client/new_client.h"

namespace yx {

/// Sends a request record to a cloud function of the newer protocol, and gives its reply record as it came.
template <class Reply = ResponseBase, class Request>
Task<Reply> CallFunction(std::string name, const Request& request) {
  return Tarn::Service::TapTapService::CallFunc<Reply>(std::move(name), JsonMapper::ToJson(request));
}

}  // namespace yx
