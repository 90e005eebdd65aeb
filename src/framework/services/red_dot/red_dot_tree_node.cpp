/*
 * Holds one badge's value, its children and its listeners. Setting a leaf stores the value, marks
 * the parent with the manager and then calls the listeners. The manager later has the parent sum
 * its children, which marks the next level up. Parents own their children, while a child refers
 * back only weakly.
 */
#include "framework/services/red_dot/red_dot_tree_node.h"

#include <stdexcept>

#include "engine/core/saturate.h"
#include "framework/services/red_dot/red_dot_mananger.h"

namespace yx {
namespace {

RedDotMananger& Manager() { return RedDotMananger::Instance(); }

}  // namespace

RedDotTreeNode::RedDotTreeNode(std::string name, const Pointer& parent) : name_(std::move(name)), parent_(parent) {
  // Testing parent first matters: the manager creates its root while it is itself being
  // constructed, and must not be asked for then. A child of the root has just its name as path,
  // and a "b" below "a" gets "a/b".
  _fullPath = parent && parent != Manager().Root ? parent->FullPath() + Manager().Separator + name_ : name_;
}

std::vector<RedDotTreeNode::Pointer> RedDotTreeNode::ChildNodes() const {
  std::vector<Pointer> children;
  for (const auto& [key, child] : _children) children.push_back(child);
  return children;
}

int RedDotTreeNode::ChildCount() const {
  int count = 0;
  for (const auto& [key, child] : _children) count += 1 + child->ChildCount();
  return count;
}

void RedDotTreeNode::ChangeValue(int newValue) {
  // A value set here would be overwritten by the next sum of the children.
  if (!_children.empty()) throw std::logic_error("不允许直接改变非叶子节点的值：" + FullPath());
  InternalChangeValue(newValue);
}

void RedDotTreeNode::ChangeValue() {
  // Two children at 2,000,000,000 would already overflow an int. Without children the sum is 0,
  // which clears a node that has lost its last one.
  int64_t sum = 0;
  for (const auto& [key, child] : _children) sum += child->Value();
  InternalChangeValue(Saturate<int>(sum));
}

void RedDotTreeNode::InternalChangeValue(int newValue) {
  // Stopping at an equal value also ends the climb, so ancestors are not marked needlessly.
  if (newValue == value_) return;
  // A listener may remove this very node, which could otherwise be destroyed in the middle of the
  // call.
  const Pointer kept_while_listeners_run = weak_from_this().lock();
  value_ = newValue;
  // Marked before the listeners run, so an exception from one cannot cost the parent its update.
  Manager().MarkDirtyNode(Parent());
  _onChangedCallback.Invoke(newValue);
  Manager().onNodeValueChangedCallback(*this, value_);
}

RedDotTreeNode::Pointer RedDotTreeNode::GetChild(RangeString key) const {
  const auto found = _children.find(key);
  return found == _children.end() ? nullptr : found->second;
}

RedDotTreeNode::Pointer RedDotTreeNode::GetOrAddChild(RangeString key) {
  const Pointer child = GetChild(key);
  return child ? child : AddChild(key);
}

RedDotTreeNode::Pointer RedDotTreeNode::AddChild(RangeString key) {
  if (_children.contains(key)) throw std::logic_error("子节点添加失败，不允许重复添加：" + FullPath());
  const auto child = std::make_shared<RedDotTreeNode>(key.ToString(), shared_from_this());
  // The key must view the child's own name. The one passed in views the caller's path, which may
  // be gone long before the entry.
  _children.emplace(RangeString(child->Name()), child);
  Manager().onNodeNumChangedCallback();
  return child;
}

bool RedDotTreeNode::RemoveChild(RangeString key) {
  const Pointer child = GetChild(key);
  if (!child) return false;
  _children.erase(key);
  AnnounceRemoval({child});
  return true;
}

void RedDotTreeNode::RemoveAllChild() {
  // The copies keep the children alive past clear(), as their paths are still to be forgotten.
  const std::vector<Pointer> removed = ChildNodes();
  _children.clear();
  if (!removed.empty()) AnnounceRemoval(removed);
}

void RedDotTreeNode::AnnounceRemoval(const std::vector<Pointer>& removed) {
  // Without this, GetTreeNode would go on returning nodes that no longer belong to the tree.
  for (const Pointer& child : removed) Manager().ForgetPaths(*child);
  Manager().MarkDirtyNode(shared_from_this());
  Manager().onNodeNumChangedCallback();
}

}  // namespace yx
