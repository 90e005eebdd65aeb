#pragma once

#include "game/activities/quick_use/injection_view.h"
#include "game/activities/quick_use/item_use_cells.h"

namespace yx {

class UIZhenFaController : public UIInjectionController {
 public:
  Ref<Button> ZhenFaBtn, ZhenFaSelectBtn;
  Ref<Image> ZhenFaIcon, ZhenFaTypeIcon;
  Ref<Node> objCost, objHint;
  Ref<ItemUseZhenFaInView> ZhenFaitem;
  WIDGETS(UIInjectionController, ZhenFaBtn, ZhenFaSelectBtn, ZhenFaIcon, ZhenFaTypeIcon, objCost, objHint, ZhenFaitem)
};

/// Sends picked equipment into the formation.
class InjecterInZhenFa : public Injecter {
 public:
  bool inject(const SVec2Ptr& entry) override;
};

/// Shows the sect's protective formation, and lays a new one from a diagram, equipment and stones.
class UIZhenFaView : public UIInjectionViewOf<UIZhenFaController> {
 public:
  /// The laid formation, and what the placed diagram costs.
  void RefreshInfo() override;
  /// The placed diagram and the equipment injected so far.
  void RefreshInjectInfo() override;

 protected:
  void OnShow() override;
  void OnClose() override;
  std::shared_ptr<Injecter> MakeInjecter() const override { return std::make_shared<InjecterInZhenFa>(); }
  void OnBtnInjectClick() override;
  void OnBtnOneKeyClick() override;
  void OnBtnUPClick() override;

 private:
  void OnZhenFaBtnClick();
  void Lay();
};

/// Registers the formation screen and the store house's pop-up of a diagram.
void RegisterFormationTypes();

}  // namespace yx
