/*
 * Checks which canvas receives a tap when several overlap, and how anchors and reparenting place a
 * node. The tests share a scaled root canvas, which the expected numbers show to be 1080 by 2160
 * units.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"
#include "support/engine_test.h"

namespace yx {
namespace {

class CanvasTest : public EngineTest {
 protected:
  CanvasTest() {
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
  }

  // Each sheet fills the root, so all of them overlap at the centre and their sorting alone
  // decides which is hit.
  Node* AddSheet(std::string name, int layer, int order) {
    Node* node = Node::Create(std::move(name), root);
    node->Stretch();
    Canvas* canvas = node->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = layer;
    canvas->sortingOrder = order;
    node->AddComponent<Graphic>()->raycastTarget = true;
    return node;
  }

  static std::string HitAtCentre() {
    const Graphic* graphic = CanvasElement::HitTest(Screen::Size() / 2).graphic;
    return graphic ? graphic->GetNode()->Name() : "";
  }

  Node* root = Node::Create("root");
};

TEST_F(CanvasTest, TapsGoToTheHighestCanvasThatTakesThem) {
  // Layer counts before order: toast wins with order 0 against dialog's 1.
  Node* toast = AddSheet("toast", 107, 0);
  Node* dialog = AddSheet("dialog", 106, 1);
  AddSheet("newer", 101, 3);
  AddSheet("older", 101, 2);
  EXPECT_EQ(HitAtCentre(), "toast");

  // Without blocksRaycasts a sheet lets taps through, whereas one that is merely not interactable
  // still takes them and shields what lies below.
  toast->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  dialog->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_EQ(HitAtCentre(), "dialog");

  dialog->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(HitAtCentre(), "newer");
}

TEST_F(CanvasTest, AnchorsFollowTheParentAndReparentingCanKeepThePlace) {
  EXPECT_NEAR(root->WorldCorners()[1].y, 10.8, 1e-4);

  Node* bar = Node::Create("bar", root);
  bar->SetAnchors({0, 1}, {1, 1});
  // The width is 1080 less 40 on either side. The bar hangs 200 down from the top edge at 1080, so
  // its centre is at 980.
  bar->SetOffsets({40, -200}, {-40, 0});
  EXPECT_EQ(bar->Size(), (Vector2{1000, 200}));
  EXPECT_EQ(bar->LocalPosition(), (Vector2{0, 980}));

  Node* mirror = Node::Create("mirror", root);
  // The negative scale mirrors as well as enlarges, so keeping the bar in place means undoing
  // both.
  mirror->SetLocalScale({-2, 2});
  mirror->SetAnchoredPosition({100, 100});
  const Rect before = Screen::BoundsOf(bar);
  bar->SetParent(mirror, true);
  EXPECT_NEAR((Screen::BoundsOf(bar).Min() - before.Min()).Length(), 0, 0.01);
  EXPECT_NEAR((Screen::BoundsOf(bar).Max() - before.Max()).Length(), 0, 0.01);
  EXPECT_EQ(root->Find("mirror/bar"), bar);
}

}  // namespace
}  // namespace yx
