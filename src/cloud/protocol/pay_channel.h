#pragma once

#include "framework/core/enum_names.h"

namespace yx::Tarn::Service {

/// The way in which a payment is made.
enum class PayChannel {
  None = 0,
  WeChatPay = 1,
  Alipay = 2,
  AppleIAP = 3,
  GoogleIAP = 4,
  ByteMinigamePay = 5,
  WeChatMinigamePay = 6,
  QQMinigamePay = 7,
};
ENUM_NAMES(PayChannel, None, WeChatPay, Alipay, AppleIAP, GoogleIAP, ByteMinigamePay, WeChatMinigamePay, QQMinigamePay)

}  // namespace yx::Tarn::Service
