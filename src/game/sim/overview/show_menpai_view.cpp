/*
 * Fills the sect's overview screen with sentences built from the sect's current figures and wires
 * its buttons. OnShow sets the listeners and then draws through OpenUI; OnFocus calls OpenUI
 * alone, so coming back redraws the figures without wiring again. The top bar arrives separately,
 * from a coroutine started in OnCreate, so code that refreshes it first tests that it is there.
 * The view keeps no copy of the two automation switches: a click flips the flag in the sect, saves
 * it and redraws the marks.
 */
#include "game/sim/overview/show_menpai_view.h"

#include <algorithm>
#include <map>

#include "engine/core/format.h"
#include "game/activities/tasks/assign_task_master_room_view.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/main_screen/men_pai_top_info.h"

namespace yx {
namespace {

constexpr std::string_view kFigureColor = "#3FC4FDFF";

template <class T>
std::string Highlighted(const T& figure) {
  return Format("<color={0}>{1}</color>", kFigureColor, figure);
}

std::string Shortened(int64_t figure) { return Highlighted(StaticHelper::ToShowNumber(figure)); }

// Friars without a realm row count in the total but in no realm, so the four realm figures may add
// up to less than the total. Reading the map with [] gives 0 for a realm that nobody has reached.
std::string GetFriarInfo(MenPai& sect, int64_t wuliTotalCount) {
  std::map<TypePeriod, int> counts;
  for (const FriarPtr& friar : sect.listFriar) {
    if (const PeriodDefine* realm = friar->GetPeriodDefine()) ++counts[realm->typePeriod];
  }
  return Format("门派威望为{0}，门派共有修士{1}人，凡人{2}，", Highlighted(sect.prestige),
                Highlighted(sect.listFriar.size()), Shortened(sect.GetTotalPeopleCount())) +
         Format("化神修士{0}人，元婴修士{1}人，金丹修士{2}人，筑基修士{3}人。",
                Highlighted(counts[TypePeriod::Huashen]), Highlighted(counts[TypePeriod::Yuanying]),
                Highlighted(counts[TypePeriod::JinDan]), Highlighted(counts[TypePeriod::Zhuji])) +
         Format("宗门武力总值{0}。", Shortened(wuliTotalCount));
}

std::string GetJingjiInfo(MenPai& sect) {
  return Format("宗门共有灵石{0}枚，当月收入{1}枚。", Shortened(sect.GetStone()),
                Shortened(sect.GetMonthStoneIncome()));
}

// GetLingMaiInfo is handed the list while it is empty and MakeLingmaiInfo reads it afterwards, so
// the two calls must stay separate and in this order.
std::string MakeLingmaiInfo() {
  std::vector<int> lingMaiList;
  const std::map<int, int> lingMaiDict = StaticHelper::GetLingMaiInfo(lingMaiList);
  return StaticHelper::MakeLingmaiInfo(lingMaiDict, lingMaiList, true, kFigureColor);
}

void OpenTask(TypeTask task) { UIManager::ShowView<UIAssignTaskMasterRoomView>({.task = task}); }

// The first bound is exclusive and the last inclusive: with 3 and 9 the expedition is out in
// months 4 to 9. While the year is below AddByMonthYear the answer is no in any month.
bool IsExpeditionOut() {
  const int month = Sect().GetCurrMonth();
  return Sect().GetCurrYearAfter20() >= StaticHelper::AddByMonthYear && month > Tuning().monthExpeditionOut &&
         month <= Tuning().monthSettlement;
}

}  // namespace

// The rows rise by last place and the first that reaches the given place wins: place 4 passes 1
// and 3 and stops at 8. Places from 21 on get the title after the loop. A new row must keep the
// order.
const char* UIShowMenpaiView::RankTitle(int place) {
  constexpr std::pair<int, const char*> kLastPlaces[] = {
      {1, "仙门至尊"}, {3, "三大世家"}, {8, "八大宗族"}, {15, "名门望族"}, {20, "举足轻重"}};
  for (const auto& [lastPlace, title] : kLastPlaces) {
    if (place <= lastPlace) return title;
  }
  return "不足挂齿";
}

void UIShowMenpaiView::RefreshTopBar() {
  const auto overview = UIManager::GetSingletonView<UIShowMenpaiView>();
  if (overview && overview->Ui().uiMenPaiTopInfoComponent) overview->Ui().uiMenPaiTopInfoComponent->RefreshUIInfo();
}

void UIShowMenpaiView::OnShow() {
  PastAwake();
  OpenUI();
}

void UIShowMenpaiView::PastAwake() {
  UIShowMenpaiController& ui = Ui();
  ui.btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  ui.buttonBusiness->onClick.SetListener([] { OpenTask(TypeTask::TaskBusiness); });
  ui.buttonPractice->onClick.SetListener([] { OpenTask(TypeTask::TaskPractice); });
  ui.buttonMakePill->onClick.SetListener([] { OpenTask(TypeTask::TaskMakePill); });
  ui.buttonExplore->onClick.SetListener({this, &UIShowMenpaiView::OnButtonExploreClick});
  ui.buttonMemberMeetingAuto->onClick.SetListener({this, &UIShowMenpaiView::OnButtonMemberMeetingAutoClick});
  ui.buttonTaskAuto->onClick.SetListener({this, &UIShowMenpaiView::OnButtonTaskAutoClick});
  ui.businessMatterBtn->onClick.SetListener([] { UIManager::ShowView("UIBusinessMatterView"); });
  ui.btnAchieve->onClick.SetListener([] { UIManager::ShowView("UIAchievementView"); });
  ui.btnTailMan->onClick.SetListener([] { UIManager::ShowView("UITalismanView"); });
  ui.btnLayoff->onClick.SetListener({this, &UIShowMenpaiView::OnClickLayOffBtn});
}

void UIShowMenpaiView::OpenUI() {
  UIShowMenpaiController& ui = Ui();
  MenPai& sect = Sect();
  // Computed once and handed to both the text and the rank, so the two agree within one redraw.
  const int64_t wuliTotalCount = sect.CalcMenPaiFightValue(false);
  ui.txtNameGuild->SetText(sect.NameGuild);
  ui.txtTime->SetText(UIMainView::DateText());
  ui.diziInfo->SetText(GetFriarInfo(sect, wuliTotalCount));
  SetRank(wuliTotalCount);
  ui.jingjiInfo->SetText(GetJingjiInfo(sect));
  ui.xianmengInfo->SetText(Format("宗门有仙门{0}座，{1}", Highlighted(sect.listXianMen.size()), MakeLingmaiInfo()));
  if (ui.uiMenPaiTopInfoComponent) ui.uiMenPaiTopInfoComponent->RefreshUIInfo();
  ShowSwitches();
}

// Only a strictly stronger rival pushes the sect down, so a tie goes to the player. Against rivals
// of 900, 500 and 500, a sect of 500 has one above it and takes place 2, within the row that ends
// at 3.
void UIShowMenpaiView::SetRank(int64_t wuliTotalCount) {
  const auto stronger = std::ranges::count_if(UserDataManager::Instance().listMeiPaiMap, [=](const MenPaiPtr& rival) {
    return rival->totalfightValue > wuliTotalCount;
  });
  Ui().rank->SetText(Format("宗门在当前仙界排名：{0}", RankTitle(1 + static_cast<int>(stronger))));
}

void UIShowMenpaiView::ShowSwitches() {
  Ui().goSelectMemberMeetingAuto->SetActive(Sect().isAutoMemberMeetingSelected);
  Ui().goSelectTaskAuto->SetActive(Sect().isAutoAssignTaskSelected);
}

Task<> UIShowMenpaiView::BindTopMenPai() {
  const Ref<UIMenPaiTopInfoComponent> bar = co_await UIHelper::CreateUIMenPaiInfo(Ui().GetNode());
  Ui().uiMenPaiTopInfoComponent = bar;
  // OpenUI may have run before the bar existed, in which case the bar gets its first figures here.
  if (bar) bar->RefreshUIInfo();
}

void UIShowMenpaiView::OnButtonExploreClick() {
  if (IsExpeditionOut()) return UIHelper::ShowToast(Tuning().toastNotExplore);
  if (UIManager::GetSingletonView("UIAssignTaskView")) return UIHelper::ShowToast("主界面安排任务期间不能选定探险队");
  OpenTask(TypeTask::TaskExplore);
}

void UIShowMenpaiView::OnButtonMemberMeetingAutoClick() {
  // The flag flips before the save, so the new state is what gets saved, and ShowSwitches then
  // reads it back.
  Sect().isAutoMemberMeetingSelected = !Sect().isAutoMemberMeetingSelected;
  UserDataManager::Instance().SaveAutomationSwitches();
  ShowSwitches();
}

void UIShowMenpaiView::OnButtonTaskAutoClick() {
  Sect().isAutoAssignTaskSelected = !Sect().isAutoAssignTaskSelected;
  UserDataManager::Instance().SaveAutomationSwitches();
  ShowSwitches();
}

// The flag is tested before the list is fetched, and the list found non-empty here is the very one
// that the disciple view receives.
void UIShowMenpaiView::OnClickLayOffBtn() {
  if (StaticHelper::IsGenerateFriaring) return UIHelper::ShowToast("升仙大会准备中不能操作");
  const FriarList& disciples = Sect().GetAllFriarNotHaveMaster();
  if (disciples.empty()) return UIHelper::ShowToast("暂无弟子可以遣散");
  UIDiscipleView::Open(ShowDiscipleType::LayOff, disciples);
}

}  // namespace yx
