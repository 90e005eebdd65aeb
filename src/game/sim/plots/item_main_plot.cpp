#include "game/sim/plots/item_main_plot.h"

#include "engine/widgets/widgets.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_press_long.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/plots/plot_forms.h"

namespace yx {

void ItemMainPlot::Bind(TemplateBinder& binder) {
  BIND_FIELDS(binder, buttonItem, textContent, textAttr, goRootAttr, goRootSelect, buttonSelector1, buttonSelector2,
              buttonSelector3, textSelector1, textSelector2, textSelector3, image1, image2);
}

void ItemMainPlot::Awake() {
  buttonItem->GetNode()->tag = UIMainPressLong::kPressAreaTag;
  buttonItem->onClick.SetListener([this] { uiMainView->DoBGMaskClick(); });
}

void ItemMainPlot::ShowUI(const PlotDefine& plotDefine, UIMainView& mainView) {
  uiMainView = &mainView;
  textContent->SetText(PlotText(plotDefine));
  const std::string effects = plotDefine.content.size() > 1 ? plotDefine.content[1] : "";
  textAttr->SetText(effects);
  goRootAttr->SetActive(!effects.empty());
  goRootSelect->SetActive(IsQuestion(plotDefine));
  DisabelGuanGaoImage();
  if (IsQuestion(plotDefine)) ShowAnswers(plotDefine);
}

std::array<Button*, 3> ItemMainPlot::Buttons() const { return {buttonSelector1, buttonSelector2, buttonSelector3}; }

void ItemMainPlot::ShowAnswers(const PlotDefine& plot) {
  const std::array<Text*, 3> labels{textSelector1, textSelector2, textSelector3};
  const std::array<int, 3> options = ArrangeOptions(plot);
  const int count = AnswerCount(plot);
  buttonSelector3->SetActive(count == 3);
  for (int i = 0; i < count; ++i) {
    labels[i]->SetText(plot.listSelect[options[i]]);
    Buttons()[i]->SetInteractable(true);
    Buttons()[i]->onClick.SetListener([this, plot, option = options[i]] { Answer(plot, option); });
  }
}

std::array<int, 3> ItemMainPlot::ArrangeOptions(const PlotDefine& plot) {
  if (plot.typeEvent != TypeEvent::GuaJiAD) return {0, 1, 2};
  const int chance = Tuning().guaJiADProbability;
  const bool isAdSecond = StaticHelper::GetWeightRandomValue({chance, 100 - chance}) == 0;
  (isAdSecond ? image2 : image1)->SetActive(true);
  return isAdSecond ? std::array{0, 1, 2} : std::array{1, 0, 2};
}

void ItemMainPlot::Answer(const PlotDefine& plot, int option) {
  switch (plot.typeEvent) {
    case TypeEvent::MasterSelect:
      return uiMainView->ContinueMasterSelectPlot(option + 1, this);
    case TypeEvent::AssignTask:
      return uiMainView->NewContinueAssignTaskPlot(option + 1, this);
    case TypeEvent::MasterBreakSelect:
      return uiMainView->ContinueMasterBreakSelectPlot(option + 1, this);
    case TypeEvent::MemberMeeting:
      uiMainView->ContinueMettingsPlot(option + 1);
      break;
    case TypeEvent::GuaJiAD:
      uiMainView->ContinueGuaJiAdPlot(option);
      DisabelGuanGaoImage();
      break;
    default:
      uiMainView->ContinueSelectPlot(plot.listEvent[option]);
  }
  DisableSelectInterable();
}

void ItemMainPlot::DisableSelectInterable() {
  for (Button* button : Buttons()) button->SetInteractable(false);
}

void ItemMainPlot::DisabelGuanGaoImage() {
  image1->SetActive(false);
  image2->SetActive(false);
}

}  // namespace yx
