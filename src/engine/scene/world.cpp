/*
 * Holds the scenes and drives their components through start, step and destruction passes.
 * Components enter updating_ through List; RunStart drops those that have stopped and starts the
 * new ones, and RunStep skips whatever has not been started. Dead components go from
 * RunDestruction to the graveyard, which keeps their memory until EmptyGraveyard.
 */
#include "engine/scene/world.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace yx {

// PersistentScene() is whatever stands first in scenes_, so this scene must be added before any
// other.
World::World() { ActivateScene(AddScene("Persistent")); }

World& World::Get() { return Global<World>(); }

Node* World::AddScene(std::string name) {
  Node* scene = scenes_.emplace_back(new Node).get();
  scene->SetName(std::move(name));
  scene->SetActive(false);
  return scene;
}

void World::ActivateScene(Node* scene) {
  // Set before the scene wakes, so that parentless nodes made by its hooks land in it.
  activeScene_ = scene;
  scene->SetActive(true);
}

bool World::UnloadScene(std::string_view name) {
  Node* scene = FindScene(name);
  if (!scene || scene == PersistentScene()) return false;
  if (scene == activeScene_) activeScene_ = nullptr;
  for (Node* root : scene->Children()) root->Destroy();
  // Hides the scene from FindScene at once; RunDestruction erases it when its last child has gone.
  scene->doomed_ = true;
  return true;
}

Node* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->Name() == name && !scene->doomed_) return scene.get();
  }
  return nullptr;
}

Node* World::ActiveScene() const { return activeScene_ ? activeScene_.Get() : PersistentScene(); }

std::vector<Node*> World::Roots() const {
  std::vector<Node*> roots;
  for (const auto& scene : scenes_) {
    for (const auto& root : scene->children_) roots.push_back(root.get());
  }
  return roots;
}

void World::List(Component* component) {
  // A component without steps is never marked as listed, and one already listed is not added
  // twice.
  if (component->steps_ != 0 && !std::exchange(component->listed_, true)) updating_.push_back(component);
}

void World::RunStart() {
  std::erase_if(updating_, [](Component* component) {
    if (!component) return true;
    // Clearing the mark lets List take the component again later; started_ stays set, so Start is
    // not repeated.
    component->listed_ = component->running_ && component->steps_ != 0;
    return !component->listed_;
  });
  // By index: a start hook may add components, which start in this pass too.
  for (size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i];
    if (component && component->running_ && !std::exchange(component->started_, true)) {
      Guarded(component->node_->Name(), [component] { component->Start(); });
    }
  }
}

void World::RunStep(Component::Step step, void (Component::*hook)()) {
  for (size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i];
    if (component && component->running_ && component->started_ && (component->steps_ & step)) {
      Guarded(component->node_->Name(), [component, hook] { (component->*hook)(); });
    }
  }
}

void World::RunDestruction() {
  // Destroy hooks may doom more, so each list is swapped out before it is walked and both are
  // checked again.
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    for (Component* component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      component->RunDestroyHooks();
      component->EndLife();
      auto& siblings = component->node_->components_;
      // Looked up only after the hooks, which may have changed the node's components.
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      Bury(std::move(*place));
      siblings.erase(place);
    }
    for (Node* node : std::exchange(doomedNodes_, {})) {
      if (node) node->DestroyImmediate();
    }
  }
  std::erase_if(scenes_, [](const auto& scene) { return scene->doomed_ && scene->children_.empty(); });
}

// Each batch is moved out first, because a destructor may bury something more while it is being
// cleared.
void World::EmptyGraveyard() {
  while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

void World::DestroyEverything() {
  // The newest go first, so that what a manager made can still reach it. A destroy hook may make more nodes.
  for (std::vector<Node*> roots = Roots(); !roots.empty(); roots = Roots()) roots.back()->DestroyImmediate();
}

template <class Hook>
void World::Notify(Hook hook) {
  for (Node* root : Roots()) {
    for (Component* component : root->AllComponents(false)) {
      // The lists are snapshots, so an earlier hook may have ended this component.
      if (component->awake_ && component->IsAlive()) Guarded(component->node_->Name(), [&] { hook(component); });
    }
  }
}

void World::NotifyFocus(bool focused) {
  Notify([focused](Component* component) { component->OnApplicationFocus(focused); });
}

void World::NotifyPause(bool paused) {
  Notify([paused](Component* component) { component->OnApplicationPause(paused); });
}

void World::NotifyQuit() {
  Notify([](Component* component) { component->OnApplicationQuit(); });
}

}  // namespace yx
