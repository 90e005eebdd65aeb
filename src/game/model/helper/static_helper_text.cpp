#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/format.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

constexpr int64_t kWan = 10'000;

/// The entry at an enumeration's value, or the fallback for a value outside the list.
template <class Key>
std::string_view EntryFor(Key key, std::initializer_list<std::string_view> entries, std::string_view fallback = {}) {
  const auto position = static_cast<size_t>(key);
  return position < entries.size() ? entries.begin()[position] : fallback;
}

void AppendColored(std::string& sb, std::string_view color, std::string_view content) {
  sb += Format("<color={0}>{1}</color>", color, content);
}

}  // namespace

std::string StaticHelper::ToShowNumber(int64_t inNum) {
  if (inNum < kWan) return std::to_string(inNum);
  const float wans = static_cast<float>(inNum) / kWan;
  // The digits come from the whole number: 1.15 has no exact float, and would be cut to 1.14, and above 16777216万
  // a float no longer holds every whole one.
  if (wans > 100) return Format("{0}万", inNum / kWan);
  std::string decimals = std::to_string(kWan + inNum % kWan).substr(1, wans > 10 ? 1 : 2);
  while (decimals.ends_with('0')) decimals.pop_back();
  return Format("{0}{1}{2}万", inNum / kWan, decimals.empty() ? "" : ".", decimals);
}

std::string StaticHelper::DeleteComma(std::string sb) {
  constexpr std::string_view kComma = "，";
  if (sb.ends_with(kComma)) sb.replace(sb.size() - kComma.size(), kComma.size(), "。");
  return sb;
}

std::vector<std::string_view> StaticHelper::Variants(std::string_view text) {
  constexpr std::string_view kSpaces = " \n";
  std::vector<std::string_view> variants;
  for (size_t start = 0;;) {
    const size_t end = std::min(text.find('|', start), text.size());
    std::string_view variant = text.substr(start, end - start);
    variant.remove_prefix(std::min(variant.find_first_not_of(kSpaces), variant.size()));
    variant.remove_suffix(variant.size() - (variant.find_last_not_of(kSpaces) + 1));
    variants.push_back(variant);
    if (end == text.size()) return variants;
    start = end + 1;
  }
}

std::string StaticHelper::ThisMonthsVariant(std::string_view text) {
  const std::vector<std::string_view> variants = Variants(text);
  // A month of the year recurs every twelve turns, so each year adds one more: any count that 13 does not divide
  // goes round. The founding years count by the year.
  const MenPai& sect = Sect();
  const int64_t month = sect.Month > 0 ? sect.Month : std::max(sect.Year, 0);
  return std::string(variants[static_cast<size_t>((month + month / 12) % std::ssize(variants))]);
}

namespace {

constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

/// 1 to 9999, with a 零 for each run of zeros inside it.
std::string FourDigits(int number) {
  constexpr std::array<std::string_view, 4> kUnits = {"千", "百", "十", ""};
  std::string text;
  bool isGap = false;
  for (int place = 0, power = 1000; place < 4; ++place, power /= 10) {
    const int digit = number / power % 10;
    if (digit == 0) {
      isGap = !text.empty();
      continue;
    }
    if (std::exchange(isGap, false)) text += kDigits[0];
    text += kDigits[static_cast<size_t>(digit)];
    text += kUnits[static_cast<size_t>(place)];
  }
  return text;
}

}  // namespace

std::string StaticHelper::ChineseNumeral(int64_t number) {
  if (number == 0) return std::string(kDigits[0]);
  auto left = static_cast<uint64_t>(number);
  if (number < 0) left = ~left + 1;
  constexpr std::array<std::string_view, 5> kGroups = {"", "万", "亿", "万亿", "亿亿"};
  std::array<int, 5> groups{};
  for (int& group : groups) {
    group = static_cast<int>(left % 10'000);
    left /= 10'000;
  }
  std::string text = number < 0 ? "负" : "";
  const size_t start = text.size();
  bool isGap = false;
  for (size_t i = groups.size(); i-- > 0;) {
    if (groups[i] == 0) {
      isGap = text.size() > start;
      continue;
    }
    if (text.size() > start && (isGap || groups[i] < 1000)) text += kDigits[0];
    isGap = false;
    text += FourDigits(groups[i]);
    text += kGroups[i];
  }
  // Ten to nineteen are said without the one: 十五, 十万.
  if (const std::string_view tenOnes = "一十"; text.compare(start, tenOnes.size(), tenOnes) == 0) {
    text.erase(start, std::string_view("一").size());
  }
  return text;
}

std::string StaticHelper::ChineseCount(int64_t count) { return count == 2 ? "两" : ChineseNumeral(count); }

std::string StaticHelper::GetPeriodNameByType(TypePeriod type) {
  return std::string(EntryFor(type, {"练气", "筑基", "金丹", "元婴", "化神"}));
}

std::string StaticHelper::GetRankGoodsByType(RankGoods rankGoods) {
  return std::string(EntryFor(rankGoods, {"一阶", "二阶", "三阶", "四阶", "五阶", "六阶"}));
}

std::string StaticHelper::GetStateStr(int state) {
  return std::string(EntryFor(state, {"健康", "健康", "轻伤", "重伤", "濒死"}, "健康"));
}

void StaticHelper::AddColorWithRank(RankGoods rank, std::string& sb, std::string_view content) {
  AppendColored(sb, EntryFor(rank, {"#59BB78", "#469ED0", "#9C4CE7", "#E5890A"}, "#FF4443"), content);
}

void StaticHelper::AddColorWithQuality(TypeQuality q, std::string& sb, std::string_view content) {
  const std::string_view color = EntryFor(q, {"#87569F", "#489BCE", "#DF8B15"});
  if (!color.empty()) AppendColored(sb, color, content);
}

}  // namespace yx
