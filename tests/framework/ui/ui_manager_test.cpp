/*
 * Opens, closes, reopens and breaks views through UIManager, then compares the hooks that ran with
 * the expected order. The probe views write to one global list, and reading it empties it, so an
 * expectation covers what ran since the last reading. Waiting moves a test past closing animations
 * and the delay before a closed view is destroyed, so the lengths of the waits matter. The last
 * test reads an argument list alone, with no view.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/ui/view/view_registry.h"
#include "support/ui_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Hooks : std::vector<std::string> {};

struct Note : UIViewParam {
  std::string text;
};

/// Writes each hook down as its letter and the hook's name. A note of "fail" or "close" makes the show do that.
template <char kLetter>
class Probe : public UIViewOf<UIController, Note> {
 public:
  // 'M' alone opens a new view per request; the other letters come back as the same view when
  // opened again.
  Probe() { SetIsSingleton(kLetter != 'M'); }
  std::string shownNote;

 protected:
  void OnCreate() override { Record("create"); }
  void OnShow() override {
    Record("show");
    // A reused view would otherwise keep the text of its previous showing, so a show without a
    // Note clears it.
    shownNote = Param.As<Note>() ? Args().text : "";
    if (shownNote == "fail") throw std::runtime_error("the show failed");
    if (shownNote == "close") Close();
  }
  void OnFocus() override { Record("focus"); }
  void OnBlur() override { Record("blur"); }
  void OnClose() override {
    UIView::OnClose();
    Record("close");
  }
  void OnDestroy() override { Record("destroy"); }

 private:
  // The braces make a string of two characters, such as "P ". Parentheses would read the letter as
  // a count and give 80 spaces for 'P'.
  static void Record(std::string hook) { Global<Hooks>().push_back(std::string{kLetter, ' '} + hook); }
};

using Plain = Probe<'P'>;
using Animated = Probe<'A'>;
using HighCached = Probe<'H'>;
using Covering = Probe<'C'>;
using Many = Probe<'M'>;
using Broken = Probe<'B'>;

class Views : public UITest {
 protected:
  Views() {
    Assets::AddOverlay(Fixture("ui"));
    RegisterView<Plain>("Plain");
    RegisterView<Animated>("Animated");
    RegisterView<HighCached>("HighCached");
    RegisterView<Covering>("Covering");
    RegisterView<Many>("Many", "Plain");
    // An opening of this one throws, which AFailedOpeningLeavesNothingBehind relies on.
    RegisterView<Broken>("Broken", "NoSuchTemplate");
  }

  template <class T>
  Ref<T> Open(std::string note = {}) {
    return Await(UIManager::OpenView<T>({.text = std::move(note)}));
  }
  static std::vector<std::string> TakeHooks() { return std::exchange(Global<Hooks>(), {}); }
  // Names come from the top view down.
  static std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const UIView* view : UIManager::OpenViews()) names.push_back(view->ClassName());
    return names;
  }
};

TEST_F(Views, HooksRunInOrderAndFocusFollowsTheTop) {
  Open<Plain>();
  const Ref<Animated> second = Open<Animated>();
  // On opening, the newcomer is focused before the old top is blurred; on closing, the blur comes
  // first.
  EXPECT_THAT(TakeHooks(), ElementsAre("P create", "P show", "P focus", "A create", "A show", "A focus", "P blur"));
  EXPECT_TRUE(second->TakesTaps());

  EXPECT_TRUE(UIManager::CloseView<Animated>());
  EXPECT_FALSE(second->TakesTaps());
  // Taps stop at once, but the close hooks wait for the closing animation to end.
  EXPECT_THAT(TakeHooks(), IsEmpty());
  Wait(0.4);
  EXPECT_THAT(TakeHooks(), ElementsAre("A close", "A blur", "P focus"));

  second->Close();
  EXPECT_FALSE(UIManager::CloseView<Animated>());
  Wait(5);
  EXPECT_THAT(TakeHooks(), ElementsAre("A destroy"));
  EXPECT_FALSE(second);
}

TEST_F(Views, AClosedViewIsReusedUntilItsDelayIsOver) {
  const Ref<Plain> first = Open<Plain>("one");
  const Ref<HighCached> cached = Open<HighCached>();
  UIManager::CloseAllView();
  Wait(4);
  EXPECT_EQ(Open<Plain>("two"), first);
  EXPECT_EQ(first->shownNote, "two");
  EXPECT_EQ(first->ViewObject->SiblingIndex(), UIManager::Instance().SafeAreaRT->ChildCount() - 1);
  // Ten seconds after the first close the view still stands, so reopening called off its
  // destruction. The next close starts a new delay, which ends between 4 and 6 seconds.
  Wait(6);
  ASSERT_TRUE(first);
  first->Close();
  Wait(6);
  EXPECT_FALSE(first);
  ASSERT_TRUE(cached);
  // The cached view has outlasted 16 seconds of being closed; the flag destroys it without
  // waiting.
  UIManager::CloseAllView({}, true);
  EXPECT_FALSE(cached);
}

TEST_F(Views, ReopeningDuringTheClosingAnimationCancelsTheClose) {
  const Ref<Animated> view = Open<Animated>();
  view->Close();
  Wait(0.1);
  TakeHooks();
  EXPECT_EQ(Open<Animated>(), view);
  Wait(1);
  // The view had not closed yet, so it kept its focus and just the show is repeated.
  EXPECT_THAT(TakeHooks(), ElementsAre("A show"));
  EXPECT_TRUE(view->TakesTaps());
  EXPECT_EQ(view->ViewObject->Find("panel")->LocalScale(), (Vector2{1, 1}));
}

TEST_F(Views, LayersOutrankAgeAndACoveringViewHidesThoseBelow) {
  Open<HighCached>();
  const Ref<Plain> plain = Open<Plain>();
  Open<Animated>();
  // Lifts the open singleton above Animated, though not above HighCached, the oldest view, whose
  // layer is higher.
  Open<Plain>();
  const Ref<Covering> covering = Open<Covering>();
  EXPECT_THAT(Stack(), ElementsAre("HighCached", "Covering", "Plain", "Animated"));
  EXPECT_FALSE(plain->TakesTaps());
  EXPECT_TRUE(UIManager::GetTopView()->TakesTaps());

  covering->Close();
  EXPECT_FALSE(covering);
  EXPECT_TRUE(plain->TakesTaps());
}

TEST_F(Views, OnlyASingletonOpensOnce) {
  for (int i = 0; i < 2; ++i) {
    UIManager::ShowView<Plain>();
    UIManager::ShowView<Many>();
  }
  Settle();
  EXPECT_THAT(Stack(), ElementsAre("Many", "Many", "Plain"));
  EXPECT_FALSE(UIManager::GetSingletonView<Many>());
  // One call by name closes both open views.
  EXPECT_TRUE(UIManager::CloseView("Many"));
  EXPECT_THAT(Stack(), ElementsAre("Plain"));
}

TEST_F(Views, ACloseInAnyFrameOfAnOpeningHoldsAndIsNeverFollowedByAShow) {
  for (const bool reused : {false, true}) {
    for (int frames = 0; frames < 8; ++frames) {
      SCOPED_TRACE(frames);
      // A first argument pass destroys the closed view, so that the opening has to create one; the
      // second keeps it for reuse.
      UIManager::CloseAllView({}, !reused);
      UIManager::ShowView<Animated>();
      RunFrames(frames);
      EXPECT_TRUE(UIManager::CloseView<Animated>());
      // A show before the close is legitimate, so what ran until now is dropped.
      TakeHooks();
      Wait(1);
      EXPECT_THAT(Stack(), IsEmpty());
      EXPECT_THAT(TakeHooks(), testing::Not(testing::Contains(testing::AnyOf("A show", "A focus"))));
    }
  }
}

TEST_F(Views, TheLastOfOpenCloseOpenHolds) {
  UIManager::ShowView<Plain>({.text = "one"});
  UIManager::CloseView<Plain>();
  UIManager::ShowView<Plain>({.text = "two"});
  Settle();
  EXPECT_EQ(UIManager::GetSingletonView<Plain>()->shownNote, "two");
}

TEST_F(Views, ACancelledCallerDoesNotStrandItsView) {
  Scope caller;
  Spawn(&caller, UIManager::OpenView<Plain>());
  // Ends the waiting caller, not the opening, which must still finish with a usable view.
  caller.Cancel();
  Settle();
  EXPECT_TRUE(UIManager::GetSingletonView<Plain>()->TakesTaps());
}

TEST_F(Views, AFailedOpeningLeavesNothingBehind) {
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_ANY_THROW(Open<Broken>());
  // Drops what the broken template logged, so that the check below can demand exactly one fault.
  Log::TakeFaults();
  EXPECT_ANY_THROW(Open<Plain>("fail"));
  Open<Covering>("close");
  EXPECT_FALSE(Await(UIManager::OpenView("Unknown")));
  EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("The view is not marked with UIViewInfoAttribute")));
  EXPECT_THAT(Stack(), IsEmpty());
  EXPECT_FALSE(UIManager::IsInTransition());
  EXPECT_TRUE(Open<Plain>()->TakesTaps());
}

TEST_F(Views, AViewWhoseTemplateWasDestroyedIsMadeAnew) {
  const Ref<Plain> first = Open<Plain>();
  // Destroys the object behind the manager's back; the next opening must notice instead of reusing
  // it.
  first->ViewObject->DestroyImmediate();
  const Ref<Plain> second = Open<Plain>();
  EXPECT_FALSE(first);
  EXPECT_EQ(UIManager::GetSingletonView<Plain>(), second);
}

TEST_F(Views, WorkOfAShowingEndsWithIt) {
  const Ref<Plain> view = Open<Plain>();
  // The timer is tied to one showing, which ends on a reopening as well as on a close.
  const Timer beforeShow = Timer::Every(view->Showing(), 1, [] {});
  Open<Plain>();
  EXPECT_FALSE(beforeShow.IsPending());
  const Timer beforeClose = Timer::Every(view->Showing(), 1, [] {});
  Tap(Vector2{20, 20});
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(beforeClose.IsPending());
}

TEST_F(Views, SubviewsCloseWithTheirParent) {
  const Ref<Animated> parent = Open<Animated>();
  Node* panel = parent->ViewObject->Find("panel");
  // A parent without a node to hold the subview is refused.
  EXPECT_FALSE(Await(UIManager::OpenView("Many", {}, {parent, nullptr})));
  const Ref<UIView> child = Await(UIManager::OpenView("Many", {}, {parent, panel}));
  EXPECT_EQ(child->ViewObject->Parent(), panel);
  parent->Close();
  Wait(6);
  EXPECT_FALSE(child);
  EXPECT_THAT(Stack(), IsEmpty());
}

TEST(ArgList, ReadsEachSlotByItsType) {
  int heard = 0;
  const int row = 7;
  const ArgList args = {"text", 3, nullptr, [&heard](int value) { heard = value; }, UILayer::UITop, std::vector{1, 2},
                        &row};
  EXPECT_EQ(args.Text(0), "text");
  EXPECT_EQ(args.Get<int64_t>(1), 3);
  // A null argument counts as absent.
  EXPECT_FALSE(args.Has(2));
  args.Callback<int>(3)(5);
  EXPECT_EQ(heard, 5);
  EXPECT_EQ(args.Get<UILayer>(4), UILayer::UITop);
  EXPECT_THAT(args.Get<std::vector<int>>(5), ElementsAre(1, 2));
  EXPECT_EQ(args.Get<const int*>(6), &row);
  // Slot 1 holds a number, so the fallback is returned.
  EXPECT_EQ(args.Text(1, "other type"), "other type");
  EXPECT_FALSE(args.Callback(9));
}

}  // namespace
}  // namespace yx
