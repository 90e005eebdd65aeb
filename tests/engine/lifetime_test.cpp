/*
 * Checks how components, tasks, timers, tweens and events end together with the node or scope that
 * owns them, and how the frame loop orders and times what still runs. Most tests let hooks, tasks
 * or callbacks add words to the fixture's trace, step the engine by frames or seconds, and compare
 * the whole trace, so a missing, extra or misplaced call fails alike. The rest read positions,
 * scales, counters or the quit state after a known stretch of time.
 */
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tasks/completion.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/timer.h"
#include "engine/tween/tween.h"
#include "engine/ui/presence.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

// Holds a borrowed trace, which must live as long as any node that carries this component, since
// the last hook writes on destruction.
class Recorder : public Component {
 public:
  explicit Recorder(Trace* trace) : trace_(trace) {}
  void Note() { trace_->push_back("note"); }

 private:
  void Awake() override { trace_->push_back("awake"); }
  void OnEnable() override { trace_->push_back("enable"); }
  void Start() override { trace_->push_back("start"); }
  void Update() override { trace_->push_back("update"); }
  void LateUpdate() override { trace_->push_back("late"); }
  void OnDisable() override { trace_->push_back("disable"); }
  void OnDestroy() override { trace_->push_back("destroy"); }

  Trace* trace_;
};

// The word comes after the wait, so a trace without it shows that the task was dropped while it
// waited.
Task<int> AnswerAfter(double seconds, Trace* trace) {
  co_await Delay(seconds);
  trace->push_back("answered");
  co_return 42;
}

Task<> FailNextFrame() {
  co_await NextFrame();
  throw std::runtime_error("broken");
}

class LifetimeTest : public EngineTest {
 protected:
  Trace trace;
};

TEST_F(LifetimeTest, AFrameRunsItsHooksInOrderAndDestroysLast) {
  Node* scene = World::Get().AddScene("Later");
  const Ref<Node> node = Node::Create("node", scene);
  const Ref<Recorder> recorder = node->AddComponent<Recorder>(&trace);
  EXPECT_TRUE(trace.empty());

  World::Get().ActivateScene(scene);
  Spawn(node, [this]() -> Task<> {
    co_await NextFrame();
    trace.push_back("task");
    co_await LaterThisFrame();
    trace.push_back("later");
    co_await EndOfFrame();
    trace.push_back("end");
  });
  // Unloading is asked for before the frame runs, yet the node must live through all of it: its
  // end comes after the task that waited for EndOfFrame.
  World::Get().UnloadScene("Later");
  EXPECT_TRUE(node);
  RunFrames(1);

  EXPECT_THAT(trace,
              ElementsAre("awake", "enable", "start", "update", "task", "later", "late", "end", "disable", "destroy"));
  EXPECT_FALSE(node);
  EXPECT_THROW(recorder->Note(), std::logic_error);
}

TEST_F(LifetimeTest, NothingThatANodeOwnsOutlivesIt) {
  Node* node = Node::Create("node");
  // Created with false, the child gives its recorder no hook, not even on destruction, so a word
  // in the trace can come only from work that outlived its owner.
  Recorder* recorder = Node::Create("child", node, false)->AddComponent<Recorder>(&trace);
  Event<> event;
  event.AddListener({recorder, &Recorder::Note});
  Spawn(recorder, AnswerAfter(1, &trace));
  Spawn(node, [node]() -> Task<> { co_await WaitUntil([node] { return node->Name().empty(); }); });
  const Timer timer = Timer::Every(recorder, 1, [recorder] { recorder->Note(); });
  const Tween tween = Tween::Scale(node, 2, 1).OnComplete([recorder] { recorder->Note(); });

  node->Destroy();
  Wait(2);
  event.Invoke();

  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(timer.IsPending());
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(LifetimeTest, ATaskThatCancelsItsOwnOwnerGoesNoFurther) {
  Scope scope;
  // The inner task cancels the scope of the very task that awaits it, so the awaiter must not
  // resume though the inner one runs to its end.
  const auto cancelling = [](Scope* owner) -> Task<> {
    co_await NextFrame();
    owner->Cancel();
  };
  Spawn(&scope, [&]() -> Task<> {
    co_await cancelling(&scope);
    trace.push_back("resumed");
  });
  RunFrames(3);
  EXPECT_TRUE(trace.empty());

  Spawn(&scope, AnswerAfter(0, &trace));
  RunFrames(1);
  EXPECT_THAT(trace, ElementsAre("answered"));
}

TEST_F(LifetimeTest, ShieldedWorkFinishesWithoutItsCaller) {
  Scope caller;
  Spawn(&caller, [this]() -> Task<> {
    // The work belongs to kApplication, so cancelling the caller drops only the line after this
    // wait.
    co_await Shielded(kApplication, AnswerAfter(1, &trace));
    trace.push_back("resumed");
  });
  caller.Cancel();
  Wait(2);
  EXPECT_THAT(trace, ElementsAre("answered"));
  EXPECT_EQ(Await(Shielded(kApplication, AnswerAfter(1, &trace))), 42);
}

TEST_F(LifetimeTest, AnErrorGoesToTheAwaiterOrElseBecomesAFault) {
  EXPECT_THROW(Await(Shielded(kApplication, FailNextFrame())), std::runtime_error);
  EXPECT_THROW(Await(RunOnWorker([] { throw std::runtime_error("broken"); })), std::runtime_error);
  // An error that reached its awaiter leaves no fault. This is checked before the next spawn,
  // whose error nobody awaits and which lands in the same log.
  EXPECT_TRUE(Log::TakeFaults().empty());

  Spawn(kApplication, FailNextFrame());
  RunFrames(1);
  EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LifetimeTest, OnlyRealTimePassesWhileTheGameIsFrozen) {
  Time::SetScale(0);
  Timer::After(kApplication, 1, [this] { trace.push_back("game"); });
  Timer::After(kApplication, 1, [this] { trace.push_back("real"); }, Clock::Real);
  Timer::After(kApplication, 1, [this] { trace.push_back("cancelled"); }, Clock::Real).Cancel();
  RunFrames(90);
  EXPECT_THAT(trace, ElementsAre("real"));
}

TEST_F(LifetimeTest, WaitingForLaterInTheFrameNeitherRunsInsideTheCallerNorHoldsTheFrame) {
  const auto resumed = std::make_shared<int>(0);
  // The loop never ends, so the test would hang if LaterThisFrame resumed at once or if a frame
  // went on until nobody waited for it.
  Spawn(kApplication, [resumed]() -> Task<> {
    for (;;) {
      co_await LaterThisFrame();
      ++*resumed;
    }
  });
  EXPECT_EQ(*resumed, 0);
  RunFrames(1);
  const int inOneFrame = *resumed;
  EXPECT_GT(inOneFrame, 1);
  RunFrames(1);
  EXPECT_EQ(*resumed, 2 * inOneFrame);
}

TEST_F(LifetimeTest, TheFrameLoopKnowsWhenTheFirstTimedWaitFallsDue) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  Spawn(kApplication, []() -> Task<> {
    for (;;) co_await NextFrame();
  });
  EXPECT_EQ(tasks::SecondsUntilDue(), kNever);
  Timer::After(kApplication, 3, [] {});
  EXPECT_NEAR(tasks::SecondsUntilDue(), 3, 1e-3);
  // At double speed three seconds of game time pass in 1.5 real ones; at scale 0 they never do,
  // which leaves infinity.
  Time::SetScale(2);
  EXPECT_NEAR(tasks::SecondsUntilDue(), 1.5, 1e-3);
  Time::SetScale(0);
  EXPECT_EQ(tasks::SecondsUntilDue(), kNever);
  const Timer real = Timer::After(kApplication, 2, [] {}, Clock::Real);
  Wait(0.5);
  EXPECT_NEAR(tasks::SecondsUntilDue(), 1.5, 0.02);
  Wait(2);
  EXPECT_EQ(tasks::SecondsUntilDue(), kNever);
}

TEST_F(LifetimeTest, AListenerMayRemoveItselfAndItsEvent) {
  auto event = std::make_unique<Event<>>();
  Recorder* recorder = Node::Create("node", nullptr, false)->AddComponent<Recorder>(&trace);
  event->AddListener({recorder, &Recorder::Note});
  event->RemoveListener({recorder, &Recorder::Note});
  // This destroys the event while its Invoke is still going through the listeners; the one after
  // it must be called all the same, which gives the single note.
  event->AddListener([&] { event.reset(); });
  event->AddListener({recorder, &Recorder::Note});
  event->Invoke();
  EXPECT_THAT(trace, ElementsAre("note"));
}

TEST_F(LifetimeTest, ASequenceStartsEachStepFromWhereTheLastEnded) {
  Node* node = Node::Create("node");
  Tween::Sequence(node)
      .Append(Tween::MoveAnchored(node, {100, 0}, 1).SetEase(Ease::Linear))
      .AppendCallback([this] { trace.push_back("turn"); })
      .Append(Tween::MoveAnchored(node, {100, 50}, 1).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnComplete([this] { trace.push_back("done"); });
  // Ninety frames are 1.5 seconds: the first move is over and the second half done. Had the second
  // taken its start when it was built, x would be back at 50.
  RunFrames(90);
  EXPECT_NEAR(node->AnchoredPosition().x, 100, 0.01);
  EXPECT_NEAR(node->AnchoredPosition().y, 25, 0.01);
  Wait(3);
  EXPECT_EQ(node->AnchoredPosition(), (Vector2{100, 50}));
  EXPECT_THAT(trace, ElementsAre("turn", "turn", "done"));
}

TEST_F(LifetimeTest, OnlyAnEndlessTweenRestsWhileThePlayerIsAway) {
  Wait(Presence::kAwayAfterSeconds + 1);
  Node* pulsing = Node::Create("pulsing");
  Node* moving = Node::Create("moving");
  Tween::Scale(pulsing, 2, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo).SetClock(Clock::Real);
  Tween::MoveAnchored(moving, {100, 0}, 1).SetEase(Ease::Linear).SetLoops(2);
  Wait(0.5);
  EXPECT_EQ(pulsing->LocalScale(), (Vector2{1, 1}));
  EXPECT_NEAR(moving->AnchoredPosition().x, 50, 2);

  platform.Queue({InputEvent::Kind::PointerMove});
  Wait(0.5);
  EXPECT_NEAR(pulsing->LocalScale().x, 1.5, 0.05);
  Wait(Presence::kAwayAfterSeconds);
  const Vector2 rested = pulsing->LocalScale();
  Wait(0.5);
  EXPECT_EQ(pulsing->LocalScale(), rested);

  // It goes on from where it stood.
  platform.Queue({InputEvent::Kind::PointerMove});
  Wait(0.1);
  // A tenth of a second moves the scale by 0.1 at most, so the time spent resting must not be
  // caught up on.
  EXPECT_NEAR(pulsing->LocalScale().x, rested.x, 0.15);
  EXPECT_NE(pulsing->LocalScale(), rested);
}

TEST_F(LifetimeTest, AQuitWaitsForWhatHoldsItButNeverLongerThanItsGrace) {
  std::shared_ptr<void> hold;
  engine->onQuitRequested.AddListener([&] { hold = engine->HoldQuit(); });
  engine->RequestQuit();
  RunFrames(10);
  EXPECT_FALSE(engine->IsQuitting());
  hold.reset();
  RunFrames();
  EXPECT_TRUE(engine->IsQuitting());

  Relaunch();
  engine->onQuitRequested.AddListener([&] { hold = engine->HoldQuit(); });
  engine->RequestQuit();
  engine->RequestQuit();
  // The hold is kept this time, so only the grace can end the wait: not yet half a second before
  // it, but within the second that follows.
  EXPECT_FALSE(RunUntil([this] { return engine->IsQuitting(); }, Engine::kQuitGraceSeconds - 0.5));
  EXPECT_TRUE(RunUntil([this] { return engine->IsQuitting(); }, 1));
}

}  // namespace
}  // namespace yx
