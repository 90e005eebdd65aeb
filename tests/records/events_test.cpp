/*
 * Checks who hears an event, how often, and when a listener stops hearing it, across the keyed,
 * typed and untyped buses, single events and bindable properties. A Counter sums what it is told.
 * The amounts are mostly powers of ten, so the digits of the total show which triggers arrived and
 * how many times.
 */
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/core/events/bindable_property.h"
#include "framework/core/events/event_listener_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/keyed_event_systems.h"
#include "framework/core/events/type_event_system.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using Bus = EventListenerManager;

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void AddOnce(int amount) {
    // Leaves the bus while the bus is calling it. The freshly built action is enough, since
    // removal goes by equal target and method.
    Bus::RemoveEventListener<int>("key", {this, &Counter::AddOnce});
    Add(amount);
  }

  int total = 0;
};

class EventsTest : public EngineTest {
 protected:
  Counter counter;
  const Action<int> add{&counter, &Counter::Add};
};

TEST_F(EventsTest, AnEqualListenerIsHeldOnce) {
  std::vector<LogLevel> lines;
  Log::OnLine().AddListener({&counter, [&](LogLevel level, std::string_view) { lines.push_back(level); }});
  Bus::AddEventListener<int>("key", add);
  Bus::AddEventListener<int>("key", {&counter, &Counter::Add});
  Bus::Trigger("key", 2);
  Bus::Trigger("key");
  for (const char* key : {"key", "key", "never used"}) Bus::RemoveEventListener<int>(key, add);
  Bus::Trigger("key", 2);
  // One delivery of 2. A second presence would give 4, and a failed removal would let the last
  // trigger add 2 more.
  EXPECT_EQ(counter.total, 2);
  EXPECT_EQ(lines, (std::vector{LogLevel::Info, LogLevel::Warning}));
  // Ends the engine while lines still exists: the log listener holds it by reference, and its
  // owner, counter, outlives this body.
  Quit();
}

TEST_F(EventsTest, ListenersMayLeaveOrDieButNotMismatch) {
  auto doomed = std::make_unique<Counter>();
  Bus::AddEventListener<int>("key", {&counter, &Counter::AddOnce});
  Bus::AddEventListener<int>("key", {doomed.get(), &Counter::Add});
  Bus::AddEventListener<int>("key", add);
  doomed.reset();
  Bus::Trigger("key", 1);
  Bus::Trigger("key", 10);
  // The first trigger adds 1 through AddOnce and 1 through add, the second only 10 through add.
  // The destroyed counter is passed over.
  EXPECT_EQ(counter.total, 12);
  EXPECT_THROW(Bus::Trigger("key", 1.5), std::invalid_argument);
  Relaunch();
  Bus::Trigger("key", 100);
  EXPECT_EQ(counter.total, 12);
}

TEST_F(EventsTest, TheUntypedBusWalksItsLiveList) {
  const EventCallback late = [&](const std::any& data) { counter.Add(std::any_cast<int>(data)); };
  // The first call reaches late in the same walk and adds 1; a walk over a copy would miss it. The
  // second adds 10 once, although late has been added again.
  EventManager::AddListener("key", [&](const std::any&) { EventManager::AddListener("key", late); });
  EventManager::Invoke("key", 1);
  EventManager::Invoke("key", 10);
  EXPECT_EQ(counter.total, 11);
}

TEST_F(EventsTest, AHandleRemovesOnePresenceOnceAndMayOutliveItsEvent) {
  auto event = std::make_unique<EasyEvent<int>>();
  // Unlike the keyed bus, an event holds equal listeners twice, so the first trigger adds 2. If
  // the repeated Unregister took the other presence too, the total would stay 2.
  const UnregisterHandle first = event->Register(add), second = event->Register(add);
  event->Trigger(1);
  first->Unregister();
  first->Unregister();
  event->Trigger(10);
  EXPECT_EQ(counter.total, 12);
  event.reset();
  second->Unregister();
}

TEST_F(EventsTest, HandlesAreReleasedWithTheirListOrNode) {
  TypeEventSystem& bus = TypeEventSystem::Global();
  IUnregisterList list;
  AddToUnregisterList(bus.Register<int>(add), list);
  Node* parent = Node::Create("parent");
  for (const bool active : {true, false}) {
    UnregisterWhenSceneObjectDestroyed(bus.Register<int>(add), Node::Create("child", parent, active));
  }
  bus.Send(1);
  list.UnregisterAll();
  parent->Destroy();
  // Gives the destruction of the parent and its children, the inactive one included, frames to
  // take effect before the next send.
  RunFrames();
  bus.Send(10);
  EXPECT_EQ(counter.total, 3);
}

TEST_F(EventsTest, KeyedBusesMindTypesAndKeys) {
  StringEventSystem& texts = StringEventSystem::Global();
  texts.Register<int>("key", add);
  EXPECT_THROW(texts.Register("key", [] {}), std::invalid_argument);
  texts.Send("key");
  texts.Send("key", 1);

  enum class Key { Gift = 20 };
  EnumEventSystem& keys = EnumEventSystem::Global();
  keys.Register(Key::Gift, [&](int key, const EnumEventSystem::Arguments& args) {
    // The handler removes itself and then still uses its captures, so it has to outlive its own
    // removal. It adds 20 + 300 once; the second send finds nobody.
    keys.Unregister(Key::Gift);
    counter.Add(key + std::any_cast<int>(args[0]));
  });
  for (int i = 0; i < 2; ++i) keys.Send(Key::Gift, {300});
  EXPECT_EQ(counter.total, 321);

  EventContainer::Register<EasyEvent<>>();
  EXPECT_THROW(EventContainer::Register<EasyEvent<>>(), std::invalid_argument);
}

TEST_F(EventsTest, ABindablePropertyTellsOfChangesOnly) {
  BindableProperty<int> property(1);
  // Tells the current 1 at once. Of the later changes only the 100 is told, which makes 101: equal
  // values and the silent 10 are not.
  const UnregisterHandle handle = property.RegisterWithInitValue(add);
  property.Assign(1);
  property.SetValueWithoutEvent(10);
  property.Assign(10);
  property.Assign(100);
  handle->Unregister();
  handle->Unregister();
  property.Assign(1000);
  EXPECT_EQ(counter.total, 101);
  EXPECT_EQ(property.ToString(), "1000");
}

}  // namespace
}  // namespace yx
