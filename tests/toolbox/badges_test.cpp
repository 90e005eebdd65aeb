/*
 * Checks two trees of counts that are addressed by path. In the first, a change moves up one level
 * with each frame; in the second, it reaches the ancestors within the call that made it.
 */
#include "framework/services/red_dot/red_dot_mananger.h"
#include "framework/services/red_point/red_point_system.h"
#include "support/engine_test.h"

namespace yx {
namespace {

class RedDotTest : public EngineTest {
 protected:
  RedDotMananger& dots = RedDotMananger::Instance();
};

TEST_F(RedDotTest, AChangeClimbsOneLevelPerFrame) {
  std::vector<int> heard;
  dots.AddListener("a", [&](int value) { heard.push_back(value); });
  dots.ChangeValue("a/b/c", 3);
  dots.ChangeValue("a/b/灵", 4);
  RunFrames();
  EXPECT_EQ(dots.GetValue("a/b"), 7);
  EXPECT_EQ(dots.GetValue("a"), 0);
  RunFrames();
  // The value is already 3, so this is no change and the listener stays quiet.
  dots.ChangeValue("a/b/c", 3);
  RunFrames(3);
  EXPECT_EQ(heard, std::vector{7});
  // The sum stops at the root's children: a holds 7, the root 0.
  EXPECT_EQ(dots.Root->Value(), 0);
  // The four are a, b, c and 灵, so deeper nodes count too.
  EXPECT_EQ(dots.Root->ChildCount(), 4);
  EXPECT_EQ(dots.GetTreeNode("a/b/c")->FullPath(), "a/b/c");
}

TEST_F(RedDotTest, RefusesBadPathsAndValuesForInnerNodes) {
  for (const char* path : {"", "/a", "a//b", "a/"}) EXPECT_THROW(dots.GetTreeNode(path), std::invalid_argument) << path;
  dots.GetTreeNode("x/y/z");
  // A child alone does not prevent removal: the next test removes a/b with c below it, after
  // naming a/b itself in AddListener. Here x/y only came about on the way to z.
  EXPECT_FALSE(dots.RemoveTreeNode("x/y"));
  EXPECT_THROW(dots.ChangeValue("x", 1), std::logic_error);
  EXPECT_THROW(dots.Root->AddChild({"wxy", 1, 1}), std::logic_error);
}

TEST_F(RedDotTest, ARemovedBranchIsForgottenWhole) {
  dots.ChangeValue("a/b/c", 3);
  // Removes the branch from within its own notification, before the sum has climbed to a.
  dots.AddListener("a/b", [&](int) { EXPECT_TRUE(dots.RemoveTreeNode("a/b")); });
  RunFrames(3);
  EXPECT_EQ(dots.GetValue("a"), 0);
  EXPECT_EQ(dots.GetValue("a/b/c"), 0);
  dots.ChangeValue("a/b/c", 5);
  RunFrames(2);
  // Had the old listener outlived its branch, it would have removed a/b again and a would not get
  // the 5.
  EXPECT_EQ(dots.GetValue("a"), 5);
  dots.RemoveAllTreeNode();
  EXPECT_EQ(dots.GetValue("a/b/c"), 0);
}

using RedPointTest = EngineTest;

TEST_F(RedPointTest, CountsReachEveryAncestorAtOnce) {
  RedPointSystem& points = RedPointSystem::Instance();
  points.SetRedPointNodeNum(RedPointConst::shop, 9);
  points.ResetRedPointNodeNum();
  points.Initialize();
  std::string heard;
  const RedPointSystem::OnNumChange note = [&](RedPointNode& node) {
    heard += node.name + std::to_string(node.num) + " ";
  };
  // Adding a callback reports the present number at once, hence "Main0 shop0"; the two unknown
  // paths report nothing.
  for (const char* path : {"Main", "Main.shop", "Other", "Main.none"}) points.AddRedPointNodeCallBack(path, note);
  points.SetRedPointNodeNum("Main.character", 1);
  for (const char* path : {"Any.shop", "Main.shop", "Main", "shop", "Main.none"}) points.SetRedPointNodeNum(path, 2);
  points.Root->SetNum(50);
  EXPECT_EQ(points.GetRedPointNodeNum("Main.shop"), 2);
  EXPECT_EQ(points.GetRedPointNodeNum("Main"), 0);
  points.RemoveRedPointNodeCallBack("Main.shop", note);
  points.OnLoggedIn();
  // Main1 is character alone and Main3 adds the shop's 2. The login then clears character, which
  // leaves Main2, and the shop, which leaves Main0. That last change of the shop is not heard, as
  // its callback is gone.
  EXPECT_EQ(heard, "Main0 shop0 Main1 shop2 Main3 Main2 Main0 ");
}

}  // namespace
}  // namespace yx
