#pragma once

#include "engine/figure/figure.h"
#include "engine/widgets/widgets.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

struct AchievementDefine;

struct UIAchievementTipsViewParam : UIViewParam {
  ArgList _arrayList;  ///< [the row, optional action that runs when the player closes the tip]
  bool isNew = false;  ///< The goal has just been reached.
};

class UIAchieveTipsController : public UIController {
 public:
  WIDGETS(UIController, objShow, objGet, txtGetName, imgIcon, figureGlory, txtName, txtDesc, btnClose, btnMask, btnSure,
          rectTransSlider, rectTransSliderFr, txtSlider)

  Ref<Node> objShow, objGet, rectTransSlider;
  Ref<Text> txtGetName, txtName, txtDesc, txtSlider;
  Ref<Image> imgIcon, rectTransSliderFr;
  Ref<Figure> figureGlory;
  Ref<Button> btnClose, btnMask, btnSure;
};

/// One achievement: its goal and progress, or the news that it has been reached.
class UIAchieveTipsView : public UIViewOf<UIAchieveTipsController, UIAchievementTipsViewParam> {
 protected:
  void OnShow() override;

 private:
  void ShowProgress(const AchievementDefine& row);
  void SetGetType(const AchievementDefine& row);
  void OnCloseSelf();

  Action<> callBack;
};

/// Paints the achievement's medal.
void ShowMedal(Image& image, const AchievementDefine& row);

}  // namespace yx
