#pragma once

#include <map>
#include <typeindex>

#include "framework/core/object_pool.h"
#include "framework/core/singleton.h"

namespace yx {

class Template;

/// Keeps the pools: of nodes by the template that they are copies of, and of plain objects by their type.
class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
 public:
  /// What a pool's nodes are copies of: a loaded template, or a node that came from one. A node's pool goes with it.
  struct Source {
    Source(const std::shared_ptr<Template>& asset);
    Source(Node* node);

    std::shared_ptr<const void> identity;
    std::string name;
    std::function<Node*()> copy;
    Node* prototype = nullptr;
  };

  void WarmPool(const Source& source, int size, std::function<Node*()> createFunc = nullptr);
  /// Places an item under `parent`, at a world position and rotation, and shows it.
  Node* Spawn(const Source& source, Node* parent) { return Spawn(source, {}, 0, parent); }
  Node* Spawn(const Source& source, Vector2 position, Node* parent) { return Spawn(source, position, 0, parent); }
  Node* Spawn(const Source& source, Vector2 position, float rotation, Node* parent);
  /// Hides the item and takes it back.
  void Recycle(Node* item);
  /// Destroys the pool with its free items.
  void RemovePool(const Source& source);

  template <class T>
  static std::shared_ptr<T> MakeDefault() {
    return std::make_shared<T>();
  }
  /// A factory counts only when it is the one that creates the pool.
  template <class T>
  IObjectPool& GetPool(std::function<std::shared_ptr<T>()> createFunc = &MakeDefault<T>) {
    return PoolOf(typeid(T), std::move(createFunc));
  }
  /// A reused object comes back as it was left.
  template <class T>
  std::shared_ptr<T> Spawn(std::function<std::shared_ptr<T>()> createFunc = &MakeDefault<T>) {
    return std::static_pointer_cast<T>(PoolOf(typeid(T), std::move(createFunc)).Spawn());
  }
  template <class T>
  void Recycle(const std::shared_ptr<T>& obj) {
    RecyclePlain(typeid(T), obj);
  }
  template <class T>
  void RemovePool() {
    plainPools_.erase(typeid(T));
  }

 private:
  PlainPool& PoolOf(const std::type_info& type, std::function<std::shared_ptr<void>()> createFunc);
  void RecyclePlain(const std::type_info& type, const std::shared_ptr<void>& obj);

  std::map<std::shared_ptr<const void>, std::shared_ptr<NodePool>> _prefabPools;
  std::map<Node*, std::shared_ptr<NodePool>> spawned_;
  std::map<std::type_index, PlainPool> plainPools_;
};

}  // namespace yx
