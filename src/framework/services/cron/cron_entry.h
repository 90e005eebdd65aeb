#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace yx {

/// A field of a schedule that cannot be parsed.
class CronError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// One parsed field of a schedule.
class ICronEntry {
 public:
  virtual ~ICronEntry() = default;

  /// The allowed values, ascending, each once.
  virtual const std::vector<int>& Values() const = 0;
  virtual const std::string& Expression() const = 0;
  virtual int MinValue() const = 0;
  virtual int MaxValue() const = 0;
};

/// Parses a list of entries separated by commas: "*", "5" or "1-5", each with an optional "/step".
class CronEntryBase : public ICronEntry {
 public:
  static constexpr int RolledOver = -1;

  /// Throws `CronError`.
  CronEntryBase(std::string_view expression, int minValue, int maxValue) { Initialize(expression, minValue, maxValue); }
  void Initialize(std::string_view expression, int minValue, int maxValue);

  const std::vector<int>& Values() const override { return values_; }
  const std::string& Expression() const override { return expression_; }
  int MinValue() const override { return min_value_; }
  int MaxValue() const override { return max_value_; }

  int First() const { return values_.front(); }
  /// The smallest allowed value from `start` on, or `RolledOver`.
  int Next(int start) const;
  bool Allows(int value) const { return Next(value) == value; }

 private:
  std::vector<int> values_;
  std::string expression_;
  int min_value_ = 0;
  int max_value_ = 0;
};

/// A field with a fixed range.
template <int Min, int Max>
class RangedCronEntry : public CronEntryBase {
 public:
  explicit RangedCronEntry(std::string_view expression) : CronEntryBase(expression, Min, Max) {}
};

using SecondsCronEntry = RangedCronEntry<0, 59>;
using MinutesCronEntry = RangedCronEntry<0, 59>;
using HoursCronEntry = RangedCronEntry<0, 23>;
using DaysCronEntry = RangedCronEntry<1, 31>;
using MonthsCronEntry = RangedCronEntry<1, 12>;
using DaysOfWeekCronEntry = RangedCronEntry<0, 6>;

}  // namespace yx
