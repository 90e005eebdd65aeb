/*
 * Declares the widgets of the sect creation screen and the view that drives them. The controller
 * holds the bound fields, buttons and effects along with the refresh count; the view holds the
 * master's chosen root and name character between taps. Button callbacks change this state, and
 * confirming reads it.
 */
#pragma once

#include <array>
#include <string>

#include "engine/figure/figure.h"
#include "engine/ui/canvas.h"
#include "framework/ui/ui.h"
#include "game/sim/founding/checked_name_field.h"

namespace yx {

struct CleverRootDefine;

class UICreateMenPaiController : public UIController {
 public:
  // Sizes inputTree, and through it the number of names that a confirmed charter carries.
  static constexpr size_t kGenerations = 18;

  Ref<CheckedNameField> inputMenPaiName, inputFirstName, inputRoleName;
  std::array<Ref<ItemSecondName>, kGenerations> inputTree;
  Ref<Button> buttonRandomMenPai, buttonRandomFirstName, buttonRandomRoleName, buttonRandomTree, buttonConfirm;
  Ref<Button> buttonRootTips, buttonRefresh, buttonSingleRootAd, buttonBlessAd;
  Ref<Text> textCleverRoot, textRefreshTimes, textBless;
  Ref<CanvasGroup> imageBless;
  Ref<Node> effectSingleRoot;
  Ref<Figure> effectAdReward;
  WIDGETS(UIController, inputMenPaiName, inputFirstName, inputRoleName, inputTree, buttonRandomMenPai,
          buttonRandomFirstName, buttonRandomRoleName, buttonRandomTree, buttonConfirm, buttonRootTips, buttonRefresh,
          buttonSingleRootAd, buttonBlessAd, textCleverRoot, textRefreshTimes, textBless, imageBless, effectSingleRoot,
          effectAdReward)

  int currTimes = 0;  ///< Refreshes of the master's root that are left.
};

/// Where the player names the sect, its master and its eighteen generations, and rolls the master's spirit root.
class UICreateMenPaiView : public UIViewOf<UICreateMenPaiController> {
 protected:
  void OnShow() override;

 private:
  void PastAwake();
  void OpenUI();

  void RandomMenPaiName();
  void RandomFirstName();
  void RandomRoleName();
  void RandomTree();

  void RollCleverRoot();
  void SetCleverRoot(const CleverRootDefine* root);
  void SetRefreshTimes(int times);
  void OnRefreshClick();
  void OnSingleRootAdEnded(bool isRewarded);
  void OnBlessAdEnded(bool isRewarded);
  void CelebrateAt(const Button& button, const std::string& toast);

  /// Why the names cannot be taken, or null.
  const char* Refusal() const;
  void OnConfirmClick();

  // The part of the master's name last drawn by RandomRoleName; typing in the field does not
  // update it.
  std::string secondNameMaster;
  // Not owned by the view. Null until SetCleverRoot receives a root, in which case confirming
  // sends ID 0.
  const CleverRootDefine* cleverRootMasterDefine = nullptr;
};

}  // namespace yx
