/*
 * Finds badge nodes by path and spreads their changes up the tree. GetTreeNode makes the nodes
 * that are missing and remembers the result by its full path. Changed nodes mark their parents
 * dirty, and Update works through those marks once a frame.
 */
#include "framework/services/red_dot/red_dot_mananger.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace yx {

RedDotMananger::TreeNode RedDotMananger::GetTreeNode(const std::string& path) {
  if (path.empty()) throw std::invalid_argument("路径不合法，不能为空");
  if (const auto cached = _allNodes.find(path); cached != _allNodes.end()) return cached->second;

  const int last = static_cast<int>(path.size()) - 1;
  TreeNode node = Root;
  int start = 0;
  // For "a/b" the loop adds "a" and moves start to 2, and the last segment is added after it.
  // Nodes made before an error stay: "a//b" throws but leaves "a".
  for (int i = 0; i <= last; ++i) {
    if (path[i] != Separator) continue;
    if (i == last) throw std::invalid_argument("路径不合法，不能以路径分隔符结尾：" + path);
    if (i == start) throw std::invalid_argument("路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：" + path);
    node = node->GetOrAddChild({path, start, i - 1});
    start = i + 1;
  }
  node = node->GetOrAddChild({path, start, last});
  // Only the full path is remembered, not those of the nodes passed on the way.
  return _allNodes[path] = node;
}

RedDotMananger::TreeNode RedDotMananger::AddListener(const std::string& path, Action<int> callback) {
  if (!callback) return nullptr;
  const TreeNode node = GetTreeNode(path);
  node->AddListener(std::move(callback));
  return node;
}

void RedDotMananger::RemoveListener(const std::string& path, const Action<int>& callback) {
  if (callback) GetTreeNode(path)->RemoveListener(callback);
}

bool RedDotMananger::RemoveTreeNode(const std::string& path) {
  if (!_allNodes.contains(path)) return false;
  // The local pointer keeps the node alive after it leaves the cache, as its name is still needed
  // to remove it from the parent.
  const TreeNode node = _allNodes.extract(path).mapped();
  const TreeNode parent = node->Parent();
  return parent && parent->RemoveChild(RangeString(node->Name()));
}

void RedDotMananger::ForgetPaths(const RedDotTreeNode& node) {
  const auto cached = _allNodes.find(node.FullPath());
  // Comparing the pointers spares a different node that is remembered under the same path.
  if (cached != _allNodes.end() && cached->second.get() == &node) _allNodes.erase(cached);
  for (const TreeNode& child : node.ChildNodes()) ForgetPaths(*child);
}

void RedDotMananger::MarkDirtyNode(const TreeNode& node) {
  if (!node || node->Name() == Root->Name()) return;
  if (std::ranges::find(_dirtyNodes, node) == _dirtyNodes.end()) _dirtyNodes.push_back(node);
}

void RedDotMananger::Update() {
  // The list is swapped out first, because a changed node marks its parent during the loop. That
  // mark lands in the new list and waits a frame: after setting "a/b/c", "b" follows in the next
  // Update and "a" in the one after.
  for (const TreeNode& node : std::exchange(_dirtyNodes, {}))
    Guarded("a badge's listener", [&] { node->ChangeValue(); });
}

}  // namespace yx
