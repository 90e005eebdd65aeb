#pragma once

#include "framework/ui/ui.h"

namespace yx {

struct UIPolicyViewParam : UIViewParam {
  Action<> cb;  ///< Runs when the player agrees.
};

class UIPolicyController : public UIController {
 public:
  WIDGETS(UIController, btnUserAgreement, btnPrivacyPolicy, btnAgree, btnDisAgree)

  Ref<Button> btnUserAgreement, btnPrivacyPolicy, btnAgree, btnDisAgree;
};

/// Asks for the consent that is kept with the save. Refusing quits the game.
class UIPolicyView : public UIViewOf<UIPolicyController, UIPolicyViewParam> {
 protected:
  void OnShow() override;
};

}  // namespace yx
