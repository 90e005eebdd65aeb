// The text forms of channels, blacklists and reward lists.

#include <fmt/format.h>

#include <algorithm>

#include "cloud/protocol/function_records.h"
#include "cloud/protocol/gift_records.h"
#include "engine/core/strings.h"

namespace yx {
namespace {

/// The comma-separated parts of every piece between the bars that is not blank.
std::vector<std::vector<std::string>> SplitEntries(std::string_view text) {
  std::vector<std::vector<std::string>> entries;
  for (const std::string& piece : Split(text, '|')) {
    // Blank pieces are dropped, so a doubled or trailing bar adds no entry: `7,1||8,2|` gives two.
    if (!IsBlank(piece)) entries.push_back(Split(piece, ','));
  }
  return entries;
}

std::string WithoutTrailingBars(std::string text) {
  // When the text is empty or all bars, the search gives `npos`, and adding 1 wraps it to 0, which
  // erases everything.
  text.erase(text.find_last_not_of('|') + 1);
  return text;
}

}  // namespace

GameChannel ParseGameChannel(std::string_view text) {
  // The number is tried before the name, so `7` and `Channel_TapTap` give the same channel. It is
  // cast without being checked against the enumerators.
  if (const std::optional<int> number = TryParseInt(text)) return static_cast<GameChannel>(*number);
  return TryParseEnum<GameChannel>(Trim(text)).value_or(GameChannel::None);
}

std::string BlacklistInfo::ListToString(const std::vector<BlacklistInfo>& list) {
  std::string text;
  for (const BlacklistInfo& entry : list) {
    text += EnumName(entry.channel);
    for (const std::string& version : entry.versionList) text += "," + version;
    text += '|';
  }
  // An empty list becomes an empty text, which `StringToList` reads back as no list.
  return WithoutTrailingBars(std::move(text));
}

std::optional<std::vector<BlacklistInfo>> BlacklistInfo::StringToList(std::string_view text) {
  if (IsBlank(text)) return std::nullopt;
  std::vector<BlacklistInfo> list;
  for (const auto& parts : SplitEntries(text)) {
    // The first part is the channel and the rest are versions. `Channel_TapTap` alone leaves the
    // versions empty, which locks them all.
    list.push_back({ParseGameChannel(parts.front()), {parts.begin() + 1, parts.end()}});
  }
  return list;
}

std::string RewardsInfo::ListToString(const std::vector<RewardsInfo>& list) {
  std::string text;
  for (const RewardsInfo& reward : list) text += fmt::format("{},{}|", reward.itemId, reward.itemCount);
  return WithoutTrailingBars(std::move(text));
}

std::optional<std::vector<RewardsInfo>> RewardsInfo::StringToList(std::string_view text) {
  if (IsBlank(text)) return std::nullopt;
  std::vector<RewardsInfo> list;
  for (const auto& parts : SplitEntries(text)) {
    // A piece without a comma is skipped, and parts after the second are ignored.
    if (parts.size() >= 2) list.push_back({TryParseInt(parts[0]).value_or(0), TryParseInt(parts[1]).value_or(0)});
  }
  return list;
}

bool RewardsInfo::IsEqual(std::optional<std::vector<RewardsInfo>> list1,
                          std::optional<std::vector<RewardsInfo>> list2) {
  // Needed because two empty optionals would compare equal below.
  if (!list1 || !list2) return false;
  // The lists were passed by value, so sorting leaves the caller's order alone. Rewards that share
  // an id keep their relative order.
  std::ranges::stable_sort(*list1, {}, &RewardsInfo::itemId);
  std::ranges::stable_sort(*list2, {}, &RewardsInfo::itemId);
  return list1 == list2;
}

}  // namespace yx
