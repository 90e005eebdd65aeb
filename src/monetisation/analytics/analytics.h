#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cloud/protocol/pay_channel.h"
#include "engine/tasks/task.h"

namespace yx {

using EventValue = std::variant<std::string, int64_t>;
/// The properties of an event, in the order in which they were added.
using EventProperties = std::vector<std::pair<std::string, EventValue>>;

/// One step in the display of a rewarded video.
struct AdShowEventData {
  static constexpr int kRequested = 2, kStarted = 3, kClosed = 4;

  std::string adType = "reward";
  std::string adUnitId;
  std::string name;
  int state = 0;
  // Known only at the start of a video.
  std::string adSourceId;
  std::string adnType;
  float ecpm = 0;
};

/// A payment that has been made.
struct PayEventData {
  int payAmount = 0;  ///< In cents.
  std::string payType = "CNY";
  std::string orderId;
  std::string payReason;
  bool isFirstPay = false;
  Tarn::Service::PayChannel payChannel = Tarn::Service::PayChannel::None;
  int quantity = 0;
  double coins = 0;
};

/// A back end of analytics. It overrides the reports that it has a use for.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual Task<> Startup() = 0;
  virtual void Track(const std::string& eventName, const EventProperties& properties) {}
  virtual void TrackPay(const PayEventData& data) {}
  virtual void TrackAdShow(const AdShowEventData& data) {}
  virtual void TrackRegister() {}
  virtual void TrackLogin() {}
  virtual void TrackLogout() {}
  // The account has come back on its second, third or seventh calendar day.
  virtual void TrackTwice() {}
  virtual void TrackThrice() {}
  virtual void TrackSevenTimes() {}
};

}  // namespace yx
