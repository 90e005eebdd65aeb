#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/input_field.h"
#include "framework/ui/ui.h"

namespace yx {

class UIGMController : public UIController {
 public:
  Ref<Button> buttonOpen, buttonClose, objBG, btn1, btn2, fastAddTrea, fastAddFriar, immediaRollBtn;
  Ref<Node> transPanel;
  Ref<Text> txtError;
  Ref<InputField> input1, input2, input3;
  WIDGETS(UIController, buttonOpen, buttonClose, objBG, btn1, btn2, fastAddTrea, fastAddFriar, immediaRollBtn,
          transPanel, txtError, input1, input2, input3)
};

/// The developer panel: a button that stays on screen and folds out commands for the running game.
class UIGMView : public UIViewOf<UIGMController> {
 public:
  /// 0 for anything but a run of digits that fits an int.
  static int GetValue(std::string_view text);
  static bool IsInteger(std::string_view text);

 protected:
  void OnShow() override;
  void OnClickMaskArea() override { OnButtonCloseClick(); }

 private:
  void PastAwake();
  void Unfold(bool isOpen);
  /// For three seconds.
  void ShowCurInfo(std::string text);
  /// Says so when there is no run on screen.
  bool RequireMainScreen();
  static int CalcFriarCount();

  void OnButtonOpenClick() { Unfold(!Ui().transPanel->IsActive()); }
  void OnButtonCloseClick() { Unfold(false); }
  void OnButton1Click();
  void OnButton2Click();
  void OnFastAddTreature();
  void OnFastAddFriar();
  void OnImmediaRoll();

  Timer kErrCoroutine;
};

}  // namespace yx
