/*
 * Filters disciples by spirit root and realm and labels the tabs for both. Two Matches overloads
 * hold the tests, and the filter and the counts both use them, so a tab's number agrees with the
 * list it opens. Tab 0 means everyone.
 */
#include "engine/core/format.h"
#include "engine/widgets/text.h"
#include "game/model/sect/friar.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

using RootTab = StaticHelper::TabCleverRootType;
using PeriodTab = StaticHelper::TabPeriodType;
using Captions = std::array<std::string_view, 6>;

// Indexed by the tab's enum value, so the order must follow the enum; the same holds for the realm
// captions.
constexpr Captions kRootCaptions = {"全部", "单灵根", "双灵根", "三灵根", "四灵根", "杂灵根"};
constexpr Captions kPeriodCaptions = {"全部", "练气", "筑基", "金丹", "元婴", "化神"};

template <class Tab>
std::string_view CaptionOf(const Captions& captions, Tab tab) {
  const auto position = static_cast<size_t>(tab);
  // A value out of range shows the caption for "all"; a negative one turns into a huge size_t and
  // ends there too.
  return captions[position < captions.size() ? position : 0];
}

/// The tab after "all" shows the first class, and so on.
bool Matches(const Friar& friar, RootTab tab) {
  if (tab == RootTab::TabAll) return true;
  const CleverRootDefine* root = Tables().GetCleverRootByID(friar.idCleverRoot);
  // A disciple whose root is not in the table appears only under "all".
  return root && static_cast<int>(root->TypeClever) + 1 == static_cast<int>(tab);
}

bool Matches(const Friar& friar, PeriodTab tab) {
  if (tab == PeriodTab::TabAll) return true;
  const PeriodDefine* realm = friar.GetPeriodDefine();
  return realm && static_cast<int>(realm->typePeriod) + 1 == static_cast<int>(tab);
}

template <class Tab>
void ShowCounts(const FriarList& friars, const StaticHelper::TabLabels& labels, const Captions& captions) {
  // Captions are read with the label's index, so there may be no more labels than captions.
  for (size_t tab = 0; tab < labels.size(); ++tab) {
    int count = 0;
    for (const FriarPtr& friar : friars) count += Matches(*friar, static_cast<Tab>(tab));
    labels[tab]->SetText(Format("{0}:{1}人", captions[tab], count));
  }
}

}  // namespace

FriarList StaticHelper::GetTwoConditonListFriar(RootTab rootTab, PeriodTab periodTab, const FriarList& listOrigin) {
  FriarList passed;
  for (const FriarPtr& friar : listOrigin) {
    if (Matches(*friar, rootTab) && Matches(*friar, periodTab)) passed.push_back(friar);
  }
  return passed;
}

void StaticHelper::SetDefaultTabLabel(RootTab rootTab, PeriodTab periodTab, Text* rootLabel, Text* periodLabel) {
  rootLabel->SetText(Format("灵根:{0}", CaptionOf(kRootCaptions, rootTab)));
  periodLabel->SetText(Format("境界:{0}", CaptionOf(kPeriodCaptions, periodTab)));
}

void StaticHelper::SetTabCleverText(const FriarList& listAll, const TabLabels& labels, PeriodTab currTabPeriodType) {
  // Filters by the chosen realm first, so the counts describe that realm alone: if 12 of 30
  // disciples are in it, the "all" root tab shows 12.
  ShowCounts<RootTab>(GetTwoConditonListFriar(RootTab::TabAll, currTabPeriodType, listAll), labels, kRootCaptions);
}

void StaticHelper::SetTabPeriodText(const FriarList& listAll, const TabLabels& labels, RootTab rootTab) {
  // The mirror case: the chosen root stays fixed while the realms are counted.
  ShowCounts<PeriodTab>(GetTwoConditonListFriar(rootTab, PeriodTab::TabAll, listAll), labels, kPeriodCaptions);
}

}  // namespace yx
