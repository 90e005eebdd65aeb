#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/node.h"

namespace yx {

class MonoTracker;

/// The counts of a pool, whatever it holds.
class IObjectPool {
 public:
  virtual int TotalCount() const = 0;
  virtual int UsedCount() const = 0;

 protected:
  ~IObjectPool() = default;
};

template <class T>
struct ObjectContainer {
  T Object;
  bool Used = false;
};

/// Marks the node under which a pool keeps its free items.
class ObjectPoolTracer : public Component {
 public:
  void SetPool(const std::shared_ptr<IObjectPool>& pool) { _pool = pool; }
  std::shared_ptr<IObjectPool> Pool() const { return _pool.lock(); }

 private:
  std::weak_ptr<IObjectPool> _pool;
};

/// Hands out reusable items, the least recently returned first and exactly as they were left. `T` is `Node*` or
/// `std::shared_ptr<void>`; a plain item lives on for as long as anyone holds it.
template <class T>
class ObjectPool : public Object, public IObjectPool {
 public:
  /// A pool of nodes keeps its free ones under a holder below `parent`.
  ObjectPool(std::function<T()> createFunc, int capacity, Node* parent, const std::string& typeName);

  /// Makes items until the pool owns that many.
  void WarmPool(int capacity);
  T Spawn();
  /// An item that is already free is ignored.
  void Recycle(const T& item);
  /// Forgets every item. Free nodes are destroyed with their holder.
  void Clear();

  Node* Self() const { return self_; }
  int TotalCount() const override { return static_cast<int>(_dict.size()); }
  int UsedCount() const override { return TotalCount() - static_cast<int>(_inactiveQueue.size()); }

 private:
  ObjectContainer<T>& CreateContainer();
  void Forget(const T& item);

  std::unordered_map<T, ObjectContainer<T>> _dict;
  std::deque<ObjectContainer<T>*> _inactiveQueue;
  std::function<T()> _createFunc;
  Ref<Node> self_;
};

using NodePool = ObjectPool<Node*>;
using PlainPool = ObjectPool<std::shared_ptr<void>>;

}  // namespace yx
