#pragma once

#include <vector>

#include "framework/ui/ui.h"
#include "game/model/sect/sect_types.h"

namespace yx {

class ItemMap;
class ItemMonsterMap;
class UIMenPaiTopInfoComponent;
struct XianMenDefine;

class UIMapController : public UIController {
 public:
  static constexpr int kAttack = 1, kRob = 2;

  void Bind(TemplateBinder& binder) override;

  Ref<ScrollView> scrollMap;
  Ref<Image> imgBgMap;
  Ref<Node> itemMapPrefab, itemMonsterPrefab, transRootItem, goRootSelect, selectPointer, selectPanel, selectButtons;
  /// The signs that the map goes on beyond an edge; a tap moves the map that way.
  Ref<Button> moreLeft, moreRight, moreUp, moreDown;
  Ref<Button> buttonClose, buttonZhenFa, buttonLook, buttonRob, buttonAttack, buttonHandleEmpty;
  Ref<UIMenPaiTopInfoComponent> uiMenPaiTopInfoComponent;

  std::vector<Ref<ItemMap>> listItemMap;
  Ref<ItemMonsterMap> MonsterXiamMenItem;
  int idMapCurrClick = 0;    ///< The node last tapped.
  Ref<Node> nodeCurrClick;   ///< Its place, which the orders point at.
  int attackType = kAttack;  ///< What the squad being picked is for.
};

/// The map of the run's rivals, from which they are looked at, robbed and conquered.
class UIMapView : public UIViewOf<UIMapController> {
 public:
  FriarList tempBattleFriarList;  ///< The squad of the next battle.

  void SetBattleFriarList(FriarList friars) { tempBattleFriarList = std::move(friars); }
  /// Offers what can be done with a node.
  void Select(const ItemMap& item);
  /// Fights the node last tapped and opens the result.
  void Attack();
  void UpdateAttackedXianMen(int idMap);
  void CloseMonster(bool isPass);
  void RefreshTopBar();

 protected:
  void OnShow() override;
  void OnFocus() override { RefreshTopBar(); }

 private:
  void PastAwake();
  void OpenUI();
  void CreateAllXianMen();
  void CreateMonsterXianMen();
  /// Moves the first view a little, so that no sect's name is cut at its edges.
  void KeepNamesWhole();
  void OnMapMoved(Vector2 offset);
  /// Shows a sign at each edge beyond which the map goes on, unless it would cover the orders or a name.
  void ShowEdgeCues(Vector2 offset);
  void PanBy(Vector2 step);
  /// Sets the orders above or below their place, whichever hides fewer names, and wholly inside the window.
  void PlaceOrders();
  /// Moves the orders in their panel no further than it takes to bring them inside the window, and tells how many
  /// names, and whether the place's own picture, they then cover.
  int PlaceOrdersOn(bool isBelow);
  void HideSelection();

  void OnButtonLookClick();
  void OnButtonRobClick();
  void OnButtonAttackClick();
  /// Says why not when it is false.
  bool CanMarch() const;
  void RecordConquest(const XianMenDefine& row);

  bool isOrdersBelow_ = false;
};

/// Registers the map with its nodes and dialogs.
void RegisterWorldMapTypes();

}  // namespace yx
