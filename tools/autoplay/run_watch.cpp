/*
 * Reads the game's state after each frame and turns it into the figures of one run. Look first
 * notes a change of the top view, by which it recognises the end of the run and the return to the
 * title. While there is no result yet, it also records the open story event and the newest log
 * row, and on a new turn LookAtSect takes the figures. The three private times, all in minutes,
 * feed the length of the run, the stuck check and the dry spell.
 */
#include "autoplay/run_watch.h"

#include <algorithm>
#include <regex>
#include <type_traits>
#include <vector>

#include "engine/platform/virtual_platform.h"
#include "engine/widgets/text.h"
#include "framework/ui/ui_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/plots/item_main_plot.h"

namespace yx {
namespace {

constexpr double kStuckMinutes = 10;

// A pass is checked first, so a run that passes in its last year counts as cleared.
std::string Ending() {
  if (StaticHelper::CheckIsPass()) return "cleared";
  return Sect().GetGameYear() >= Tuning().maxTime ? "time" : "dead";
}

std::string WithoutColours(const std::string& text) {
  static const std::regex colours("</?color[^>]*>");
  return std::regex_replace(text, colours, "");
}

/// Matches a text into which names and numbers were put, and reads as the text before.
struct Template {
  std::string text;
  std::regex pattern;
  size_t fixedLength = 0;  ///< Of the words around the placeholders: the longer, the surer a match.
};

// Turns a text with placeholders into a pattern: "{0} joined {1}." becomes "(.*) joined (.*)\."
// with a fixedLength of 9. The words between are escaped, as a full stop or bracket in them would
// otherwise work as regex syntax. The length is in bytes, and a Chinese character takes three in
// UTF-8.
Template Compile(const std::string& raw) {
  static const std::regex placeholder(R"(\{\d+\})"), special(R"([.^$|()\[\]*+?\\])");
  const std::string text = WithoutColours(raw);
  std::string pattern;
  size_t fixedLength = 0, at = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
    const std::string words = text.substr(at, it->position() - at);
    fixedLength += words.size();
    pattern += std::regex_replace(words, special, "\\$&") + "(.*)";
    at = it->position() + it->length();
  }
  const std::string words = text.substr(at);
  fixedLength += words.size();
  pattern += std::regex_replace(words, special, "\\$&");
  return {text, std::regex(pattern), fixedLength};
}

/// The fixed texts that the game fills for rows of its own, each of their variants apart.
const std::vector<Template>& FixedTexts() {
  // Built once, on the first call, because compiling this many patterns is slow; the tables have
  // to be loaded by then.
  static const std::vector<Template> texts = [] {
    std::vector<Template> all;
    const auto add = [&all](const std::string& field) {
      for (std::string_view variant : StaticHelper::Variants(field)) {
        // Texts with hardly any fixed words are left out: "{0}{1}" would match every row.
        if (Template made = Compile(std::string(variant)); made.fixedLength >= 6) all.push_back(std::move(made));
      }
    };
    Tuning().VisitFields([&](const auto&... fields) {
      const auto visit = [&](const auto& field) {
        // Fields are picked by their type, so a new string field of the tuning is included without
        // a change here.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) add(field);
      };
      (visit(fields), ...);
    });
    for (const PeriodDefine& realm : Tables().Period) {
      for (const std::string* text : {&realm.masterPlot, &realm.succPlot, &realm.deadPlot, &realm.failPlot}) add(*text);
    }
    // LookAtLog takes the first match, so the longest and surest have to come first.
    std::ranges::sort(all, std::greater{}, &Template::fixedLength);
    return all;
  }();
  return texts;
}

// A whole run of digits becomes one sign, so "12 stones" and "7 stones" count as the same row.
std::string WithoutNumbers(const std::string& text) {
  static const std::regex digits("[0-9]+");
  return std::regex_replace(text, digits, "#");
}

bool HasDiscipleBrokenThrough() {
  return std::ranges::any_of(Sect().listFriarInfoBreak,
                             [](const auto& attempt) { return attempt.state <= MenPai::StateBreak::Succ; });
}

}  // namespace

RunWatch::RunWatch(const VirtualPlatform& platform) : platform_(platform) { startedAt_ = movedAt_ = gainedAt_ = Now(); }

double RunWatch::Now() const { return static_cast<double>(platform_.UtcNowMilliseconds()) / 60'000; }

bool RunWatch::IsStuck() const { return Now() - movedAt_ > kStuckMinutes; }

void RunWatch::Look() {
  // The old address is only compared and never followed, so the view behind it may be gone. A view
  // is handled once, when it comes to the top.
  if (const Ref<UIView> top = UIManager::GetTopView(); top && std::exchange(topView_, &*top) != &*top) {
    views.insert(top->ClassName());
    // The title counts only after an end was seen; otherwise the title at the start, or after a
    // restart in the middle, would end the run.
    isBackAtTitle |= !result.empty() && top->ClassName() == "UIStarView";
    if (result.empty() && top->ClassName() == "UIFinishView") {
      // Brings the figures up to the last moment, since the final turn may not have changed again
      // before the end screen.
      LookAtSect(turn_);
      result = Ending();
      movedAt_ = Now();
    }
  }
  const auto main = UIManager::GetSingletonView<UIMainView>();
  if (!main || !result.empty()) return;

  const int turn = Sect().Year + Sect().Month;
  if (main->CurrPlotDefine && main->CurrPlotDefine->ID != 0) tellings[main->CurrPlotDefine->ID].insert(turn);
  // Looked at on every frame and not once per turn, as several rows can follow each other within a
  // month.
  LookAtLog();
  if (HasDiscipleBrokenThrough()) gainedAt_ = Now();
  if (turn == turn_) return;
  LookAtSect(turn);
  movedAt_ = Now();
}

void RunWatch::LookAtLog() {
  const auto main = UIManager::GetSingletonView<UIMainView>();
  const Node* log = main->Ui().transContentPlot.Get();
  if (!log || log->ChildCount() == 0) return;
  const Node* newest = log->Child(0);
  const auto* row = newest->GetComponent<ItemMainPlot>();
  if (!row || !row->textContent) return;
  const std::string shown = WithoutColours(row->textContent->GetText());
  // Both are compared, since the same node can get a new text and a new node the same text. This
  // also spares the matching below on most frames.
  if (newest == newestRow_ && shown == newestText_) return;
  newestRow_ = newest;
  newestText_ = shown;
  const MenPai& sect = Sect();
  if (shown.empty() || (sect.Year >= StaticHelper::AddByMonthYear && shown.starts_with("本月" + sect.NameGuild)))
    return;
  if (!rowsSeen_.insert({sect.Year + sect.Month, shown}).second) return;

  Row told{.year = sect.GetGameYear()};
  const std::optional<PlotDefine>& plot = main->CurrPlotDefine;
  // An open event does not prove that the newest row is its own, so the shown text has to fit the
  // event's text as a whole.
  if (plot && plot->ID != 0 && !plot->content.empty() && std::regex_match(shown, Compile(plot->content[0]).pattern)) {
    told.isStory = true;
    told.text = WithoutColours(plot->content[0]);
  } else {
    told.text = WithoutNumbers(shown);
    for (const Template& fixed : FixedTexts()) {
      if (!std::regex_match(shown, fixed.pattern)) continue;
      told.text = fixed.text;
      break;
    }
  }
  rows.push_back(std::move(told));
}

void RunWatch::LookAtSect(int turn) {
  const MenPai& sect = Sect();
  // The clock starts afresh until turn 1 is reached: going from -1 to 0 and from 0 to 1 resets it,
  // going from 1 to 2 does not. Time spent before play begins is left out.
  if (std::exchange(turn_, turn) <= 0) startedAt_ = gainedAt_ = Now();
  minutes = Now() - startedAt_;
  // Taken before the gains below move gainedAt_, so that a spell ended by a conquest is counted up
  // to now.
  longestDrySpell = std::max(longestDrySpell, Now() - gainedAt_);

  const FriarPtr master = sect.GetMaster();
  // The realm is stored either way, but only a rise is a gain; a successor of a lower realm just
  // sets a new base.
  if (master && std::exchange(masterRealm_, master->idPeriod) < master->idPeriod) gainedAt_ = Now();
  // One entry is not counted as a conquest: three give 2, and an empty list gives 0 and not -1.
  const int owned = std::max(static_cast<int>(sect.listXianMen.size()) - 1, 0);
  if (owned > conquests) gainedAt_ = Now();
  if (owned > 0 && conquests == 0) {
    firstConquest = minutes;
    firstConquestYear = sect.GetGameYear();
  }
  conquests = owned;
  prestige = sect.prestige;
  if (master) masters.insert(master->id);
  year = sect.GetGameYear();
  disciples = static_cast<int>(sect.listFriar.size());
  force = sect.CalcMenPaiFightValue(true);
}

}  // namespace yx
