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
  /// Closes the answers: the one taken keeps its button and a mark, the others are left as plain words.
  void DisableSelectInterable();

  Ref<Button> buttonItem;
  Ref<Text> textContent, textAttr;
  Ref<Node> goRootAttr, goRootSelect;
  Ref<Button> buttonSelector1, buttonSelector2, buttonSelector3;
  Ref<Text> textSelector1, textSelector2, textSelector3;
  Ref<Image> image1, image2;          ///< The video mark of the first and of the second answer.
  Ref<Image> taken1, taken2, taken3;  ///< The mark of the answer taken.

 protected:
  void Awake() override;

 private:
  std::array<Button*, 3> Buttons() const;
  void ShowAnswers(const PlotDefine& plot);
  /// Which option each button shows: the idle-ad offer may swap its two.
  std::array<int, 3> ArrangeOptions(const PlotDefine& plot);
  void Answer(const PlotDefine& plot, int option);
  void DisabelGuanGaoImage();
  /// Open answers look as the template draws them; closed ones as said above.
  void ShowAnswerLooks(bool isOpen);

  Ref<UIMainView> uiMainView;
  int taken_ = -1;  ///< The button of the answer taken, or -1.
};

}  // namespace yx
