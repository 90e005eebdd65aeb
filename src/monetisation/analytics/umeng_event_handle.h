#pragma once

#include <cstdint>
#include <string>

#include "monetisation/ads/sdk_helper.h"
#include "monetisation/analytics/analytics.h"

namespace yx {

/// The game's named analytics events. Each carries who and when, and then its own keys.
class UmengEventHandle {
 public:
  /// The steps of the funnel into the game.
  enum class eOpenGameEvent { Open = 0, Loading = 1, Verified = 2, Enter = 3 };

  static constexpr const char* FirstEnterKey = "UmengFirstEnterState";

  static void PostAdShowEvent(SDKHelper::eAdTriggerType triggerType);
  static void PostAdClickEvent(SDKHelper::eAdTriggerType triggerType);
  static void PostAdSuccEvent(SDKHelper::eAdTriggerType triggerType);
  static void PostYearAddEvent(int ageParam, int64_t guild_powerParam, int pupilParam);
  static void PostBattleEvent(const std::string& ReasonParam, const std::string& combat_idParam, int64_t my_ratingParam,
                              int64_t enemy_ratingParam, const std::string& resultParam);
  /// Does nothing once the funnel has ended.
  static void PostFirstOpenEvent(eOpenGameEvent eventType);
  /// Ends the funnel on a device that has begun it before.
  static void GetFirstEnterState();

  static EventProperties eventParam;  ///< Of the latest event.
  static bool FirstEnter;             ///< The funnel has not ended in this launch.

 private:
  static void PostAdEvent(const std::string& name, SDKHelper::eAdTriggerType triggerType);
  static void InitBaseCustomerDefineEvent(const std::string& eventNameParam);
  static void UpdateBaseCustomerDefineEvent(const std::string& key, EventValue value);
  static void PostEvent(const std::string& UmengId);
};

ENUM_NAMES(UmengEventHandle::eOpenGameEvent, Open, Loading, Verified, Enter)

}  // namespace yx
