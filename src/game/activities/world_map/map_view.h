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
  Ref<Node> itemMapPrefab, itemMonsterPrefab, transRootItem, goRootSelect, selectButtons;
  Ref<Node> moreLeft, moreRight, moreUp, moreDown;  ///< The signs that the map goes on beyond an edge.
  Ref<Button> buttonClose, buttonZhenFa, buttonLook, buttonRob, buttonAttack, buttonHandleEmpty;
  Ref<UIMenPaiTopInfoComponent> uiMenPaiTopInfoComponent;

  std::vector<Ref<ItemMap>> listItemMap;
  Ref<ItemMonsterMap> MonsterXiamMenItem;
  int idMapCurrClick = 0;    ///< The node last tapped.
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
  void ShowEdgeCues(Vector2 offset);
  void HideSelection();

  void OnButtonLookClick();
  void OnButtonRobClick();
  void OnButtonAttackClick();
  /// Says why not when it is false.
  bool CanMarch() const;
  void RecordConquest(const XianMenDefine& row);
};

/// Registers the map with its nodes and dialogs.
void RegisterWorldMapTypes();

}  // namespace yx
