#pragma once

#include "framework/ui/ui.h"

namespace yx {

/// [the sect as a `TowerSectPtr`, optional heading, optional action that runs when the details are closed]
struct UITowerMenPaiDetailsViewParam : UIViewParam {
  ArgList arrayList;
};

class UITowerMenPaiDetailsComponent : public UIController {
 public:
  Ref<Button> buttonClose, buttonConfirm;
  Ref<Image> imgMaster;
  Ref<Text> menPaiDetails, menPaiName;
  WIDGETS(UIController, buttonClose, buttonConfirm, imgMaster, menPaiDetails, menPaiName)
};

/// Describes one sect of a tower.
class UITowerMenPaiDetailsView : public UIViewOf<UITowerMenPaiDetailsComponent, UITowerMenPaiDetailsViewParam> {
 protected:
  void OnShow() override;
};

}  // namespace yx
