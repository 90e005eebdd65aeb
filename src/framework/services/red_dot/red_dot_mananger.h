#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/services/red_dot/red_dot_tree_node.h"

namespace yx {

/// The tree of badges, addressed by paths such as "a/b/c". Using a path makes its nodes, and a malformed one throws
/// std::invalid_argument. A change climbs one level per frame.
class RedDotMananger : public MonoSingleton<RedDotMananger> {
 public:
  using TreeNode = RedDotTreeNode::Pointer;

  TreeNode GetTreeNode(const std::string& path);
  /// Without a callback it gives null and makes nothing.
  TreeNode AddListener(const std::string& path, Action<int> callback);
  void RemoveListener(const std::string& path, const Action<int>& callback);
  void RemoveAllListener(const std::string& path) { GetTreeNode(path)->RemoveAllListener(); }
  void ChangeValue(const std::string& path, int newValue) { GetTreeNode(path)->ChangeValue(newValue); }
  int GetValue(const std::string& path) { return GetTreeNode(path)->Value(); }
  /// Only for a path that has been asked for itself.
  bool RemoveTreeNode(const std::string& path);
  void RemoveAllTreeNode() { Root->RemoveAllChild(); }
  /// Has the node take the sum of its children in the next frame, unless it is named like the root.
  void MarkDirtyNode(const TreeNode& node);

  Action<> onNodeNumChangedCallback;
  Action<RedDotTreeNode&, int> onNodeValueChangedCallback;
  char Separator = '/';
  const TreeNode Root = std::make_shared<RedDotTreeNode>("Root");

 private:
  friend class RedDotTreeNode;

  void Update() override;
  /// Drops a removed node and its descendants from the path cache.
  void ForgetPaths(const RedDotTreeNode& node);

  std::map<std::string, TreeNode> _allNodes;
  std::vector<TreeNode> _dirtyNodes;
};

}  // namespace yx
