/*
 * Draws one row of the plot log and passes the player's answer on to the main view. ShowUI sets
 * every part of the row anew, since the row may have shown another plot before, and hands a
 * question to ShowAnswers, which ties each button to an option. A click records the button in
 * taken_ and goes to Answer, which picks the main view's method by event type. The click handlers
 * use the main view that ShowUI stored.
 */
#include "game/sim/plots/item_main_plot.h"

#include "engine/widgets/widgets.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_press_long.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/plots/plot_forms.h"

namespace yx {
namespace {

constexpr Color kOpenLabel = Color::Rgb(0xfaf5e6);    ///< Card, on the jade button.
constexpr Color kClosedLabel = Color::Rgb(0x5e574c);  ///< Muted ink, 6.5 to 1 on the log's card.

}  // namespace

void ItemMainPlot::Bind(TemplateBinder& binder) {
  BIND_FIELDS(binder, buttonItem, textContent, textAttr, goRootAttr, goRootSelect, buttonSelector1, buttonSelector2,
              buttonSelector3, textSelector1, textSelector2, textSelector3, image1, image2, taken1, taken2, taken3);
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
  // Must come before ShowAnswers, which may switch one of these marks on for an ad offer; the
  // other way round the mark would be lost.
  DisabelGuanGaoImage();
  if (IsQuestion(plotDefine)) ShowAnswers(plotDefine);
}

std::array<Button*, 3> ItemMainPlot::Buttons() const { return {buttonSelector1, buttonSelector2, buttonSelector3}; }

void ItemMainPlot::ShowAnswers(const PlotDefine& plot) {
  const std::array<Text*, 3> labels{textSelector1, textSelector2, textSelector3};
  const std::array<int, 3> options = ArrangeOptions(plot);
  const int count = AnswerCount(plot);
  buttonSelector3->SetActive(count == 3);
  taken_ = -1;
  for (int i = 0; i < count; ++i) {
    labels[i]->SetText(plot.listSelect[options[i]]);
    Buttons()[i]->SetInteractable(true);
    // The plot is captured by value, so a later click does not depend on the caller's object. The
    // button's place i and its option are kept apart because they differ when the options are
    // swapped.
    Buttons()[i]->onClick.SetListener([this, plot, i, option = options[i]] {
      taken_ = i;
      Answer(plot, option);
    });
  }
  ShowAnswerLooks(true);
}

// When taken_ is 1 and the row is closed, the second button keeps its plate, light label and mark,
// while the others lose the plate and turn muted. At -1 no button counts as taken.
void ItemMainPlot::ShowAnswerLooks(bool isOpen) {
  const std::array<Text*, 3> labels{textSelector1, textSelector2, textSelector3};
  const std::array<Image*, 3> marks{taken1, taken2, taken3};
  for (int i = 0; i < 3; ++i) {
    const bool isTaken = i == taken_;
    // Faded as a disabled button, card on jade reads at less than 2 to 1.
    Buttons()[i]->disabledLook = false;
    if (auto* plate = Buttons()[i]->GetNode()->GetComponent<Image>()) plate->SetEnabled(isOpen || isTaken);
    labels[i]->color = isOpen || isTaken ? kOpenLabel : kClosedLabel;
    marks[i]->SetActive(!isOpen && isTaken);
  }
}

// The index is the button and the value its option. For an ad offer, a chance of 30 gives weights
// 30 and 70: the first outcome keeps the order and lights image2, the second swaps the two and
// lights image1. Either way the mark sits on option 1.
std::array<int, 3> ItemMainPlot::ArrangeOptions(const PlotDefine& plot) {
  if (plot.typeEvent != TypeEvent::GuaJiAD) return {0, 1, 2};
  const int chance = Tuning().guaJiADProbability;
  const bool isAdSecond = StaticHelper::GetWeightRandomValue({chance, 100 - chance}) == 0;
  (isAdSecond ? image2 : image1)->SetActive(true);
  return isAdSecond ? std::array{0, 1, 2} : std::array{1, 0, 2};
}

// The first three cases return early and pass this row along, so the row is not closed here for
// them. Options go out counted from 1, except to ContinueGuaJiAdPlot, which takes them from 0.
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
  ShowAnswerLooks(false);
}

void ItemMainPlot::DisabelGuanGaoImage() {
  image1->SetActive(false);
  image2->SetActive(false);
}

}  // namespace yx
