/*
 * Keeps badge counts in a tree built from dotted paths. InitRedPointTressNode has to run first,
 * since lookups start at Root and find nothing while it is null. Setting a leaf sends only the
 * difference up the parent pointers, so no node sums its children again, and each changed node
 * tells its listeners. A node is owned by its parent's map, so raw node pointers last only as long
 * as the tree.
 */
#include "framework/services/red_point/red_point_system.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/core/strings.h"

namespace yx {
namespace {

struct DeclaredPaths {
  std::vector<std::string> list{RedPointConst::main, RedPointConst::character, RedPointConst::shop};
};

bool HasOnePart(const std::string& path) { return path.find('.') == std::string::npos; }

}  // namespace

void RedPointNode::SetNum(int newNum) {
  if (!childs.empty()) return Log::Error("RedPointNode SetNum Error!No Leaf Node.name = " + name);
  // Widened before subtracting, since the gap between two ints can exceed an int. If shop goes
  // from 2 to 5 while Main shows 6, the difference 3 makes them 5 and 9.
  Propagate(int64_t{newNum} - num);
}

void RedPointNode::RefreshNum(int addNum) { Propagate(addNum); }

void RedPointNode::Propagate(int64_t difference) {
  // Listeners of a node run before its parent is updated, so a callback on a leaf still reads the
  // old count above it. A difference of 0 notifies nobody.
  for (RedPointNode* node = this; node && difference != 0; node = node->parent) {
    node->num = Saturate<int>(node->num + difference);
    node->NotifyNumChange();
  }
}

std::vector<std::string>& RedPointSystem::TrssList() { return Global<DeclaredPaths>().list; }

void RedPointSystem::InitRedPointTressNode() {
  Root = std::make_shared<RedPointNode>();
  Root->name = RedPointConst::main;
  for (const std::string& path : TrssList()) {
    const std::vector<std::string> parts = Split(path, '.');
    if (parts[0] != Root->name) {
      Log::Warning("InitRedPointTressNode Error:" + parts[0]);
      continue;
    }
    RedPointNode* node = Root.get();
    for (size_t i = 1; i < parts.size(); ++i) {
      // Paths with a common start share its nodes, and a path listed twice adds no second node.
      std::unique_ptr<RedPointNode>& child = node->childs[parts[i]];
      if (!child) child = std::make_unique<RedPointNode>();
      child->name = parts[i];
      child->parent = node;
      node = child.get();
    }
  }
}

void RedPointSystem::SetchildNodenum(RedPointNode& node) {
  // Each leaf takes its own count off its ancestors, so inner nodes are not set here.
  if (node.childs.empty()) node.SetNum(0);
  for (const auto& [name, child] : node.childs) SetchildNodenum(*child);
}

// Whatever runs callbacks holds on to the tree, which a callback may replace.
void RedPointSystem::ResetRedPointNodeNum() {
  if (const auto tree = Root) SetchildNodenum(*tree);
}

RedPointNode* RedPointSystem::Walk(const std::string& path, const std::string& complaint) {
  const std::vector<std::string> parts = Split(path, '.');
  RedPointNode* node = Root.get();
  // Part 0 stands for Root and is skipped, so a one-part path would end at Root itself; callers
  // deal with such paths beforehand.
  for (size_t i = 1; node && i < parts.size(); ++i) {
    const auto child = node->childs.find(parts[i]);
    if (child == node->childs.end()) {
      Log::Error(Format("{0}{1} - {2}", complaint, path, parts[i]));
      return nullptr;
    }
    node = child->second.get();
  }
  return node;
}

RedPointNode* RedPointSystem::NodeForCallBack(const std::string& path) {
  if (Root && HasOnePart(path) && path != RedPointConst::main) {
    Log::Error("SetRedPointNodeCallBack str Error:" + path);
    return nullptr;
  }
  return Walk(path, "SetRedPointNodeCallBack str Error in:");
}

void RedPointSystem::AddRedPointNodeCallBack(const std::string& path, const OnNumChange& callBack) {
  const auto tree = Root;
  if (RedPointNode* node = NodeForCallBack(path)) {
    callBack(*node);
    node->numChangeFunc.AddListener(callBack);
  }
}

void RedPointSystem::RemoveRedPointNodeCallBack(const std::string& path, const OnNumChange& callBack) {
  if (RedPointNode* node = NodeForCallBack(path)) node->numChangeFunc.RemoveListener(callBack);
}

void RedPointSystem::SetRedPointNodeNum(const std::string& path, int num) {
  const auto tree = Root;
  if (!tree || path == RedPointConst::main) return;
  if (HasOnePart(path)) return Log::Error("SetRedPointNodeNum str Error:" + path);
  const std::string complaint =
      Format("Please add \"{0}\" to RedPointSystem.TreeList.SetRedPointNodeCallBack str Error in:", path);
  if (RedPointNode* node = Walk(path, complaint)) node->SetNum(num);
}

int RedPointSystem::GetRedPointNodeNum(const std::string& path) {
  const RedPointNode* node = HasOnePart(path) ? nullptr : Walk(path, "没有当前树节点:");
  return node ? node->num : 0;
}

}  // namespace yx
