#pragma once

#include <string>

#include "engine/figure/figure.h"
#include "framework/ui/ui.h"
#include "game/activities/world_map/rivals.h"

namespace yx {

/// Opens any of the map's dialogs.
struct UIMapLookViewParam : UIViewParam {
  int xianMenID = 0;
};

class UIMapLookController : public UIController {
 public:
  Ref<Text> TextNameGuild, TextDesc, textName, textFight, textLingDi, textFriar;
  Ref<Image> icon;
  Ref<Node> fightName, BgLingDi, BgSpy;
  Ref<Button> BtnClose, ButtonOK, ButtonSpy;
  Ref<Figure> skeEffSpy;
  WIDGETS(UIController, TextNameGuild, TextDesc, textName, textFight, textLingDi, textFriar, icon, fightName, BgLingDi,
          BgSpy, BtnClose, ButtonOK, ButtonSpy, skeEffSpy)
};

/// Describes one place of the map, and sends spies to learn a rival's strength.
class UIMapLookView : public UIViewOf<UIMapLookController, UIMapLookViewParam> {
 public:
  void AfterSpySuc();
  /// "3人筑基，12人练气，"
  static std::string GetDiscipleStrByDict(const RealmCounts& counts);

 protected:
  void OnShow() override;

 private:
  void ShowConquered(const XianMenDefine& row);
  void ShowRival(const XianMenDefine& row);
  void ShowStrength();
  void UpdatePanel(bool isNeedSpy);
  void OnSpyClick();

  int xianMenID = 0;
};

}  // namespace yx
