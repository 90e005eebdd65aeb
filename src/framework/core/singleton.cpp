/*
 * Finds or builds the nodes that managers live on, and serialises the creation of plain
 * singletons. The creator templates ask for a node by path or by type name, and a top node made
 * for them goes to the persistent scene unless unit test mode is on.
 */
#include "framework/core/singleton.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "framework/core/type_registry.h"

namespace yx {
namespace {

const ResetAtShutdown kReset(SingletonCreator::IsUnitTestMode);

Node* CreateTopNode(std::string name, bool dontDestroy) {
  const bool persistent = dontDestroy && !SingletonCreator::IsUnitTestMode;
  return Node::Create(std::move(name), persistent ? World::Get().PersistentScene() : nullptr);
}

}  // namespace

Node* SingletonCreator::FindSceneObject(std::string_view path, bool build, bool dontDestroy) {
  if (path.empty()) return nullptr;
  return FindSceneObject(nullptr, Split(path, '/'), 0, build, dontDestroy);
}

Node* SingletonCreator::FindSceneObject(Node* root, std::span<const std::string> subPaths, int index, bool build,
                                        bool dontDestroy) {
  // Goes down one name at a time. For "A/B" with only A present, the first step moves root to A
  // and the second makes B under it, or returns null without build.
  for (; index < std::ssize(subPaths); ++index) {
    const std::string& name = subPaths[index];
    const std::vector<Node*> candidates = root ? root->Children() : World::Get().Roots();
    if (const auto found = std::ranges::find(candidates, name, &Node::Name); found != candidates.end()) {
      root = *found;
    } else if (build) {
      // The flag matters only when the first name is missing: lower nodes go under their parent,
      // and an existing top node stays where it is.
      root = root ? Node::Create(name, root) : CreateTopNode(name, dontDestroy && index == 0);
    } else {
      return nullptr;
    }
  }
  return root;
}

void SingletonCreator::Locked(const std::function<void()>& action) {
  // One lock for all types: creation also touches the launch's shared list of shutdown actions.
  static std::recursive_mutex lock;
  // Re-entrant because a constructor or OnSingletonInit may ask for another plain singleton on the
  // same thread while this one is being made.
  const std::scoped_lock held(lock);
  action();
}

bool SingletonCreator::MayReplace() { return !Engine::Current().IsQuitting(); }

void SingletonCreator::DestroyNode(Node* node) { IsUnitTestMode ? node->DestroyImmediate() : node->Destroy(); }

Node* SingletonCreator::NodeAtPath(std::string_view path, bool dontDestroy, const std::type_info& type) {
  Node* node = FindSceneObject(path, true, dontDestroy);
  // As build is set, an empty path is what leads to this fallback.
  return node ? node : CreateTopNode("Singleton of " + SimpleTypeName(type), dontDestroy);
}

Node* SingletonCreator::NodeForType(const std::type_info& type) { return CreateTopNode(SimpleTypeName(type), true); }

void SingletonCreator::ThrowPublicConstructor(const std::type_info& type) {
  throw std::logic_error(Format("{0}中不存在私有的无参构造函数", SimpleTypeName(type)));
}

}  // namespace yx
