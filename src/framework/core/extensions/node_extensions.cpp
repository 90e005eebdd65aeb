#include "framework/core/extensions/node_extensions.h"

#include <stdexcept>

#include "engine/effects/particle_effect.h"
#include "engine/scene/world.h"
#include "engine/tasks/timer.h"
#include "engine/templates/template.h"

namespace yx {
namespace {

void CollectPaths(const Node* node, const std::string& path, std::map<Node*, std::string>& map) {
  for (Node* child : node->Children()) CollectPaths(child, map[child] = path + "/" + child->Name(), map);
}

}  // namespace

Node* SceneObjectExtension::InstantiateSelf(const Template* self, Node* parent) {
  if (!self) throw std::invalid_argument("self");
  Node* copy = self->Instantiate(parent);
  TransformExtension::ResetTRS(copy);
  return copy;
}

void SceneObjectExtension::CustomSetActive(Node* self, bool active) {
  if (ObjectExtension::IsNotNull(self)) self->SetActive(active);
}

void SceneObjectExtension::SetLayerRecursively(Node* self, int layer) {
  self->layer = layer;
  for (Node* child : self->Children()) SetLayerRecursively(child, layer);
}

void SceneObjectExtension::DestroySafe(Node* self, float delay) {
  if (delay <= 0) return self->Destroy();
  Timer::After(self, delay, [self] { self->Destroy(); });
}

float SceneObjectExtension::GetParticleSystemDuration(Node* self) {
  if (ObjectExtension::IsNull(self)) return 0;
  const auto* own = self->GetComponent<ParticleEffect>();
  float longest = own ? own->duration : 0;
  for (const auto* effect : self->GetComponentsInChildren<ParticleEffect>(true)) {
    if (!effect->loop) longest = std::max(longest, effect->duration + effect->startDelayMultiplier);
  }
  return longest;
}

Node* SceneObjectExtension::ToStretchParent(Node* self) {
  self->SetAnchors({0, 0}, {1, 1});
  self->SetOffsets({}, {});
  return self;
}

void SceneObjectExtension::DontDestroyOnLoad(Node* self) {
  if (!self->Parent()) self->SetParent(World::Get().PersistentScene(), true);
}

void TransformExtension::ResetTRS(Node* self) {
  self->SetLocalPosition({});
  self->SetLocalRotation(0);
  self->SetLocalScale(1);
}

void TransformExtension::ResetTRS(Node* self, Node* parent) {
  self->SetParent(parent);
  ResetTRS(self);
}

void TransformExtension::ResetTRS(Node* self, Node* parent, bool active) {
  ResetTRS(self, parent);
  self->SetActive(active);
}

void TransformExtension::ActiveChilds(Node* self, bool isActive) {
  if (ObjectExtension::IsNull(self)) return;
  for (Node* child : self->Children()) child->SetActive(isActive);
}

Node* TransformExtension::AddChild(Node* self, const Template& source, std::string name) {
  Node* child = source.Instantiate(self);
  child->SetName(std::move(name));
  return child;
}

void TransformExtension::DestroyAllChildren(Node* self) {
  for (int i = self->ChildCount() - 1; i >= 0; --i) self->Child(i)->Destroy();
}

std::string TransformExtension::WholePath(const Node* self) {
  return self->Parent() ? WholePath(self->Parent()) + "/" + self->Name() : self->Name();
}

std::vector<Node*> TransformExtension::GetChildrenExcept(const Node* self, const Filter& except) {
  std::vector<Node*> children = self->Children();
  if (except) std::erase_if(children, except);
  return children;
}

std::vector<Node*> TransformExtension::GetDescendantsExcept(const Node* self, const Filter& except) {
  const std::vector<Node*> children = GetChildrenExcept(self, except);
  std::vector<Node*> found = children;
  for (const Node* child : children) {
    const std::vector<Node*> below = GetDescendantsExcept(child, except);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

bool TransformExtension::IsAncestorOf(const Node* self, const Node* other) {
  if (ObjectExtension::IsNull(self)) throw std::invalid_argument("self");
  if (ObjectExtension::IsNull(other)) throw std::invalid_argument("other");
  return other->IsWithin(self);
}

void TransformExtension::GetDescendantsAndRelativePaths(const Node* self, std::map<Node*, std::string>& map) {
  CollectPaths(self, "", map);
}

int TransformExtension::GetNumberOfAncestors(const Node* self) {
  return ObjectExtension::IsNull(self) ? 0 : 1 + GetNumberOfAncestors(self->Parent());
}

void ExtensionMethodHelper::SetTransformDefalut(Node* trans) {
  TransformExtension::ResetTRS(trans);
  trans->SetAnchoredPosition({});
}

void ExtensionMethodHelper::SetTransformDefalutWithParent(Node* trans, Node* parentTrans) {
  trans->SetParent(parentTrans);
  SetTransformDefalut(trans);
  trans->SetActive(true);
}

void ExtensionMethodHelper::SetTransformDefalutWithParent(Node* trans, Node* parentTrans, Vector2 localPos) {
  TransformExtension::ResetTRS(trans, parentTrans);
  trans->SetLocalPosition(localPos);
  trans->SetActive(true);
}

void ExtensionMethodHelper::SetTransformDefalutWithParentNotStretch(Node* trans, Node* parentTrans) {
  TransformExtension::ResetTRS(trans, parentTrans, true);
}

void ExtensionMethodHelper::SetRectTransformStretchAllWithParent(Node* trans, Node* parentTrans) {
  trans->SetParent(parentTrans);
  trans->SetPivot({0.5f, 0.5f});
  SetTransformDefalut(SceneObjectExtension::ToStretchParent(trans));
  trans->SetActive(true);
}

void ExtensionMethodHelper::SetTransformZzeroAndScaleWithParent(Node* trans, Node* parentTrans) {
  trans->SetParent(parentTrans, true);
  trans->SetLocalScale(1);
  trans->SetActive(true);
}

void ExtensionMethodHelper::SetTransformInfoCopyTrans(Node* trans, const Node* copyTrans) {
  trans->SetWorldPosition(copyTrans->WorldPosition());
  trans->SetWorldRotation(copyTrans->WorldRotation());
}

Node* ResourcesHelper::InstantiatePrefabFromABSetDefaultNotStretch(const std::shared_ptr<Template>& goAB,
                                                                   Node* parent) {
  Node* copy = SceneObjectExtension::InstantiateSelf(goAB.get(), parent);
  copy->SetActive(true);
  return copy;
}

}  // namespace yx
