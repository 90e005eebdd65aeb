#pragma once

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

struct AchievementDefine;

/// A medal in the list of achievements; a tap explains it.
class ItemAchievement : public Component {
 public:
  WIDGETS(Component, imgIcon, txtName, btnClick)

  void UpdateContent(const AchievementDefine* item);

 private:
  Ref<Image> imgIcon;
  Ref<Text> txtName;
  Ref<Button> btnClick;
};

class UIAchieveController : public UIController {
 public:
  WIDGETS(UIController, closeBtn, rectParent, rectGetScroll, rectUnGetScroll, itemAchievement, itemNoAchievement,
          txtNoneGot, txtNoneLeft, txtGetInfo, imgShare, objNewAchieve, imgNewAchieveIcon, txtNewAchieveName,
          txtNewAchieveDesc)

  Ref<Button> closeBtn;
  Ref<ScrollView> rectParent;
  Ref<Node> rectGetScroll, rectUnGetScroll;      ///< The two grids...
  Ref<Node> itemAchievement, itemNoAchievement;  ///< ...their hidden first cells, from which the others are cloned...
  Ref<Node> txtNoneGot, txtNoneLeft;             ///< ...and what stands in for each while it is empty.
  Ref<Node> objNewAchieve;
  Ref<Text> txtGetInfo, txtNewAchieveName, txtNewAchieveDesc;
  Ref<Image> imgShare, imgNewAchieveIcon;
};

/// The achievements reached and those still open, with the newest one on top.
class UIAchievementView : public UIViewOf<UIAchieveController> {
 protected:
  void OnShow() override;

 private:
  void ShowNewest();
  void ShowShare(size_t achieved);
};

}  // namespace yx
