/*
 * Fixes the numbers by which the protocol's records name a channel, a platform and a login source.
 * Each enum is followed by an `ENUM_NAMES` line that repeats its enumerators, and the two must be
 * changed together. Zero is a real enumerator in each, so a value-initialised field holds `None`,
 * `Unknown` or `Visitor`.
 */
#pragma once

#include <string_view>

#include "framework/core/enum_names.h"

namespace yx {

// clang-format off
/// The distribution channel of an install. Records carry its number, texts its name.
enum class GameChannel {
  // Numbered by position from 0, so the digits in a name are not its value: `Channel_4399` is 6,
  // `Channel_TapTap` is 7 and `Channel_3839` is 11. A name inserted in the middle would shift the
  // numbers after it.
  None = 0, Channel_Editor, Channel_WeChat, Channel_ByteDance, Channel_AppStore, Channel_GooglePlay, Channel_4399,
  Channel_TapTap, Channel_KuaiShou, Channel_DouYin, Channel_MoMoYu, Channel_3839, Channel_QQ,
  // From here name and number agree, up to `Channel_1030` with 1030.
  Channel_1000 = 1000, Channel_1001, Channel_1002, Channel_1003, Channel_1004, Channel_1005, Channel_1006,
  Channel_1007, Channel_1008, Channel_1009, Channel_1010, Channel_1011, Channel_1012, Channel_1013, Channel_1014,
  Channel_1015, Channel_1016, Channel_1017, Channel_1018, Channel_1019, Channel_1020, Channel_1021, Channel_1022,
  Channel_1023, Channel_1024, Channel_1025, Channel_1026, Channel_1027, Channel_1028, Channel_1029, Channel_1030,
};
// clang-format on
ENUM_NAMES(GameChannel, None, Channel_Editor, Channel_WeChat, Channel_ByteDance, Channel_AppStore, Channel_GooglePlay,
           Channel_4399, Channel_TapTap, Channel_KuaiShou, Channel_DouYin, Channel_MoMoYu, Channel_3839, Channel_QQ,
           Channel_1000, Channel_1001, Channel_1002, Channel_1003, Channel_1004, Channel_1005, Channel_1006,
           Channel_1007, Channel_1008, Channel_1009, Channel_1010, Channel_1011, Channel_1012, Channel_1013,
           Channel_1014, Channel_1015, Channel_1016, Channel_1017, Channel_1018, Channel_1019, Channel_1020,
           Channel_1021, Channel_1022, Channel_1023, Channel_1024, Channel_1025, Channel_1026, Channel_1027,
           Channel_1028, Channel_1029, Channel_1030)

/// Reads a channel's name or number; any other text gives `None`.
GameChannel ParseGameChannel(std::string_view text);

enum class GamePlatform { Unknown = 0, Android = 1, iOS = 2, Windows = 3, Mac = 4 };
ENUM_NAMES(GamePlatform, Unknown, Android, iOS, Windows, Mac)

/// Where an account's login comes from.
enum class AuthSource {
  Visitor = 0,
  WeChat = 1,
  QQ = 2,
  WeChatMiniGame = 3,
  ByteDanceMiniGame = 4,
  QQMiniGame = 5,
  TapTap = 6
};
ENUM_NAMES(AuthSource, Visitor, WeChat, QQ, WeChatMiniGame, ByteDanceMiniGame, QQMiniGame, TapTap)

}  // namespace yx
