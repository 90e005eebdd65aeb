#pragma once

#include <string>

#include "framework/ui/ui.h"

namespace yx {

struct UIFinishViewParam : UIViewParam {
  std::string reasonDead;  ///< Why the run ended.
  bool isKept = false;     ///< The end was kept by an earlier launch, with its points.
};

class UIFinishController : public UIController {
 public:
  Ref<Node> objDouble, goRootContinue;
  Ref<Text> textDeadDesc, textZhenyuan;
  Ref<Button> buttonOnce, buttonThreeTimes, buttonContinue;
  WIDGETS(UIController, objDouble, goRootContinue, textDeadDesc, textZhenyuan, buttonOnce, buttonThreeTimes,
          buttonContinue)

  int iGetZhenyuan = 0;
};

/// The end of every run: it says why, pays the spirit points and starts the rebirth.
class UIFinishView : public UIViewOf<UIFinishController, UIFinishViewParam> {
 public:
  /// Offers to play on in a run that was won.
  void ShowContinue();
  /// The spirit points that the run has earned.
  static int GetZhenyuan();
  /// The run has ended: its end is written at once, so that a launch opens it again with the same points and plays no
  /// month after it.
  static void KeepEnd(const std::string& reason);
  /// Opens the end that an earlier launch kept, when the run has one.
  static Task<> ShowKeptEnd();

 protected:
  void OnShow() override;
  void OnClose() override;

 private:
  void OnButtonOnceClick() { Rebirth(1); }
  void OnButtonThreeTimesClick();
  void OnButtonContinueClick();
  void Rebirth(int times);
  static void DoRebirth();

  bool isPaid_ = false;
};

}  // namespace yx
