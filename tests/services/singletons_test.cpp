/*
 * Checks how long singletons, pooled objects, frame listeners and keyed coroutines live. The
 * fixture's engine supplies frames, relaunches and captured log lines, and the three aliases of it
 * merely group the tests. Destruction often lands only once frames have run, so a test keeps a
 * `Ref`, runs frames and then asks whether the `Ref` still holds. Small classes declared between
 * the tests each show one policy for making or replacing an instance.
 */
#include "engine/templates/template.h"
#include "framework/core/fifo_caching_pool.h"
#include "framework/core/object_pool_manager.h"
#include "framework/core/scene_singletons.h"
#include "framework/core/type_registry.h"
#include "framework/services/frame/coroutine_manager.h"
#include "framework/services/frame/update_manager.h"
#include "services/services_test.h"

namespace yx {
namespace {

using Singletons = ServicesTest;
using Pools = ServicesTest;
using Relays = ServicesTest;

// Each N is a class of its own and therefore a separate singleton, which gives a test several
// managers with the same body.
template <int N>
struct Manager : MonoSingleton<Manager<N>> {
  // Counts through Instance() instead of `this`, so the hook also shows that the object can
  // already be found while it is being initialised.
  void OnSingletonInit() override { ++Manager::Instance().inits; }
  void OnDestroy() override { onDestroy(); }
  int inits = 0;
  Action<> onDestroy;
};

TEST_F(Singletons, AManagerIsMadeOnceAndAgainOnlyAfterItIsGone) {
  Ref first = &Manager<0>::Instance();
  EXPECT_EQ(Manager<0>::Instance().inits, 1);
  EXPECT_EQ(first->GetNode()->Name(), "Manager");
  first->Dispose();
  RunFrames();
  EXPECT_FALSE(first);
  // The 7 marks this object. Reading 1 after the relaunch means that a new one was made and
  // initialised once, not that the old one was carried over.
  Manager<0>::Instance().inits = 7;
  Relaunch();
  EXPECT_EQ(Manager<0>::InstanceOrNull()->inits, 1);

  // A component placed by hand before anyone asks for the instance is adopted as the instance, and
  // its init hook still runs exactly once.
  auto* placed = Node::Create("placed")->AddComponent<Manager<1>>();
  EXPECT_EQ(&Manager<1>::Instance(), placed);
  EXPECT_EQ(placed->inits, 1);
}

TEST_F(Singletons, DestroyHooksAtShutdownMeetEachOthersState) {
  std::vector<int> seen;
  Manager<0>::Instance().inits = 10;
  Manager<1>::Instance().inits = 11;
  // Manager<1> goes first and its hook reads 10 from Manager<0>. Then this hook runs:
  // InstanceOrNull gives null for the departed Manager<1>, yet Instance still yields its 11, and
  // Manager<2>, not used before, comes up initialised with 1. Hence 10, 11, 1.
  Manager<0>::Instance().onDestroy = [&] {
    EXPECT_EQ(Manager<1>::InstanceOrNull(), nullptr);
    seen.push_back(Manager<1>::Instance().inits);
    seen.push_back(Manager<2>::Instance().inits);
  };
  Manager<1>::Instance().onDestroy = [&] { seen.push_back(Manager<0>::Instance().inits); };
  Quit();
  EXPECT_THAT(seen, ElementsAre(10, 11, 1));
}

struct Deep : MonoSingleton<Deep> {
  static constexpr MonoSingletonPathAttribute kSingletonPath{"A/B/C"};
};
struct First : PersistentMonoSingleton<First> {};
struct Newest : ReplaceableMonoSingleton<Newest> {};
struct Held : Component, ISingleton {};

TEST_F(Singletons, PathsAreReusedAndCopiesSettleWhichStays) {
  // A/B exists before Deep is asked for, so only C is left to be made, and its parent has to be
  // this very B and not a second one.
  Node* b = Node::Create("B", Node::Create("A"));
  EXPECT_EQ(Deep::Instance().GetNode()->Parent(), b);
  // With an empty path the node is named after the class.
  EXPECT_EQ(SingletonCreator::CreateComponentOnSceneObject<Held>("", true)->GetNode()->Name(), "Singleton of Held");
  const Ref held = &MonoSingletonProperty<Held>::Instance();
  MonoSingletonProperty<Held>::Dispose();

  World::Get().ActivateScene(World::Get().AddScene("one"));
  // Both are made while scene "one" is active. Unloading it leaves First alive, and the two copies
  // then settle differently: First's existing object outlasts its copy, whereas Newest's instance
  // becomes the later one.
  const Ref first = &First::Instance();
  const Ref older = &Newest::Instance();
  World::Get().UnloadScene("one");
  RunFrames();
  const Ref second = Node::Create("copy")->AddComponent<First>();
  const Ref newer = Node::Create("copy")->AddComponent<Newest>();
  RunFrames();
  EXPECT_TRUE(first && !second && !older && !held);
  EXPECT_EQ(&Newest::Instance(), newer.Get());
}

class Plain : public Singleton<Plain> {
 public:
  int value = 0;

 private:
  // The constructor is private, so the creator needs friendship to make the object. `Open` below
  // leaves its constructor public, and asking for it throws.
  friend class yx::SingletonCreator;
  Plain() = default;
};
struct Open : Singleton<Open> {};

TEST_F(Singletons, APlainOneEndsWithDisposeOrTheLaunch) {
  Plain::Instance().value = 1;
  Plain::Instance().Dispose();
  // The post-increment compares the fresh 0 and leaves 1 behind, so the next line can tell that
  // the same object came back.
  EXPECT_EQ(Plain::Instance().value++, 0);
  EXPECT_EQ(Plain::Instance().value, 1);
  Relaunch();
  EXPECT_EQ(Plain::Instance().value, 0);
  EXPECT_THROW(Open::Instance(), std::logic_error);
}

struct Leaf : Held {};

TEST_F(Singletons, TheRegistryMakesAndFindsClassesThroughTheirBases) {
  TypeRegistry::Register<Held, ISingleton>();
  // Leaf reaches ISingleton only through its registered base Held, so finding it as an ISingleton
  // means walking more than one step. It counts among the two subtypes, but the listing with both
  // flags set leaves it out and keeps Held.
  TypeRegistry::Register<Leaf, Held>("a.Leaf").With(42).isObsolete = true;
  TypeRegistry::Register<Deep, MonoSingleton<Deep>>();
  EXPECT_TRUE(std::dynamic_pointer_cast<Leaf>(TypeRegistry::Create<ISingleton>("a.Leaf")));
  EXPECT_FALSE(TypeRegistry::Create<Deep>("a.Leaf"));
  EXPECT_THAT(TypeExtension::GetTypesWithClassAttributeInAssemblies<int>(),
              ElementsAre(TypeExtension::GetType(TypeRegistry::kGameModule, "a.Leaf")));
  EXPECT_EQ(TypeExtension::GetSubTypesInAssemblies(typeid(ISingleton)).size(), 2u);
  EXPECT_THAT(TypeExtension::GetAllChildClasses(typeid(ISingleton), true, true),
              ElementsAre(TypeRegistry::Find("Held")));
  // The template argument is ignored: Deep derives from MonoSingleton<Deep>, yet it matches
  // MonoSingleton of another class.
  EXPECT_TRUE(TypeExtension::IsSubclassOfGeneric(typeid(Deep), typeid(MonoSingleton<Manager<0>>)));
}

TEST_F(Pools, PlainObjectsReturnInOrderAndNeverTwice) {
  auto& pools = ObjectPoolManager::Instance();
  const auto a = pools.Spawn<int>(), b = pools.Spawn<int>();
  *b = 5;
  // Goes back in the order b, a, then b again and a pointer the pool did not hand out; those last
  // two add a single log line. The next spawns give b (still 5), then a, then a new object. Had b
  // been queued twice, the third would be b again.
  for (const auto& item : {b, a, b, std::make_shared<int>()}) pools.Recycle(item);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(*pools.Spawn<int>(), 5);
  EXPECT_EQ(pools.Spawn<int>(), a);
  EXPECT_NE(pools.Spawn<int>(), b);
  EXPECT_EQ(pools.GetPool<int>().UsedCount(), 3);
}

TEST_F(Pools, NodesAreReusedUnlessDestroyed) {
  auto& pools = ObjectPoolManager::Instance();
  const auto row = Template::Parse("<text>a</text>", "row.xml");
  Node* list = Node::Create("list");
  const Ref a = pools.Spawn(row, list);
  pools.Recycle(a);
  EXPECT_EQ(list->ChildCount(), 0);
  EXPECT_EQ(pools.Spawn(row, list), a.Get());
  EXPECT_TRUE(a->IsActiveInHierarchy());

  pools.Recycle(a);
  // Destroyed while it waits in the pool, so the next spawn has to pass it over and build another
  // node.
  a->Destroy();
  const Ref b = pools.Spawn(row, list);
  EXPECT_NE(b.Get(), a.Get());
  pools.RemovePool(row);
  RunFrames();
  pools.Recycle(b);
  EXPECT_THAT(lines, ElementsAre("This object pool does not contain the item provided: row"));

  Node* prototype = row->Instantiate(list, false);
  // A node can serve as the prototype too. Destroying it takes the pool's idle copy along, which
  // is gone after two frames.
  const Ref copy = pools.Spawn(prototype, list);
  pools.Recycle(copy);
  prototype->Destroy();
  RunFrames(2);
  EXPECT_FALSE(copy);
}

TEST_F(Pools, TheBoundedCacheDropsItsOldestKey) {
  std::string dropped;
  FIFOCachingPool<char, int> cache(2, [&](char key, auto) { dropped += key; });
  // Capacity is two. A and B fill it, the second A does not renew A's age, and C therefore pushes
  // out A; a least-recently-used cache would have dropped B. Clear then reports B and C in order,
  // which makes "ABC".
  for (char key : std::string("ABAC")) cache.Put(key, std::make_shared<int>());
  EXPECT_EQ(dropped, "A");
  EXPECT_TRUE(cache.Get('B') && !cache.Get('A'));
  cache.Clear();
  EXPECT_EQ(dropped, "ABC");
}

TEST_F(Relays, ARemovalCountsFromTheNextFrame) {
  int calls = 0;
  const Action<> later = [&] { ++calls; };
  // This listener runs ahead of `later` in the first frame and removes it, yet `later` is still
  // called in that frame. The two frames after it add nothing, so the count stays at 1.
  MonoUpdateProviderExtension::AddLateUpdateListener(
      [&] { UpdateManager::Instance().RemoveLateUpdateListener(later); });
  MonoUpdateProviderExtension::AddLateUpdateListener(later);
  RunFrames(3);
  EXPECT_EQ(calls, 1);
}

// Endless by design, so it has to be stopped from outside. The count rises only after a resume,
// which leaves it at 0 for a routine stopped before its first frame.
Task<> Count(int* frames) {
  for (;; ++*frames) co_await NextFrame();
}

TEST_F(Relays, ARoutineReplacesTheOneOfItsId) {
  int first = 0, second = 0;
  auto& routines = CoroutineManager::Instance();
  routines.StartCoroutineById(Count(&first), "a");
  // Starting under an id in use stops the routine that held it, so `first` stays 0 while `second`
  // counts two frames. The first stop ends that one; the repeated stop finds nothing and only
  // logs.
  routines.StartCoroutineById(Count(&second), "a");
  RunFrames(2);
  routines.StopCoroutineById("a");
  routines.StopCoroutineById("a");
  RunFrames(2);
  EXPECT_EQ(std::pair(first, second), std::pair(0, 2));
  EXPECT_THAT(lines, ElementsAre("未找到协程: 'a'"));
}

}  // namespace
}  // namespace yx
