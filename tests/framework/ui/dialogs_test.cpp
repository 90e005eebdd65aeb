/*
 * Drives the shared dialogs, the tap blocker, the waiting marks and the toasts through taps and
 * waits, as a player would meet them. Answer makes callbacks that append to answers, so a test can
 * tell which callbacks ran, in what order and how often. Views open and close over several frames,
 * so Shown settles the UI before it hands out a dialog's controls.
 */
#include <gmock/gmock.h>

#include "engine/render/software_renderer.h"
#include "framework/ui/dialogs/block_view.h"
#include "framework/ui/dialogs/wait_views.h"
#include "framework/ui/ui_manager_extension.h"
#include "support/ui_test.h"

namespace yx {
namespace {

using testing::ElementsAre;

// Near a corner of the screen, where a tap meets what lies around a dialog and not the dialog
// itself.
constexpr Vector2 kBesideTheDialog{20, 20};

class Dialogs : public UITest {
 protected:
  template <class T>
  auto& Shown() {
    // Opening is not immediate, so the view is looked up only after settling. It must be open by
    // then, as the result is used unchecked.
    Settle();
    return UIManager::GetSingletonView<T>()->Ui();
  }
  Action<> Answer(std::string answer) {
    // The answer is copied into the callback, which may run long after Answer has returned.
    return [this, answer] { answers.push_back(answer); };
  }
  static std::vector<Text*> ToastTexts() {
    // At least one toast must have been shown before, since the node found is used unchecked.
    return UIManager::Instance().SafeAreaRT->Find("UIToast")->GetComponentsInChildren<Text>();
  }

  std::vector<std::string> answers;
};

TEST_F(Dialogs, ThePopUpRunsOnlyItsOwnActionOnce) {
  ShowPop("一", "甲", Answer("first"));
  Shown<UIComomPopView>();
  Tap(kBesideTheDialog);
  // The second tap comes while the dialog is on its way out and must not run the action again.
  Tap(kBesideTheDialog);
  Settle();
  // This pop-up has no action of its own, so confirming it must not run the one left from the
  // first.
  ShowPop("二", "乙");
  EXPECT_EQ(Shown<UIComomPopView>().textContent->GetText(), "乙");
  Tap(Shown<UIComomPopView>().buttonConfirm);
  Settle();
  EXPECT_THAT(answers, ElementsAre("first"));
  EXPECT_FALSE(UIManager::GetTopView());
}

TEST_F(Dialogs, PopUpsAskedForTogetherAreShownInTurn) {
  ShowPop("一", "甲", Answer("first"));
  ShowPop("二", "乙", Answer("second"));
  Shown<UIComomPopView>();
  // The third is asked for while the first is open, the second before anything was shown. Both
  // must wait their turn.
  ShowPop("三", "丙", Answer("third"));
  for (const char* text : {"甲", "乙", "丙"}) {
    Settle();
    EXPECT_EQ(Shown<UIComomPopView>().textContent->GetText(), text);
    Tap(Shown<UIComomPopView>().buttonConfirm);
  }
  Settle();
  EXPECT_THAT(answers, ElementsAre("first", "second", "third"));
  EXPECT_FALSE(UIManager::GetTopView());
}

TEST_F(Dialogs, AnAnswerMayAskTheNextQuestion) {
  // The second question is asked from inside the first one's answer, when the same kind of dialog
  // is just closing.
  ShowSelect("一", "", [this] { ShowSelect("二", "", Answer("second")); });
  Tap(Shown<UIComomSelectView>().buttonConfirm);
  EXPECT_EQ(Shown<UIComomSelectView>().textTitle->GetText(), "二");
  Tap(Shown<UIComomSelectView>().buttonConfirm);
  EXPECT_THAT(answers, ElementsAre("second"));
}

TEST_F(Dialogs, EveryOtherWayOutOfTheSelectDialogCancels) {
  const auto ask = [this](std::string label) -> auto& {
    // Lets the dialog answered before finish closing, so that the next one is not mistaken for it.
    Settle();
    ShowSelect("问", "文", Answer("ok"), Answer("cancel"), label, label);
    return Shown<UIComomSelectView>();
  };
  // Copied as a string, because later questions change the label. An empty label means the usual
  // one, and it must return after a question that set its own.
  const std::string usualLabel = ask("").textBtnSure->GetText();
  Tap(kBesideTheDialog);
  EXPECT_EQ(ask("好").textBtnSure->GetText(), "好");
  Tap(Shown<UIComomSelectView>().buttonCancel);
  EXPECT_EQ(ask("").textBtnSure->GetText(), usualLabel);
  Tap(Shown<UIComomSelectView>().buttonClose);
  Tap(ask("").buttonConfirm);
  EXPECT_THAT(answers, ElementsAre("cancel", "cancel", "cancel", "ok"));
}

TEST_F(Dialogs, AlertsStackAndAnswerOnce) {
  const Ref lower = Await(UIManager::OpenView<UIAlertView>({.title = " ", .onlyOneButton = true}));
  const Ref upper = Await(UIManager::OpenView<UIAlertView>({.title = "题", .btnConfirmCallback = Answer("yes")}));
  // A title of blanks counts as none and is hidden.
  EXPECT_FALSE(lower->Ui().txtTitle->IsRunning());
  EXPECT_FALSE(lower->Ui().btnCancel->IsActive());
  // The mask takes no answer unless maskInteractable is set, so the upper alert stays.
  Tap(kBesideTheDialog);
  ASSERT_TRUE(upper->TakesTaps());
  Tap(upper->Ui().btnConfirm);
  // A second tap on the closing alert must add no second answer, nor reach the lower one.
  Tap(upper->Ui().btnConfirm);
  Settle();
  EXPECT_THAT(answers, ElementsAre("yes"));
  EXPECT_EQ(UIManager::GetTopView(), lower);

  UIManagerExtension::CloseAlert();
  Await(UIManagerExtension::ShowAlert({.btnCancelCallback = Answer("no"), .maskInteractable = true}));
  Tap(kBesideTheDialog);
  Settle();
  EXPECT_FALSE(UIManager::GetTopView());
  // Leaving by the mask closes the alert without calling its cancel callback, so the count stays
  // at one.
  EXPECT_EQ(answers.size(), 1);
}

TEST_F(Dialogs, AMissingParameterFailsTheOpening) {
  // The failure surfaces where the opening is awaited.
  EXPECT_THAT([this] { Await(UIManager::OpenView<UIMessageView>()); },
              testing::ThrowsMessage<std::runtime_error>("UIMessageViewParam not found"));
}

TEST_F(Dialogs, TheBlockerSwallowsTapsAndGivesUpOnlyWhenAllowed) {
  ShowPop("题", "文", Answer("tapped"));
  // The second round shows that the blocker counts its time afresh at each showing: still there
  // after 4 seconds, gone by 5.5.
  for (int showing = 0; showing < 2; ++showing) {
    UIManager::ShowView<UIBlockView>();
    // The button lies under the blocker, so the tap must not reach it.
    Tap(Shown<UIComomPopView>().buttonConfirm);
    Wait(4);
    EXPECT_TRUE(UIManager::GetSingletonView<UIBlockView>());
    Wait(1.5);
    EXPECT_FALSE(UIManager::GetSingletonView<UIBlockView>());
  }
  EXPECT_TRUE(answers.empty());

  // Without leave to hide itself, the blocker outlasts the 5.5 seconds that were enough above.
  UIBlockViewController::canAutoHide = false;
  UIManager::ShowView<UIBlockView>();
  Wait(10);
  EXPECT_TRUE(UIManager::GetSingletonView<UIBlockView>());
}

TEST_F(Dialogs, TheBusyMarksKeepRealTime) {
  Time::SetScale(0);
  Await(UIManagerExtension::ShowWait(0));
  Wait(10);
  // The limit of 2 counts from this call, not from the earlier one without a limit: the mark is
  // there at 1.5 and gone by 2.5. No mark of the first call remains.
  Await(UIManagerExtension::ShowWait(2));
  Wait(1.5);
  EXPECT_TRUE(UIManager::GetTopView());
  Wait(1);
  EXPECT_FALSE(UIManager::GetTopView());

  const Ref game = Await(UIManager::OpenView<UIWaitView>());
  // The mask stays hidden at first and appears only if the wait lasts.
  EXPECT_FALSE(game->Ui().goMask->IsActive());
  Wait(0.6);
  EXPECT_TRUE(game->Ui().goMask->IsActive());
}

TEST_F(Dialogs, ToastsRiseAboveEachOtherAndAreReused) {
  Time::SetScale(0);
  UIManager::ShowToast("一");
  UIManager::ShowToast("二");
  Wait(1);
  ASSERT_EQ(ToastTexts().size(), 2);
  const auto canvasOf = [](int index) { return ToastTexts()[index]->GetNode()->GetComponentInParent<Canvas>(); };
  EXPECT_GT(canvasOf(1)->sortingOrder, canvasOf(0)->sortingOrder);
  EXPECT_FLOAT_EQ(canvasOf(0)->GetNode()->LocalPosition().y, 90);
  // Toasts let taps through to whatever lies beneath.
  EXPECT_EQ(CanvasElement::HitTest(CenterOf(ToastTexts()[0]->GetNode())).graphic, nullptr);

  Wait(1.5);
  UIManager::ShowToast({.content = "三", .bgShow = false});
  Wait(1);
  // A third toast leaves the count at two, and it comes last, where the newest belongs.
  ASSERT_EQ(ToastTexts().size(), 2);
  EXPECT_EQ(ToastTexts()[1]->GetText(), "三");
  EXPECT_TRUE(ToastTexts()[1]->IsRunning());
  EXPECT_FALSE(canvasOf(1)->GetNode()->GetComponentInChildren<Image>(true)->IsRunning());
}

// A toast stands over whatever screen is open, however busy: black and white stripes behind it barely show through
// its panel, beside its words.
TEST_F(Dialogs, AToastHidesTheScreenBehindIt) {
  std::string stripes;
  // 54 rows of 20 make stripes 1080 high, half the screen, centred behind the toast.
  for (int i = 0; i < 54; ++i)
    stripes += fmt::format("<row height=\"20\" background=\"{}\"/>", i % 2 ? "white" : "black");
  Build("<column fill=\"true\" spacing=\"0\" valign=\"middle\">" + stripes + "</column>");
  UIManager::ShowToast("通天币增加：50");
  Wait(1);
  DrawList list;
  engine->BuildDrawList(list);
  const Bitmap picture = SoftwareRenderer().Render(list, 1080, 2160);
  const Rect box = Screen::BoundsOf(ToastTexts().at(0)->GetNode()->Parent());
  const auto luminance = [](Color32 c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
  // Each starts at the opposite end of the range, so the first sample sets both.
  double darkest = 255, lightest = 0;
  // The samples run down one column, 36 in from the panel's left edge and clear of the words,
  // skipping 20 at the top and bottom.
  const int x = static_cast<int>(box.x + 36);
  for (int y = static_cast<int>(box.y + 20); y < box.y + box.height - 20; ++y) {
    // Screen y counts up from the bottom and bitmap rows count down from the top, so y = 0 is row
    // 2159.
    const double seen = luminance(picture.At(x, 2159 - y));
    darkest = std::min(darkest, seen);
    lightest = std::max(lightest, seen);
  }
  // The bare stripes differ by 255, so about a tenth of that may show through.
  EXPECT_LT(lightest - darkest, 25) << "from " << darkest << " to " << lightest;
}

}  // namespace
}  // namespace yx
