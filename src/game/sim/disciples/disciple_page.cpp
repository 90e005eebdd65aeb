/*
 * Sorts a list of disciples into six tabs by realm, spirit root or task, and reports which tab is
 * chosen. InitPanel stores the list and fills the tabs, and it must run before the list or the
 * header is asked for. A click is turned from the tab's tag into an index, stored, and passed to
 * onTabChosen, whose owner then reads the result back.
 */
#include "game/sim/disciples/disciple_page.h"

#include <algorithm>

#include "engine/core/format.h"
#include "framework/services/audio/audio_manager.h"
#include "game/model/sect/friar.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

using PerTab = std::array<std::string_view, DisciplePage::kTabCount>;

// Texts of one kind of page. The same index means the same tab in both arrays, and the signs must
// differ within a page because FindIdxByTag takes the first match.
struct PageKind {
  std::string_view prefix;
  PerTab sPreNames;
  PerTab sTabSigns;
};

constexpr PageKind kPeriodPage{"境界:",
                               {"全部", "练气", "筑基", "金丹", "元婴", "化神"},
                               {"All", "TabLianqi", "TabZhuji", "TabJindan", "TabYuanying", "TabHuashen"}};
constexpr PageKind kRootPage{"灵根:",
                             {"全部", "单灵根", "双灵根", "三灵根", "四灵根", "五灵根"},
                             {"All", "One", "Two", "Three", "Four", "Five"}};
constexpr PageKind kTaskPage{"任务:",
                             {"全部", "经商", "探险", "闲置", "修炼", "炼丹"},
                             {"All", "TaskBusiness", "TaskExplore", "Idle", "TaskPractice", "TaskMakePill"}};
/// Of the tabs after the first.
constexpr std::array kTabTasks = {TypeTask::TaskBusiness, TypeTask::TaskExplore, TypeTask::Idle, TypeTask::TaskPractice,
                                  TypeTask::TaskMakePill};

const PageKind& KindOf(DisciplePageType type) {
  if (type == DisciplePageType::Task) return kTaskPage;
  return type == DisciplePageType::Root ? kRootPage : kPeriodPage;
}

}  // namespace

FriarList DisciplePage::Narrow(const FriarList& friars, DisciplePageType type, int tab) {
  using RootTab = StaticHelper::TabCleverRootType;
  using PeriodTab = StaticHelper::TabPeriodType;
  // Tab 0 holds everybody on each kind of page. Returning here also keeps tab - 1 from going below
  // zero further down.
  if (tab == 0) return friars;
  if (type == DisciplePageType::Period) {
    // The tab number is cast straight to the filter's enum, so the tabs must stand in that enum's
    // order. TabAll leaves the other condition open.
    return StaticHelper::GetTwoConditonListFriar(RootTab::TabAll, static_cast<PeriodTab>(tab), friars);
  }
  if (type == DisciplePageType::Root) {
    return StaticHelper::GetTwoConditonListFriar(static_cast<RootTab>(tab), PeriodTab::TabAll, friars);
  }
  FriarList working = friars;
  // kTabTasks starts at the second tab: tab 2, 探险, takes entry 1, TaskExplore. Reordering
  // kTaskPage means reordering both.
  std::erase_if(working, [task = kTabTasks.at(tab - 1)](const FriarPtr& friar) { return friar->taskType != task; });
  return working;
}

void DisciplePage::InitPanel(FriarList kFriarList, DisciplePageType type, int tab) {
  listFriar = std::move(kFriarList);
  kDisciplePageType = type;
  curTab_ = tab;
  const PageKind& kind = KindOf(type);
  // One by one, since the tabs of a hidden page are in no group.
  sTabs.at(tab)->SetIsOn(true);
  for (int i = 0; i < std::ssize(sTabs); ++i) {
    // Counts cover the list passed in, not the whole sect. If 3 of 10 pass tab 2 of the realm
    // page, it reads 筑基：3人 while tab 0 reads 全部：10人.
    txtList[i]->SetText(Format("{0}：{1}人", kind.sPreNames[i], Narrow(listFriar, type, i).size()));
    sTabs[i]->m_Tag = kind.sTabSigns[i];
    sTabs[i]->SetIsOn(i == tab);
    sTabs[i]->AddTabClickEvent({this, &DisciplePage::OnTabClick});
  }
}

FriarList DisciplePage::CurSelectList(SortFriarType order) const {
  // Narrow returns a new list, so sorting leaves listFriar in the order it came in.
  FriarList friars = Narrow(listFriar, kDisciplePageType, curTab_);
  FriarHelper::SortFriarList(friars, order);
  return friars;
}

std::string DisciplePage::Header() const {
  const PageKind& kind = KindOf(kDisciplePageType);
  return Format("{0}{1}", kind.prefix, kind.sPreNames[curTab_]);
}

int DisciplePage::FindIdxByTag(std::string_view tag) const {
  const PerTab& tags = KindOf(kDisciplePageType).sTabSigns;
  const auto found = std::ranges::find(tags, tag);
  return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

void DisciplePage::OnTabClick(Tab* tab, const PointerData& /*pointer*/) {
  const int index = FindIdxByTag(tab->m_Tag);
  if (index < 0 || index == curTab_) return;
  AudioManager::PlayEffect("buttonClick");
  // Must be stored before the callback, since the listener may call Header and CurSelectList,
  // which both read it.
  curTab_ = index;
  onTabChosen(kDisciplePageType, index);
}

}  // namespace yx
