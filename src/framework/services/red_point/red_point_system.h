#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/global.h"

namespace yx {

/// The paths of the red points.
struct RedPointConst {
  static constexpr const char* main = "Main";
  static constexpr const char* character = "Main.character";
  static constexpr const char* shop = "Main.shop";
};

/// A count that is added to all the counts above it.
class RedPointNode {
 public:
  /// Only a leaf takes a count.
  void SetNum(int newNum);
  /// Adds to this node and to every ancestor.
  void RefreshNum(int addNum);
  void NotifyNumChange() { numChangeFunc.Invoke(*this); }

  std::string name;
  int num = 0;
  Event<RedPointNode&> numChangeFunc;
  RedPointNode* parent = nullptr;
  std::map<std::string, std::unique_ptr<RedPointNode>> childs;

 private:
  void Propagate(int64_t difference);
};

/// A fixed tree of badge counts, addressed by paths such as "Main.shop". A bad path is logged and changes nothing.
class RedPointSystem {
 public:
  using OnNumChange = Action<RedPointNode&>;

  static RedPointSystem& Instance() { return Global<RedPointSystem>(); }
  /// The paths that the tree is built from.
  static std::vector<std::string>& TrssList();

  void Initialize() { InitRedPointTressNode(); }
  /// Replaces the tree, and with it the callbacks.
  void InitRedPointTressNode();
  /// Sets every leaf under the node to 0.
  void SetchildNodenum(RedPointNode& node);
  void OnLoggedIn() { ResetRedPointNodeNum(); }
  void ResetRedPointNodeNum();

  /// Calls the callback once at once.
  void AddRedPointNodeCallBack(const std::string& path, const OnNumChange& callBack);
  void RemoveRedPointNodeCallBack(const std::string& path, const OnNumChange& callBack);
  void SetRedPointNodeNum(const std::string& path, int num);
  /// 0 for the root.
  int GetRedPointNodeNum(const std::string& path);

  std::shared_ptr<RedPointNode> Root;

 private:
  RedPointNode* Walk(const std::string& path, const std::string& complaint);
  RedPointNode* NodeForCallBack(const std::string& path);
};

}  // namespace yx
