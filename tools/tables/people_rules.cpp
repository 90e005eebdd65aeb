/*
 * Checks the tables that shape a disciple: realms, spiritual roots, awakening levels, talents and
 * names. Most checks look at one row at a time, but some concern a whole table, such as the order
 * of realms, the presence of every class, or how many different names there are. The name check
 * goes furthest, pairing every surname with every generation character and looking the result up
 * in the word list given to the rules.
 */
#include <algorithm>
#include <set>

#include "framework/core/enum_names.h"
#include "tables/table_rules.h"

namespace yx {
namespace {

constexpr int kLastRealmId = 2404;
constexpr int kFoundingYears = 20;
constexpr std::size_t kTalentsOffered = 10;
/// Eighteen generations, and the master's own character besides.
constexpr std::size_t kGenerationNames = 19;

}  // namespace

// Walks the realms in table order, comparing each with the one before, and then looks at the table
// as a whole.
void TableRules::CheckRealms() {
  const std::vector<PeriodDefine>& realms = config_.Period;
  const PeriodDefine* previous = nullptr;
  for (const PeriodDefine& realm : realms) {
    CheckRealm(realm);
    if (previous) {
      // Strictly greater, so a repeated id fails too. The major realm below may stay the same, as
      // several rows can belong to one.
      Require(realm.ID > previous->ID, realm, "realm ids must ascend");
      Require(realm.typePeriod >= previous->typePeriod, realm.typePeriod, "major realms must not go back");
    }
    previous = &realm;
  }
  using enum TypePeriod;
  for (const TypePeriod major : {Lianqi, Zhuji, JinDan, Yuanying, Huashen}) {
    Require(std::ranges::count(realms, major, &PeriodDefine::typePeriod), realms, "no realm of {}", EnumName(major));
  }
  Require(realms.back().ID == kLastRealmId, realms.back(), "the last realm must be {}", kLastRealmId);
  // The highest age in ageNewFriar plus the founding years. With an upper age of 16 this is 36,
  // and the first realm's Life must then be at least 37.
  const int oldest_founder = config_.GetVertical()->ageNewFriar.Y + kFoundingYears;
  Require(realms.front().Life > oldest_founder, realms.front().Life,
          "Life must exceed {}, or recruits die before they can cultivate", oldest_founder);
}

void TableRules::CheckRealm(const PeriodDefine& realm) {
  Require(realm.fightFactor > 0, realm.fightFactor, "fightFactor must be positive");
  RequireRange(realm.rangeXW, 0, "rangeXW");
  RequirePositive(realm.Life, "Life");
  for (const int* chance : {&realm.chanceBreakSucc, &realm.chanceDead, &realm.masterChanceDead, &realm.chanceFailAdd}) {
    RequirePercent(*chance, "a chance");
  }
  for (const std::string* text : {&realm.masterPlot, &realm.succPlot, &realm.deadPlot, &realm.failPlot}) {
    Require(!text->empty(), *text, "a realm needs masterPlot, succPlot, deadPlot and failPlot");
  }
  CheckItemPick(realm.MakePill, "MakePill");
  CheckItemPick(realm.HeavenReward, "HeavenReward");
}

// Checks a weighted draw, in which X is the item, Y its weight and Z the count. It must have an
// entry, or there would be nothing to draw.
void TableRules::CheckItemPick(const std::vector<Vec3>& pick, std::string_view name) {
  Require(!pick.empty(), pick, "{} needs at least one [item, weight, count]", name);
  for (const Vec3& entry : pick) {
    RequireItem(entry.X);
    RequirePositive(entry.Y, "the weight in [item, weight, count]");
    RequirePositive(entry.Z, "the count in [item, weight, count]");
  }
}

void TableRules::CheckRoots() {
  const std::vector<CleverRootDefine>& roots = config_.CleverRoot;
  using enum TypeCleverRoot;
  for (const TypeCleverRoot type : {Single, Two, Three, Four, Five}) {
    Require(std::ranges::count(roots, type, &CleverRootDefine::TypeClever), roots, "no root of class {}",
            EnumName(type));
  }
  for (const CleverRootDefine& root : roots) {
    // Both conditions are needed: "#FFCC0" has six characters but fails on the #, while "FFC" has
    // only valid digits but is too short. Either case of letter will do.
    Require(root.color.size() == 6 && root.color.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos,
            root.color, "color is six hexadecimal digits, without #");
  }
}

void TableRules::CheckAwakening() {
  int expected = 0;
  for (const RootAwakeningDefine& level : config_.RootAwakening) {
    ++expected;
    // Expected counts rows, not levels, so one gap makes every later row fail: levels 1, 2, 4, 5
    // are wrong at both 4 and 5.
    Require(level.Lvl == expected, level.Lvl, "levels are consecutive from 1: expected {}", expected);
    RequirePercent(level.Probability, "Probability");
    // Wider than the odds themselves, so that absurd values, which do not end the loop, cannot
    // overflow the sum.
    std::int64_t sum = 0;
    for (const int* odds : {&level.Five, &level.Four, &level.Three, &level.Two, &level.One}) {
      RequirePercent(*odds, "a root's odds");
      sum += *odds;
    }
    Require(sum == 100, level, "the odds sum to {}, not 100", sum);
  }
}

void TableRules::CheckTalentsAndNames() {
  Require(config_.Talent.size() >= kTalentsOffered, config_.Talent, "at least {} talents are needed", kTalentsOffered);

  // Counts the different values in one column of the name table. Empty cells are left out, as a
  // row need not fill every column.
  const auto distinct = [&](std::string NameDefine::* part) {
    std::set<std::string> values;
    for (const NameDefine& row : config_.Name) values.insert(row.*part);
    values.erase("");
    return values.size();
  };
  // Rows alone would not do: a character repeated in the column counts once.
  Require(distinct(&NameDefine::SecondName) >= kGenerationNames, config_.Name,
          "at least {} distinct values of SecondName are needed", kGenerationNames);
  Require(distinct(&NameDefine::FirstName) && distinct(&NameDefine::ThirdName), config_.Name,
          "a FirstName and a ThirdName are needed");
  CheckNameWords();
}

// Every disciple's name begins with the sect's surname and the character of his generation, both drawn freely from
// their columns; so no surname may make a word with any generation character.
void TableRules::CheckNameWords() {
  const std::set<std::string> words(nameWords_.begin(), nameWords_.end());
  for (const NameDefine& surname : config_.Name) {
    if (surname.FirstName.empty()) continue;
    // Runs through the whole table again for each surname, because a surname can meet a generation
    // character from any other row.
    for (const NameDefine& generation : config_.Name) {
      if (generation.SecondName.empty()) continue;
      const std::string pair = surname.FirstName + generation.SecondName;
      // Only the exact pair counts: surname "A" with generation character "B" fails if "AB" is a
      // listed word, but not if only "ABC" is.
      Require(!words.contains(pair), generation.SecondName, "the surname {} and the generation character {} make {}",
              surname.FirstName, generation.SecondName, pair);
    }
  }
}

}  // namespace yx
