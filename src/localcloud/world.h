#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace yx::localcloud {

/// The newest version, the oldest that may still play, and those that must update whatever they are.
struct WorldVersion {
  std::string latest;
  std::string minimum;
  std::vector<std::string> forced;
  std::string download;  ///< Where an update is fetched.
  std::string message;   ///< What the update dialog says; its own words when empty.
};

struct WorldNotice {
  std::string title;
  std::string content;
};

/// Where a function is locked: on one channel (0 is every channel), for some versions or for all.
struct WorldBlacklistEntry {
  int64_t channel = 0;
  std::vector<std::string> versions;
};

/// A feature switch: the function's number and where it is locked.
struct WorldSwitch {
  int64_t function = 0;
  std::vector<WorldBlacklistEntry> blacklist;
  std::vector<WorldBlacklistEntry> debugBlacklist;
};

/// A gift code. Each player redeems it once.
struct WorldGiftCode {
  std::string code;
  std::string name;
  std::string rewards;           ///< Item id and count pairs, as "10001,1000|10002,100".
  std::optional<int64_t> uses;   ///< Redemptions among all players; no limit without.
  std::optional<int64_t> until;  ///< Unix seconds after which it is refused.
};

/// What whoever runs a world publishes to its players. A part that is missing answers as a world without the file.
struct World {
  static constexpr const char* kFileName = "world.json";

  std::optional<WorldVersion> version;
  std::optional<std::vector<WorldNotice>> notices;
  std::vector<WorldSwitch> switches;  ///< Over the built-in list, in which redeem codes are open.
  std::optional<std::vector<WorldGiftCode>> giftCodes;

  /// The switch list that players get.
  std::vector<WorldSwitch> Switches() const;
};

/// A world file that cannot be used. The message names the file, the line and the reason.
class WorldError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Reads the file of that name in `folder`, if there is one. Throws `WorldError`.
World ReadWorld(const std::filesystem::path& folder);
/// The same for a file's text, for a file of that name.
World ParseWorld(std::string_view text, const std::string& file);

/// The names of the distribution channels, by number.
const std::vector<std::pair<std::string, int64_t>>& ChannelNames();

}  // namespace yx::localcloud
