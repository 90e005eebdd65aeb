/*
 * Keeps items in a map that owns the entries and a queue of pointers to the free ones. Spawn takes
 * from the front, making an item when none is free, and Recycle appends to the back. For nodes,
 * free items sit under the holder in self_, and a tracker makes the pool forget a node that is
 * destroyed. Map and queue must change together, since UsedCount is the difference of their sizes.
 */
#include "framework/core/object_pool.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/mono_tracker.h"

namespace yx {
namespace {

template <class T>
constexpr bool kIsNode = std::is_same_v<T, Node*>;

std::string Describe(const Node* item) { return item ? item->Name() : ""; }
std::string Describe(const std::shared_ptr<void>& item) { return item ? Format("{0}", item.get()) : ""; }

}  // namespace

template <class T>
ObjectPool<T>::ObjectPool(std::function<T()> createFunc, int capacity, Node* parent, const std::string& typeName)
    : _createFunc(std::move(createFunc)) {
  if constexpr (kIsNode<T>) {
    self_ = Node::Create("[Pool] " + typeName, parent);
    self_->template AddComponent<ObjectPoolTracer>();
  }
  WarmPool(capacity);
}

template <class T>
void ObjectPool<T>::WarmPool(int capacity) {
  // Items in use count too: with capacity 5 and 3 owned, this makes 2.
  for (int missing = capacity - TotalCount(); missing > 0; --missing) _inactiveQueue.push_back(&CreateContainer());
}

template <class T>
ObjectContainer<T>& ObjectPool<T>::CreateContainer() {
  T item = _createFunc();
  if constexpr (kIsNode<T>) {
    item->SetParent(self_);
    auto* tracker = item->template AddComponent<MonoTracker>();
    tracker->Key = item;
    tracker->OnDestroyed.AddListener({this, [this](MonoTracker& gone) { Forget(std::any_cast<Node*>(gone.Key)); }});
  }
  // The queue may keep this entry's address because an unordered_map does not move its elements
  // when it rehashes.
  return _dict[item] = {item};
}

template <class T>
T ObjectPool<T>::Spawn() {
  if constexpr (kIsNode<T>) {
    // Its tracker reports only at the end of the frame.
    while (!_inactiveQueue.empty() && _inactiveQueue.front()->Object->IsDoomed()) {
      Forget(_inactiveQueue.front()->Object);
    }
  }
  if (_inactiveQueue.empty()) _inactiveQueue.push_back(&CreateContainer());
  ObjectContainer<T>& container = *_inactiveQueue.front();
  _inactiveQueue.pop_front();
  container.Used = true;
  return container.Object;
}

template <class T>
void ObjectPool<T>::Recycle(const T& item) {
  const auto found = _dict.find(item);
  if (found == _dict.end()) {
    return Log::Warning("This object pool does not contain the item provided: " + Describe(item));
  }
  // Without this check a second return would queue the entry twice and hand one item to two users.
  if (!std::exchange(found->second.Used, false)) return;
  _inactiveQueue.push_back(&found->second);
  if constexpr (kIsNode<T>) item->SetParent(self_);
}

template <class T>
void ObjectPool<T>::Forget(const T& item) {
  const auto found = _dict.find(item);
  // A node destroyed after Clear still reports here, when its entry is already gone.
  if (found == _dict.end()) return;
  std::erase(_inactiveQueue, &found->second);
  // Last, because item may refer to the Object inside this entry, as it does when Spawn calls.
  _dict.erase(found);
}

template <class T>
void ObjectPool<T>::Clear() {
  if (self_) std::exchange(self_, nullptr)->Destroy();
  _inactiveQueue.clear();
  _dict.clear();
}

template class ObjectPool<Node*>;
template class ObjectPool<std::shared_ptr<void>>;

}  // namespace yx
