#pragma once

#include <array>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace yx {

class Button;
class Image;
class Text;
class UIMainView;
struct PlotDefine;

/// One row of the plot log: a text, perhaps a line of effects, perhaps answers. Rows are pooled.
class ItemMainPlot : public Component {
 public:
  void Bind(TemplateBinder& binder) override;
  void ShowUI(const PlotDefine& plotDefine, UIMainView& mainView);
  void DisableSelectInterable();

  Ref<Button> buttonItem;
  Ref<Text> textContent, textAttr;
  Ref<Node> goRootAttr, goRootSelect;
  Ref<Button> buttonSelector1, buttonSelector2, buttonSelector3;
  Ref<Text> textSelector1, textSelector2, textSelector3;
  Ref<Image> image1, image2;  ///< The video mark of the first and of the second answer.

 protected:
  void Awake() override;

 private:
  std::array<Button*, 3> Buttons() const;
  void ShowAnswers(const PlotDefine& plot);
  /// Which option each button shows: the idle-ad offer may swap its two.
  std::array<int, 3> ArrangeOptions(const PlotDefine& plot);
  void Answer(const PlotDefine& plot, int option);
  void DisabelGuanGaoImage();

  Ref<UIMainView> uiMainView;
};

}  // namespace yx
