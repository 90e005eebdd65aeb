#pragma once

#include <optional>
#include <vector>

#include "engine/figure/figure.h"
#include "framework/core/record_fields.h"
#include "framework/ui/ui.h"

// The shell of a tutorial guide. The game defines no guide steps, and nothing opens the view.
namespace yx {

/// The guide groups that the player has been through; a model of the per-user archive.
struct GuideModel {
  std::optional<std::vector<int>> completedGroupIds;
  int lastCompletedGroupId = 0;

  RECORD_FIELDS(completedGroupIds, lastCompletedGroupId)
};

/// Marks a condition of a guide step in the type registry.
struct GuideConditionAttribute {};

struct UIGuideViewParam : UIViewParam {
  int groupId = 0;
};

class UIGuideViewController : public UIController {
 public:
  WIDGETS(UIController, goClick, goDialog, goTips, unmask, rtAnimation, rtTarget, btn, skeletonGraphic, btnDialog,
          txtDialog, goNext, txtTips)

  Ref<Node> goClick, goDialog, goTips, unmask, rtAnimation, rtTarget, goNext;
  Ref<Button> btn, btnDialog;
  Ref<Figure> skeletonGraphic;
  Ref<Text> txtDialog, txtTips;
};

/// Points at a widget and explains it.
class UIGuideView : public UIViewOf<UIGuideViewController, UIGuideViewParam> {};

/// Keeps a tip box below the widget that it is about, or above when there is no room.
class UIGuideTipsPositionFit : public Component {
 public:
  void Bind(TemplateBinder& binder) override { binder.ReadReference("target", target); }

  Ref<Node> target;

 private:
  void LateUpdate() override;
};

}  // namespace yx
