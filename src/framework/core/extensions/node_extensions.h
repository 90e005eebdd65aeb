#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace yx {

class Template;

/// Tests for a node or component that is missing or has been destroyed.
class ObjectExtension {
 public:
  static bool IsNull(const Object* self) { return !self || !self->IsAlive(); }
  static bool IsNotNull(const Object* self) { return !IsNull(self); }
};

/// Shortcuts on a node and its components.
class SceneObjectExtension {
 public:
  template <class T>
  static T* GetOrAddComponent(Node* self) {
    if (ObjectExtension::IsNull(self)) return nullptr;
    T* component = self->GetComponent<T>();
    return component ? component : self->AddComponent<T>();
  }
  template <class T>
  static T* FindInParents(Node* self) {
    return ObjectExtension::IsNull(self) ? nullptr : self->GetComponentInParent<T>();
  }
  /// Throws std::invalid_argument for a missing template.
  static Node* InstantiateSelf(const Template* self, Node* parent);
  static void CustomSetActive(Node* self, bool active);
  static void SetLayerRecursively(Node* self, int layer);
  static void DestroySafe(Node* self, float delay = 0);
  /// Seconds until the last effect on the node or below it, looping ones aside, is over.
  static float GetParticleSystemDuration(Node* self);
  static Node* ToStretchParent(Node* self);
  /// Moves a top-level node to the scene that is never unloaded. Any other node lasts as long as its parent.
  static void DontDestroyOnLoad(Node* self);
  static void DontDestroyOnLoad(Component* self) { DontDestroyOnLoad(self->GetNode()); }
  static bool IsRuntimeMode() { return true; }
};

/// Shortcuts on a node's placement and its family.
class TransformExtension {
 public:
  using Filter = std::function<bool(Node*)>;

  static void ResetTRS(Node* self);
  static void ResetTRS(Node* self, Node* parent);
  static void ResetTRS(Node* self, Node* parent, bool active);
  static void ActiveChilds(Node* self, bool isActive);
  static Node* AddChild(Node* self, std::string name) { return Node::Create(std::move(name), self); }
  static Node* AddChild(Node* self, const Template& source, std::string name);
  static void DestroyAllChildren(Node* self);
  static std::string WholePath(const Node* self);

  static std::vector<Node*> GetChildren(const Node* self) { return self->Children(); }
  static std::vector<Node*> GetChildrenExcept(const Node* self, const Filter& except);
  static std::vector<Node*> GetDescendants(const Node* self) { return GetDescendantsExcept(self, nullptr); }
  /// The children first, then the descendants of each. Nothing below a rejected node is visited.
  static std::vector<Node*> GetDescendantsExcept(const Node* self, const Filter& except);
  /// A node counts as its own ancestor. Throws std::invalid_argument for a missing node.
  static bool IsAncestorOf(const Node* self, const Node* other);
  /// Paths read "/child/grandchild".
  static void GetDescendantsAndRelativePaths(const Node* self, std::map<Node*, std::string>& map);
  /// Counts the node itself.
  static int GetNumberOfAncestors(const Node* self);

  /// Without a path: on the first child that has one.
  template <class T>
  static T* GetComponentAtPath(const Node* self, std::string_view path = {}) {
    if (path.empty()) {
      const std::vector<T*> found = GetComponentsInDirectChildren<T>(self);
      return found.empty() ? nullptr : found.front();
    }
    Node* node = self->Find(path);
    return node ? node->GetComponent<T>() : nullptr;
  }
  template <class T>
  static std::vector<T*> GetComponentsInDirectChildren(const Node* self) {
    std::vector<T*> found;
    for (Node* child : self->Children()) {
      if (T* component = child->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }
};

/// How the game's screens place and clear their widgets. The forms that take a parent also show the node.
class ExtensionMethodHelper {
 public:
  static void SetTransformDefalut(Node* trans);
  static void SetTransformDefalutWithParent(Node* trans, Node* parentTrans);
  static void SetTransformDefalutWithParent(Node* trans, Node* parentTrans, Vector2 localPos);
  static void SetTransformDefalutWithParentNotStretch(Node* trans, Node* parentTrans);
  static void SetRectTransformStretchAllWithParent(Node* trans, Node* parentTrans);
  static void SetTransformZzeroAndScaleWithParent(Node* trans, Node* parentTrans);
  static void SetTransformInfoCopyTrans(Node* trans, const Node* copyTrans);
  /// The children go at the end of the frame.
  static void DestroyAllChild(Node* trans) { TransformExtension::DestroyAllChildren(trans); }
  template <class T>
  static T* AddComponentIfNull(Node* go) {
    return SceneObjectExtension::GetOrAddComponent<T>(go);
  }
};

/// Makes the rows of the game's lists.
class ResourcesHelper {
 public:
  /// A copy of a loaded template under `parent`, reset and shown. The content loader does not track it.
  static Node* InstantiatePrefabFromABSetDefaultNotStretch(const std::shared_ptr<Template>& goAB, Node* parent);
};

}  // namespace yx
