/*
 * Builds plots in code and judges the shape of any plot before it is shown. IsDeadEnd rests on
 * IsQuestion and AnswerCount, the same two that the log row uses to lay out its buttons, so the
 * check and the row agree on how many answers there are.
 */
#include "game/sim/plots/plot_forms.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

constexpr int kFirstDiscipleGeneration = 2;

std::string SomeDiscipleName() {
  const FriarList& disciples = Sect().GetAllFriarNotHaveMaster();
  if (!disciples.empty()) return disciples[Random::Shared().Index(std::ssize(disciples))]->name;
  std::vector<int> takenNames = StaticHelper::GetMenPaiNotRepeateName();
  return StaticHelper::GenerateFriarName(kFirstDiscipleGeneration, takenNames);
}

// The search resumes after the inserted value, so a name that itself contains the placeholder is
// not expanded again and the loop ends.
void Fill(std::string& text, std::string_view placeholder, const std::string& value) {
  for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size()) {
    text.replace(at, placeholder.size(), value);
  }
}

bool HasFollowUps(const PlotDefine& plot, int count) {
  // The size is tested first, because begin() + count needs that many entries.
  return std::ssize(plot.listEvent) >= count && std::all_of(plot.listEvent.begin(), plot.listEvent.begin() + count,
                                                            [](int id) { return Tables().GetPlotByID(id) != nullptr; });
}

}  // namespace

PlotDefine PlainPlot(std::string text) { return {.content = {std::move(text)}}; }

PlotDefine EventPlot(std::string text, TypeEvent event, std::vector<std::string> options) {
  return {.content = {std::move(text)}, .isHaveEvent = true, .typeEvent = event, .listSelect = std::move(options)};
}

bool HasEvent(const PlotDefine& plot, TypeEvent event) { return plot.isHaveEvent && plot.typeEvent == event; }

bool IsQuestion(const PlotDefine& plot) {
  using enum TypeEvent;
  return std::ranges::any_of(std::array{SelectAB, MemberMeeting, MasterSelect, AssignTask, MasterBreakSelect, GuaJiAD},
                             [&](TypeEvent event) { return HasEvent(plot, event); });
}

// A SelectAB plot with four options still shows three; other events show two, however many they
// list.
int AnswerCount(const PlotDefine& plot) {
  return plot.typeEvent == TypeEvent::SelectAB && plot.listSelect.size() >= 3 ? 3 : 2;
}

bool IsDeadEnd(const PlotDefine& plot) {
  if (!IsQuestion(plot)) return false;
  const int count = AnswerCount(plot);
  // Follow-ups matter for SelectAB alone, whose answer is looked up in listEvent. With three
  // options but two follow-ups it is a dead end.
  return std::ssize(plot.listSelect) < count || (plot.typeEvent == TypeEvent::SelectAB && !HasFollowUps(plot, count));
}

std::string PlotText(const PlotDefine& plot) {
  const MenPai& sect = Sect();
  const FriarPtr master = sect.GetMaster();
  std::string text = plot.content.empty() ? "" : plot.content.front();
  Fill(text, "{0}", master ? master->name : "掌门");
  Fill(text, "{1}", sect.NameGuild);
  Fill(text, "{2}", sect.FirstName);
  // The name is drawn at random, so it is fetched only when needed and once per text: each {3} in
  // it names the same disciple.
  if (text.find("{3}") != std::string::npos) Fill(text, "{3}", SomeDiscipleName());
  return text;
}

}  // namespace yx
