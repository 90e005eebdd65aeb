/*
 * Holds small components that try out tweens, JSON, badges, countdowns, tabs and the clock. Those
 * with work to do here begin it in Start and show the result in the log, in widgets or, for the
 * clock, in a field. RegisterDemos ties each class to a name, including TestTask, which has its
 * own header.
 */
#include "startup/developer/demos.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/templates/template_registry.h"
#include "engine/tween/tween.h"
#include "engine/widgets/widgets.h"
#include "framework/core/json.h"
#include "framework/core/json_mapper.h"
#include "framework/services/clock/time_util.h"
#include "framework/services/red_point/red_point_system.h"
#include "framework/ui/components/time_count_down_component.h"
#include "framework/ui/tabs/tabs.h"
#include "game/model/static_helper.h"
#include "startup/developer/test_task.h"

namespace yx {
namespace {

/// Lets a logo swell and shrink for ever, and logs the tween's events.
class TweenTest : public Component {
 public:
  Ref<Node> logo;
  WIDGETS(Component, logo)

 private:
  void Start() override { Play(); }

  // Loops by having OnComplete build a new sequence. Each pass ends at scale 1, so the next starts
  // without a jump. "onStepComplete" is logged once a pass, after both scalings.
  void Play() {
    Tween::Sequence(this)
        .AppendCallback([] { Log::Info("onStart"); })
        .Append(Tween::Scale(logo, 1.2f, 1))
        .Append(Tween::Scale(logo, 1, 1))
        .AppendCallback([] { Log::Info("onStepComplete"); })
        .OnComplete([this] {
          Log::Info("onComplete");
          Play();
        });
  }
};

struct JsonSample {
  std::string text;
  int whole = 0;
  float single = 0;
  double precise = 0;
  bool flag = false;

  RECORD_FIELDS(text, whole, single, precise, flag)
};

/// Logs free-form JSON, and a record on its way out and back.
class JsonTest : public Component {
  void Start() override {
    Json sect = Json::Object({{"name", "云岫"}, {"disciples", 38}});
    sect["info"] = Json::Object({{"master", "沈玄舟"}, {"age", 86}});
    Log::Info(sect.ToString());

    // 1.5 and 2.25 have exact binary forms, so the values read back can be compared with these
    // without rounding noise.
    const std::string written = JsonMapper::ToJson(JsonSample{"灵石", 7, 1.5f, 2.25, true});
    Log::Info(written);
    const auto read = JsonMapper::ToObject<JsonSample>(written);
    Log::Info(Format("{0} {1} {2} {3} {4}", read.text, read.whole, read.single, read.precise, read.flag));
  }
};

/// Three buttons with badges: two leaves that a tap toggles, and their sum.
class RpTest : public Component {
 public:
  Ref<Button> btnShop, btnCharacter;
  Ref<Image> badgeMain, badgeShop, badgeCharacter;
  WIDGETS(Component, btnShop, btnCharacter, badgeMain, badgeShop, badgeCharacter)

 private:
  void Start() override {
    // Initialize precedes any use of the nodes, and the watchers precede LetToggle, so its first
    // counts find someone listening.
    RedPointSystem::Instance().Initialize();
    Watch(RedPointConst::main, badgeMain);
    Watch(RedPointConst::shop, badgeShop);
    Watch(RedPointConst::character, badgeCharacter);
    // Only the two leaves are given a number here, 0 for shop and 1 for character; main is watched
    // but not set.
    LetToggle(RedPointConst::shop, 0, *btnShop);
    LetToggle(RedPointConst::character, 1, *btnCharacter);
  }

  static void Watch(const char* path, Image* badge) {
    RedPointSystem::Instance().AddRedPointNodeCallBack(
        path, {badge, [badge](RedPointNode& node) { badge->SetActive(node.num > 0); }});
  }

  static void LetToggle(const char* path, int count, Button& button) {
    RedPointSystem& badges = RedPointSystem::Instance();
    badges.SetRedPointNodeNum(path, count);
    // Negation turns a non-zero number into 0 and 0 into 1, so character goes 1, 0, 1 over two
    // taps. The handler keeps path as a bare pointer, so the string must outlive it.
    button.onClick.SetListener([&badges, path] { badges.SetRedPointNodeNum(path, !badges.GetRedPointNodeNum(path)); });
  }
};

/// Two countdowns that report each second, and one that reports each frame.
class TestCountDown : public Component {
 public:
  std::array<Ref<Text>, 3> txtCount;
  WIDGETS(Component, txtCount)

 private:
  // The line number ties a timer to its text: Showing(1, ...) and Ending(1) both act on
  // txtCount[1]. The patterns show the first two countdowns as whole numbers and the third with
  // two decimals.
  void Start() override {
    timers_ = {StaticHelper::CreateTimer(100, false, Ending(0), Showing(0, "{0:.0f}"), "Test1"),
               StaticHelper::CreateTimer(50, false, Ending(1), Showing(1, "{0:.0f}"), "Test2"),
               StaticHelper::CreateTimerRebackMilliSeconds(20, false, Ending(2), Showing(2, "{0:.2f}"), "Test3")};
  }

  void OnDestroy() override {
    for (TimeCountDownComponent* timer : timers_) {
      // Ending may already have destroyed a timer's node, so each reference is tested before use.
      if (timer) timer->Dispose();
    }
  }

  // Rounds only what is shown: 12.34 reads 12 with "{0:.0f}" and 12.34 with "{0:.2f}". The pattern
  // is captured as a pointer, so it must outlive the callback, as a literal does.
  Action<float> Showing(int line, const char* pattern) {
    return {this, [=, this](float seconds) { txtCount[line]->SetText(Format(pattern, seconds)); }};
  }

  // Destroys the node it is handed, so a countdown that runs out removes itself without waiting
  // for OnDestroy.
  Action<Node*> Ending(int line) {
    return {this, [=, this](Node* timer) {
              txtCount[line]->SetActive(false);
              timer->Destroy();
            }};
  }

  std::array<Ref<TimeCountDownComponent>, 3> timers_;
};

/// A place to try sounds out.
class TestAudio : public Component {};

/// Three pages behind tabs, of which it selects the first.
class TabTest : public Component {
 public:
  Ref<TabGroup> tabGroup;
  WIDGETS(Component, tabGroup)

 private:
  void Start() override { tabGroup->TurnTabOn("home"); }
};

/// Notes the framework's time when it starts.
class TimeTest : public Component {
 public:
  DateTime startedAt;

 private:
  void Start() override { startedAt = TimeUtil::UtcNow(); }
};

}  // namespace

// Templates refer to these components by the quoted names, so a name changed here must change in
// them too.
void RegisterDemos() {
  RegisterComponent<TweenTest>("TweenTest");
  RegisterComponent<JsonTest>("JsonTest");
  RegisterComponent<RpTest>("RpTest");
  RegisterComponent<TestCountDown>("TestCountDown");
  RegisterComponent<TestTask>("TestTask");
  RegisterComponent<TestAudio>("TestAudio");
  RegisterComponent<TabTest>("TabTest");
  RegisterComponent<TimeTest>("TimeTest");
}

}  // namespace yx
