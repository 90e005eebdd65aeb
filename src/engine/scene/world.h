#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace yx {

/// All the loaded scenes, and the lists by which the frame loop drives their components.
/// A scene is a hidden node whose children are its top-level nodes.
class World {
 public:
  World();
  static World& Get();

  /// Adds an empty scene beside the others. Nothing in it wakes until it is activated.
  Node* AddScene(std::string name);
  /// Wakes the scene and makes it the one where new nodes go.
  void ActivateScene(Node* scene);
  /// Destroys the scene's nodes at the end of the frame. False when there is no such scene.
  bool UnloadScene(std::string_view name);
  Node* FindScene(std::string_view name) const;
  Node* ActiveScene() const;
  /// The scene that is never unloaded.
  Node* PersistentScene() const { return scenes_.front().get(); }
  /// The top-level nodes of every scene.
  std::vector<Node*> Roots() const;

  /// The first component of that type on an active node.
  template <class T>
  T* FindComponent() const {
    for (Node* root : Roots()) {
      if (T* found = root->IsActiveInHierarchy() ? root->GetComponentInChildren<T>() : nullptr) return found;
    }
    return nullptr;
  }

  /// Keeps something in memory until the end of the frame, when no handler of its can still be running.
  void Bury(std::shared_ptr<const void> remains) { graveyard_.push_back(std::move(remains)); }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  void List(Component* component);
  void DestroyLater(Node* node) { doomedNodes_.push_back(node); }
  void RemoveLater(Component* component) { doomedComponents_.push_back(component); }

  void RunStart();
  void RunFixedUpdate() { RunStep(Component::kFixedUpdate, &Component::FixedUpdate); }
  void RunUpdate() { RunStep(Component::kUpdate, &Component::Update); }
  void RunLateUpdate() { RunStep(Component::kLateUpdate, &Component::LateUpdate); }
  void RunStep(Component::Step step, void (Component::*hook)());
  void RunDestruction();
  void EmptyGraveyard();
  void DestroyEverything();

  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyQuit();
  template <class Hook>
  void Notify(Hook hook);

  std::vector<std::unique_ptr<Node>> scenes_;
  Ref<Node> activeScene_;
  std::vector<Ref<Component>> updating_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::shared_ptr<const void>> graveyard_;
};

}  // namespace yx
