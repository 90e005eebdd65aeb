#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/services/red_dot/range_string.h"

namespace yx {

/// A badge. A leaf holds a count; any other node shows the sum of its children, a frame after they change.
class RedDotTreeNode : public std::enable_shared_from_this<RedDotTreeNode> {
 public:
  using Pointer = std::shared_ptr<RedDotTreeNode>;

  explicit RedDotTreeNode(std::string name, const Pointer& parent = nullptr);

  const std::string& Name() const { return name_; }
  int Value() const { return value_; }
  Pointer Parent() const { return parent_.lock(); }
  /// Without the root's name.
  const std::string& FullPath() const { return _fullPath; }
  const std::string& ToString() const { return FullPath(); }
  std::vector<Pointer> ChildNodes() const;
  /// Of all descendants.
  int ChildCount() const;

  void AddListener(Action<int> callback) { _onChangedCallback.AddListener(std::move(callback)); }
  void RemoveListener(const Action<int>& callback) { _onChangedCallback.RemoveListener(callback); }
  void RemoveAllListener() { _onChangedCallback.RemoveAllListeners(); }

  /// Throws unless the node is a leaf.
  void ChangeValue(int newValue);
  /// Takes the sum of the children.
  void ChangeValue();

  Pointer GetChild(RangeString key) const;
  Pointer GetOrAddChild(RangeString key);
  /// Throws when the key is taken.
  Pointer AddChild(RangeString key);
  bool RemoveChild(RangeString key);
  void RemoveAllChild();

 private:
  void InternalChangeValue(int newValue);
  void AnnounceRemoval(const std::vector<Pointer>& removed);

  std::string name_;
  int value_ = 0;
  std::weak_ptr<RedDotTreeNode> parent_;
  /// Each key views its child's name.
  std::unordered_map<RangeString, Pointer, RangeString::Hash> _children;
  Event<int> _onChangedCallback;
  std::string _fullPath;
};

}  // namespace yx
