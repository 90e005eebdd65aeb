/*
 * Finds or builds the pool for a source and moves items between that pool and the scene. Node
 * pools are keyed by the source's identity, and spawned_ remembers the pool of each node in use,
 * so Recycle needs no source. Plain objects go through pools keyed by type instead. Removing a
 * node pool leaves its nodes in use where they are.
 */
#include "framework/core/object_pool_manager.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/templates/template.h"
#include "framework/core/extensions/node_extensions.h"
#include "framework/core/mono_tracker.h"
#include "framework/core/type_registry.h"

namespace yx {

ObjectPoolManager::Source::Source(const std::shared_ptr<Template>& asset) : identity(asset) {
  if (!asset) throw std::invalid_argument("a pool needs a template");
  name = asset->Name();
  copy = [asset] { return asset->Instantiate(nullptr); };
}

// The identity is a pointer without an owner: the map orders it by address, as it does a
// template's, but it does not keep the node alive.
ObjectPoolManager::Source::Source(Node* node)
    : identity(std::shared_ptr<void>(), node),
      name(node->Name()),
      copy([node] { return Template::Clone(node); }),
      prototype(node) {}

void ObjectPoolManager::WarmPool(const Source& source, int size, std::function<Node*()> createFunc) {
  // An existing pool keeps the factory it was built with, so createFunc is dropped here.
  if (const auto found = _prefabPools.find(source.identity); found != _prefabPools.end()) {
    return found->second->WarmPool(size);
  }
  if (!createFunc) createFunc = source.copy;
  auto create = [this, copy = std::move(createFunc)] {
    Node* item = copy();
    item->AddComponent<MonoTracker>()->OnDestroyed.AddListener(
        {this, [this, item](MonoTracker&) { spawned_.erase(item); }});
    return item;
  };
  const auto pool = std::make_shared<NodePool>(std::move(create), size, GetNode(), source.name);
  pool->Self()->GetComponent<ObjectPoolTracer>()->SetPool(pool);
  _prefabPools[source.identity] = pool;
  if (!source.prototype) return;
  SceneObjectExtension::GetOrAddComponent<MonoTracker>(source.prototype)
      ->OnDestroyed.AddListener({this, [this, source](MonoTracker&) { RemovePool(source); }});
}

Node* ObjectPoolManager::Spawn(const Source& source, Vector2 position, float rotation, Node* parent) {
  // Makes sure that the pool exists. When its items are all in use this adds none, and the pool's
  // own Spawn makes one.
  WarmPool(source, 1);
  const std::shared_ptr<NodePool> pool = _prefabPools.at(source.identity);
  Node* item = pool->Spawn();
  spawned_[item] = pool;
  item->SetParent(parent ? parent : World::Get().ActiveScene());
  item->SetWorldPosition(position);
  item->SetWorldRotation(rotation);
  item->SetActive(true);
  return item;
}

void ObjectPoolManager::Recycle(Node* item) {
  item->SetActive(false);
  // Taking the record out means that a second return of the same node ends in the warning. The
  // node is hidden either way.
  const auto entry = spawned_.extract(item);
  if (!entry) return Log::Warning("No pool contains the object: " + item->Name());
  entry.mapped()->Recycle(item);
}

void ObjectPoolManager::RemovePool(const Source& source) {
  if (const auto entry = _prefabPools.extract(source.identity)) entry.mapped()->Clear();
}

PlainPool& ObjectPoolManager::PoolOf(const std::type_info& type, std::function<std::shared_ptr<void>()> createFunc) {
  // For a new type the pool is built in place with a capacity of 1, so the factory runs at once.
  return plainPools_.try_emplace(type, std::move(createFunc), 1, nullptr, std::string()).first->second;
}

void ObjectPoolManager::RecyclePlain(const std::type_info& type, const std::shared_ptr<void>& obj) {
  const auto found = plainPools_.find(type);
  if (found != plainPools_.end()) return found->second.Recycle(obj);
  Log::Warning(Format("No pool contains the object: {0} ({1})", obj.get(), SimpleTypeName(type)));
}

}  // namespace yx
