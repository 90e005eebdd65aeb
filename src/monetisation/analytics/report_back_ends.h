#pragma once

#include <string>

#include "cloud/protocol/account_records.h"
#include "engine/core/object.h"
#include "monetisation/analytics/analytics.h"

// Back ends that report to servers of the settings' choosing. The game registers neither.
namespace yx {

/// Tells an attribution server what the players whom an advertisement brought go on to do.
class ByteAdClueAnalytics : public IAnalytics, public Object {
 public:
  /// `openid` is the account's id at its login source.
  explicit ByteAdClueAnalytics(std::string openid) : openid_(std::move(openid)) {}

  Task<> Startup() override;
  void Init(std::string clickId, std::string promotionId);
  /// For the platform's login to call. Nothing is reported until the server has accepted it.
  Task<> OnLoginSuccess(std::string code, std::string anonymousCode, bool isLogin);

  void Track(const std::string& eventName, const EventProperties& properties = {}) override;
  void TrackAdShow(const AdShowEventData& data) override { Report("adkanwan"); }
  void TrackRegister() override { Report("zjRegister"); }
  void TrackPay(const PayEventData& data) override { Track("active_pay"); }
  void TrackTwice() override { Track("next_day_open"); }
  void TrackThrice() override { Track("retention_3d"); }
  void TrackSevenTimes() override { Track("retention_7d"); }

  /// Whether the server answered with code 0. A reply without a code fails the task.
  static Task<bool> Send(std::string path, EventProperties data);
  /// Reports a conversion to the ad platform itself.
  static Task<> Request(std::string eventType, int payAmount);

 private:
  void Report(std::string path, EventProperties more = {});

  std::string openid_, clickId_, promotionId_;
  bool _isInit = false;
};

/// Posts signed forms to a report server, and ignores its answers.
class PlinthAnalytics : public IAnalytics, public Object {
 public:
  explicit PlinthAnalytics(QueryUserReq account) : account_(std::move(account)) {}

  Task<> Startup() override;
  void ReportOnlineTime(int len) { Report("/online_time", {{"len", len}}); }
  void Track(const std::string& eventName, const EventProperties& properties = {}) override;
  void TrackPay(const PayEventData& data) override;
  void TrackAdShow(const AdShowEventData& data) override;
  void TrackLogin() override { Report("/login", {}); }

 private:
  EventProperties GetCommonData() const;
  void Report(std::string eventPath, const EventProperties& more);
  static Task<> Request(std::string eventPath, EventProperties paramDict);
  static std::string CreateSign(EventProperties paramDict);

  QueryUserReq account_;
  int _source = 1;  ///< Which ad platform brought the player, if any.
};

}  // namespace yx
