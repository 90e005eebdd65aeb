#include "framework/services/cron/cron_entry.h"

#include <algorithm>
#include <set>

#include "engine/core/strings.h"

namespace yx {
namespace {

struct Span {
  int first, last;
};

int NumberIn(std::string_view text, std::string_view entry) {
  const std::optional<int> number = TryParseInt(text);
  if (!number) throw CronError("Found unexpected character. entry=" + std::string(entry));
  return *number;
}

Span SpanOfValue(std::string_view entry, bool stepped, Span field) {
  const int value = NumberIn(entry, entry);
  if (value < field.first) throw CronError("Value is less than minimum expected.");
  if (value > field.last) throw CronError("Value is greater than maximum expected.");
  return {value, stepped ? field.last : value};
}

Span SpanOfRange(std::string_view entry, Span field) {
  const std::vector<std::string> ends = Split(entry, '-');
  const int first = NumberIn(ends[0], entry);
  if (first < field.first) throw CronError("Minimum value less than expected.");
  const int last = NumberIn(ends[1], entry);
  if (last > field.last) throw CronError("Maximum value greater than expected.");
  if (last < first) throw CronError("Maximum value less than minimum value.");
  return {first, last};
}

void AddValues(std::string_view text, Span field, std::set<int>& values) {
  const size_t slash = text.find('/');
  const std::string_view entry = text.substr(0, slash);
  if (entry.empty()) throw CronError("Entry is empty.");
  const bool stepped = slash != std::string_view::npos;
  const int interval = stepped ? NumberIn(text.substr(slash + 1), entry) : 1;
  if (interval <= 0) throw CronError("Interval out of bounds.");

  Span span = field;
  if (entry != "*")
    span = entry.find('-') == entry.npos ? SpanOfValue(entry, stepped, field) : SpanOfRange(entry, field);
  for (int64_t value = span.first; value <= span.last; value += interval) values.insert(static_cast<int>(value));
}

}  // namespace

void CronEntryBase::Initialize(std::string_view expression, int minValue, int maxValue) {
  if (expression.empty()) throw CronError("Expression cannot be null or empty.");
  std::set<int> values;
  for (const std::string& entry : Split(expression, ',')) AddValues(Trim(entry), {minValue, maxValue}, values);
  values_.assign(values.begin(), values.end());
  expression_ = expression;
  min_value_ = minValue;
  max_value_ = maxValue;
}

int CronEntryBase::Next(int start) const {
  const auto next = std::lower_bound(values_.begin(), values_.end(), start);
  return next == values_.end() ? RolledOver : *next;
}

}  // namespace yx
