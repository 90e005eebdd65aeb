// What a story event owes the player: a true line of effects, no danger unannounced, and no price that cannot be paid.
#include <fmt/ranges.h>

#include <algorithm>

#include "tables/story_figures.h"
#include "tables/table_rules.h"

namespace yx {
namespace {

/// A sect with this many times a price in total cultivation earns the price in about a year.
constexpr std::int64_t kCultivationPerStone = 20;

bool IsDangerous(const PlotDefine& plot) {
  return plot.typeEvent == TypeEvent::Dead || plot.typeEvent == TypeEvent::Battle;
}

bool LeadsTo(const Config& config, const PlotDefine& plot, TypeEvent event) {
  return std::ranges::any_of(plot.listEvent, [&](int id) { return config.GetPlotByID(id)->typeEvent == event; });
}

std::string EffectLine(const Config& config, const PlotDefine& plot) {
  std::vector<std::string> effects;
  const auto add = [&](std::string_view name, std::int64_t amount) {
    if (amount != 0) effects.push_back(fmt::format("{}{:+}", name, amount));
  };
  add("掌门修为", plot.addXW);
  add("威望", plot.addPretige);
  add("灵石", plot.addStone);
  if (plot.addTreasure.X != 0) add(config.GetTreasureByID(plot.addTreasure.X)->Name, plot.addTreasure.Y);
  add("弟子", -std::max(plot.countRemoveFrair, 0));
  for (const Vec2& group : plot.AddFrair) add(config.GetPeriodByID(group.X)->Name + "弟子", group.Y);

  if (plot.typeEvent == TypeEvent::Dead) effects.emplace_back("掌门身死");
  if (plot.typeEvent == TypeEvent::Battle) {
    effects.push_back("迎战" + std::ranges::find(config.XianMen, plot.idBattle, &XianMenDefine::ID)->Name);
  }
  if (LeadsTo(config, plot, TypeEvent::Dead)) effects.emplace_back("选错会令掌门身死");
  if (LeadsTo(config, plot, TypeEvent::Battle)) effects.emplace_back("若应战则全派出动，落败有灭门之祸");
  return fmt::format("{}", fmt::join(effects, "，"));
}

}  // namespace

void TableRules::CheckStory() {
  for (const PlotDefine& plot : config_.Plot) {
    const std::string line = EffectLine(config_, plot);
    Require((plot.content.size() > 1 ? plot.content[1] : "") == line, plot.content, "the effect line must be '{}'",
            line);
    CheckDanger(plot);
    if (plot.pid != 0) continue;
    Require(plot.year != 0 || plot.month != 0 || plot.Revenge.X != 0, plot,
            "plot {} needs a year, a month or a Revenge, or it repeats without bound", plot.ID);
    if (plot.year == 0) CheckPrices(plot);
  }
}

void TableRules::CheckDanger(const PlotDefine& plot) {
  Require(plot.pid != 0 || !IsDangerous(plot), plot, "a death or a battle must follow a choice");
  // A hurried player takes the first answer, and a Union offers no other.
  if (plot.listEvent.empty()) return;
  Require(!IsDangerous(*config_.GetPlotByID(plot.listEvent[0])), plot.listEvent,
          "the first follow-up must not be a death or a battle");
}

void TableRules::CheckPrices(const PlotDefine& event) {
  // The game takes what the sect has and no more, so the conditions must show that it can pay.
  for (const PlotDefine* row : RowsOfEvent(config_, event)) {
    const bool buys = row->addStone < 0 && (row->addTreasure.X != 0 || !row->AddFrair.empty());
    const std::int64_t least = -kCultivationPerStone * row->addStone;
    Require(!buys || event.MenPaiXW.X >= least, event, "plot {} sells goods, so MenPaiXW must start at {} or more",
            row->ID, least);
    Require(row->countRemoveFrair <= event.HaveFrairCount, event,
            "plot {} takes disciples, so HaveFrairCount must be at least {}", row->ID, row->countRemoveFrair);
  }
}

}  // namespace yx
