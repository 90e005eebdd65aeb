#include "game/sim/plots/story_calendar.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"

namespace yx {
namespace {

/// The first years of the story's chapters, as the table tells them. An arc begins in the same chapter in every life.
constexpr std::array kChapters = {21, 46, 84, 143, 214, 301, 401};

int YearOfMonth(int month) { return (month - 1) / 12 + 21; }

int ChapterOf(int year) { return static_cast<int>(std::ranges::upper_bound(kChapters, year) - kChapters.begin()); }

/// FNV-1a: a hash that stays the same from one build to the next, as the calendar of a saved life must.
class LifeHash {
 public:
  void Add(std::string_view text) {
    for (const char c : text) Byte(static_cast<uint8_t>(c));
    Byte(0);
  }
  void Add(int number) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(static_cast<uint32_t>(number) >> shift));
  }
  uint64_t value = 0xcbf29ce484222325;

 private:
  void Byte(uint8_t byte) { value = (value ^ byte) * 0x100000001b3; }
};

uint64_t LifeOf(const MenPai& sect) {
  LifeHash hash;
  hash.Add(sect.NameGuild);
  hash.Add(sect.FirstName);
  for (const std::string& generation : sect.list18GenerateTree.value_or(std::vector<std::string>{}))
    hash.Add(generation);
  for (const int talent : sect.listTalent) hash.Add(talent);
  return hash.value;
}

/// The shifts in years that keep an arc's first scene in its chapter, and every scene after year 20 and before the
/// run's last year, unless the scene was written for that year; then the arc stays where it is.
std::vector<int> ShiftsThatFit(const std::vector<int>& years, int lastYear) {
  if (years.back() >= lastYear) return {0};
  std::vector<int> fits;
  for (int shift = -StoryCalendar::kMostYears; shift <= StoryCalendar::kMostYears; ++shift) {
    if (ChapterOf(years.front() + shift) == ChapterOf(years.front()) && years.back() + shift < lastYear) {
      fits.push_back(shift);
    }
  }
  return fits;
}

struct CachedCalendar {
  uint64_t life = 0;
  const PlotDefine* rows = nullptr;
  size_t count = 0;
  int lastYear = 0;
  std::optional<StoryCalendar> calendar;
};

}  // namespace

const StoryCalendar& StoryCalendar::Of(const MenPai& sect) {
  CachedCalendar& cached = Global<CachedCalendar>();
  const std::vector<PlotDefine>& rows = Tables().Plot;
  const uint64_t life = LifeOf(sect);
  const int lastYear = Tuning().maxTime;
  if (!cached.calendar || cached.life != life || cached.rows != rows.data() || cached.count != rows.size() ||
      cached.lastYear != lastYear) {
    cached = {.life = life, .rows = rows.data(), .count = rows.size(), .lastYear = lastYear};
    cached.calendar = StoryCalendar(life, lastYear);
  }
  return *cached.calendar;
}

StoryCalendar::StoryCalendar(uint64_t life, int lastYear) {
  // The months of the rows of no arc are theirs alone, so an arc never takes a month's draw from them, nor from an arc
  // placed before it. An arc that shares a month with them is told as one of that month's variants, so it stays.
  std::set<int> taken;
  std::map<int, std::vector<int>> monthsOfArc;
  for (const PlotDefine& row : Tables().Plot) {
    if (row.pid != 0 || row.month <= 0) continue;
    if (row.ID >= kFirstArcId) {
      monthsOfArc[row.ID / 1000].push_back(row.month);
    } else {
      taken.insert(row.month);
    }
  }
  std::set<int> staying;
  for (const auto& [arc, months] : monthsOfArc) {
    if (std::ranges::any_of(months, [&](int month) { return taken.contains(month); })) staying.insert(arc);
  }
  for (const int arc : staying) taken.insert(monthsOfArc[arc].begin(), monthsOfArc[arc].end());
  for (auto& [arc, months] : monthsOfArc) {
    if (staying.contains(arc)) continue;
    std::ranges::sort(months);
    std::vector<int> years;
    for (const int month : months) years.push_back(YearOfMonth(month));
    std::vector<int> shifts = ShiftsThatFit(years, lastYear);
    Random random(life ^ static_cast<uint64_t>(arc) * 0x9e3779b97f4a7c15);
    std::ranges::shuffle(shifts, random);
    const auto isFree = [&](int shift) {
      return std::ranges::none_of(months, [&](int month) { return taken.contains(month + shift * 12); });
    };
    const auto found = std::ranges::find_if(shifts, isFree);
    const int shift = found == shifts.end() ? 0 : *found;
    yearsLater_[arc] = shift;
    for (const int month : months) taken.insert(month + shift * 12);
  }
}

int StoryCalendar::MonthOf(const PlotDefine& row) const {
  return row.month <= 0 ? row.month : row.month + YearsLaterOf(row.ID) * 12;
}

int StoryCalendar::YearsLaterOf(int id) const {
  const auto found = id >= kFirstArcId ? yearsLater_.find(id / 1000) : yearsLater_.end();
  return found == yearsLater_.end() ? 0 : found->second;
}

}  // namespace yx
