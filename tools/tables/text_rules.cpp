/*
 * Checks the texts of the table rows against the number of arguments that each one is given.
 * CheckTexts walks tables, rows and fields by name, looks up the argument count with one of the
 * two ArgumentsOf overloads and passes it to CheckPlaceholders. Plain string fields are looked up
 * by table and field name, while plot texts depend on the row and on their position in its list.
 */
#include <map>

#include "tables/table_rules.h"

namespace yx {
namespace {

/// How many arguments the game gives a text. Every text that is not listed is shown as it stands.
int ArgumentsOf(std::string_view table, std::string_view field) {
  static const std::map<std::string_view, std::map<std::string_view, int>> kArguments = {
      {"XianMen", {{"Name", 1}, {"Desc", 1}}},
      {"Explore", {{"Desc", 1}}},
      {"Period", {{"succPlot", 2}, {"deadPlot", 2}, {"failPlot", 3}}},
      {"Vertical",
       {{"plotMemberMeeting", 1},
        {"plotMasterBreak", 1},
        {"AgeLimitDeadPlot", 2},
        {"plotMemberMeetingPickRes", 3},
        {"plotMemberMeetingRefuseRes", 2},
        {"plotExploreStart", 1},
        {"plotExploreResNoHurt", 2},
        {"plotExploreResHurt", 5},
        {"plotExploreResInjured", 5},
        {"plotExploreAllDead", 1},
        {"menpaiBattleResNoHurt", 3},
        {"menpaiBattleResHurt", 6},
        {"menpaiBattleMasterDead", 1},
        {"menpaiBattleAllDead", 2},
        {"menpaiBearResNoHurt", 2},
        {"menpaiBearResHurt", 5},
        {"menpaiBearMasterDead", 1},
        {"menpaiBearAllDead", 1},
        {"menpaiAttacktedButHasZhenFa", 1},
        {"ContentDismiss", 2},
        {"contentBoxGet", 2},
        {"contentMasterExtendsSucc", 7},
        {"contentMasterExtendsFail", 1},
        {"contentSuccAttackAll", 3},
        {"hurtLightTipsContent", 2},
        {"hurtWeightTipsContent", 2},
        {"contentHeavenBoxShow", 2},
        {"contentHeavenBoxGet", 2},
        {"ADMasterSpeedPracticeTxt", 1},
        {"menpaiBattleDefineResult", 1},
        {"enterWorldBattleSuc", 1},
        {"enterWorldBattleFail", 1},
        {"timeOverContentFail", 1},
        {"timeOverContentSuc", 2}}},
  };
  const auto fields = kArguments.find(table);
  // Zero for an unlisted pair, which makes CheckPlaceholders reject even {0} there.
  return fields != kArguments.end() && fields->second.contains(field) ? fields->second.at(field) : 0;
}

/// Only a plot's first text is filled in. A deadly plot's is also quoted, unfilled, as the cause of death.
int ArgumentsOf(const PlotDefine& plot, const std::string& text) {
  constexpr int kPlotArguments = 4;
  // Compares addresses, not contents, so `text` must be a reference into the plot's own list. A
  // copy would count as not being the first text, and an equal text later in the list correctly
  // gets 0.
  return &text == plot.content.data() && plot.typeEvent != TypeEvent::Dead ? kPlotArguments : 0;
}

}  // namespace

void TableRules::CheckTexts() {
  ForEachNamedField(config_, [&]<class Row>(std::string_view table, std::vector<Row>& rows) {
    for (Row& row : rows) {
      ForEachNamedField(row, [&]<class Field>(std::string_view name, const Field& field) {
        if constexpr (std::is_same_v<Field, std::string>) {
          CheckPlaceholders(field, ArgumentsOf(table, name), name);
          // Applies to single strings only; the entries of string lists may be empty.
          if (name == "Name" || table == "Vertical") Require(!field.empty(), field, "{} needs a text", name);
        } else if constexpr (std::is_same_v<Field, std::vector<std::string>>) {
          for (const std::string& text : field) {
            if constexpr (std::is_same_v<Row, PlotDefine>) {
              CheckPlaceholders(text, ArgumentsOf(row, text), name);
            } else {
              CheckPlaceholders(text, 0, name);
            }
          }
        }
      });
    }
  });
}

void TableRules::CheckPlaceholders(const std::string& text, int given, std::string_view name) {
  // A well-formed mark is three characters long, so the search resumes right after it: in "a{0}b"
  // the mark is at 1 and the next search starts at 4.
  for (std::size_t at = text.find_first_of("{}"); at != std::string::npos; at = text.find_first_of("{}", at + 3)) {
    const std::string mark = text.substr(at, 3);
    // Near the end of the text substr returns fewer than three characters, so the size is tested
    // before the characters are indexed.
    const bool well_formed = mark.size() == 3 && mark[0] == '{' && mark[1] >= '0' && mark[1] <= '9' && mark[2] == '}';
    // Stops at the first malformed brace, since stepping three characters on would no longer land
    // on a boundary between marks.
    if (!Require(well_formed, text, "{} has a brace that is no placeholder", name)) return;
    // Marks count from zero: with 2 given, {0} and {1} pass and {2} is reported. The scan goes on,
    // so one text can yield several reports.
    Require(mark[1] - '0' < given, text, "{} is never given {}", name, mark);
  }
}

}  // namespace yx
