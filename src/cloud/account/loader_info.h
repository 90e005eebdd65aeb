#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cloud/protocol/game_channel.h"
#include "framework/core/record_fields.h"

namespace yx {

/// The login record of the newer protocol, kept in the preferences.
struct LoaderInfo {
  static constexpr const char* kPreference = "Tarn.Login";

  int userId = 0;  ///< No login unless it is above 0.
  std::optional<std::string> authId;
  std::optional<std::string> unionId;
  AuthSource authSource = AuthSource::Visitor;
  GameChannel createAtChannel = GameChannel::None;
  int64_t createAtUnixTime = 0;

  /// Nothing when there is none, or it cannot be read.
  static std::optional<LoaderInfo> TryLoad();
  /// For code that runs after the login. Throws when there is no record.
  static LoaderInfo Load();
  void Save() const;

  RECORD_FIELDS(userId, authId, unionId, authSource, createAtChannel, createAtUnixTime)
};

}  // namespace yx
