#pragma once

#include <memory>
#include <string>

#include "engine/figure/figure.h"
#include "framework/ui/ui.h"
#include "game/activities/quick_use/injecter.h"
#include "game/config/config_enums.h"

namespace yx {

class UIMenPaiTopInfoComponent;

/// The widgets of `<sectpage>` and `<injectionpanel>` (content/views/theme/items.xml), with `txtDesc` and `btnClose`.
class UIInjectionController : public UIController {
 public:
  Ref<Text> txtDesc, txtUpCostDesc, txtCostStone, txtInjectNum;
  Ref<Node> objHasStuff, objNoStuff, transStuffBG;
  Ref<Button> btnInject, btnInject2, btnOneKey, btnUP, btnClose;
  Ref<UIMenPaiTopInfoComponent> uiMenPaiTopInfoComponent;

  void Bind(TemplateBinder& binder) override;
};

/// Base of the talisman's and the formation's screens, which both feed equipment and stones to what they show.
class UIInjectionView : public UIViewOf<UIInjectionController> {
 public:
  virtual void RefreshInfo() = 0;
  virtual void RefreshInjectInfo() = 0;

 protected:
  /// Wires the shared buttons, installs the injecter and draws everything. Overrides call the base.
  void OnShow() override;
  void OnClose() override;

  virtual std::shared_ptr<Injecter> MakeInjecter() const = 0;
  virtual void OnBtnInjectClick() = 0;
  virtual void OnBtnOneKeyClick() = 0;
  virtual void OnBtnUPClick() = 0;

  /// Redraws the top bar, both infos and the master's figure on the main screen.
  void RefreshAll();
  void OfferEquipment(RankGoods rank);
  /// `wording` takes the rank's digit and the number of pieces.
  void ShowCost(const char* wording, RankGoods rank, int pieces, int costStone);
  void ShowInjected(int injected, int needed);
};

/// An injection screen whose controller has further widgets.
template <std::derived_from<UIInjectionController> C>
class UIInjectionViewOf : public UIInjectionView {
 public:
  using ControllerType = C;

  C& Ui() const { return static_cast<C&>(UIInjectionView::Ui()); }
};

}  // namespace yx
