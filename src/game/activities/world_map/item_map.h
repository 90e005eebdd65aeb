#pragma once

#include "engine/widgets/widgets.h"

namespace yx {

class UIMapView;
struct XianMenDefine;

/// What surrounds a place's picture and name to tell whose it is. Its template is "MapMark".
class MapMark : public Component {
 public:
  enum class Owner { Self, Conquered, Rival, Beast };

  Ref<Image> shadow, plate, flag;
  WIDGETS(Component, shadow, plate, flag)

  void Show(Owner owner);
};

/// A sect's node on the map.
class ItemMap : public Component {
 public:
  Ref<Text> textName;
  Ref<Image> icon;
  Ref<Button> buttonCollider;
  WIDGETS(Component, textName, icon, buttonCollider)

  Ref<UIMapView> uiMapView;
  const XianMenDefine* xianMenDefine = nullptr;

  void ShowUI(const XianMenDefine& row, UIMapView* view);
  /// Shows that the place has been taken.
  virtual void ShowIconLightOut() { Draw(); }

 protected:
  virtual void Draw();

 private:
  void OnItemClick();
};

/// The ancient beast's node.
class ItemMonsterMap : public ItemMap {
 public:
  void ShowIconLightOut() override { GetNode()->SetActive(false); }

 protected:
  void Draw() override;
};

}  // namespace yx
