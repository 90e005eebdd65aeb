#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/figure/figure.h"
#include "engine/widgets/scroll_view.h"
#include "framework/ui/ui.h"
#include "game/model/static_helper.h"

namespace yx {

/// [`MenpaiBattleResult`, heading, the texts of the two teams and of the outcome as `std::vector<std::string>`]
struct UITowerBattleResultViewParam : UIViewParam {
  ArgList arrayList;
};

class UITowerBattleResultController : public UIController {
 public:
  std::vector<std::shared_ptr<Sprite>> kSprites;  ///< A loss, then a win.
  Ref<Image> imgIcon;
  Ref<Button> buttonClose, buttonConfirm;
  Ref<Text> myTeamDetails, enemyTeamDetails, result;
  Ref<ScrollView> battleInfoTransform;
  WIDGETS(UIController, kSprites, imgIcon, buttonClose, buttonConfirm, myTeamDetails, enemyTeamDetails, result,
          battleInfoTransform)
};

/// The report of a battle between two towers.
class UITowerBattleResultView : public UIViewOf<UITowerBattleResultController, UITowerBattleResultViewParam> {
 public:
  static void Open(StaticHelper::MenpaiBattleResult result, std::vector<std::string> texts);

 protected:
  void OnShow() override;
};

class UIPlayDefineComponent : public UIController {
 public:
  Ref<Figure> seekDefine;
  WIDGETS(UIController, seekDefine)
};

/// Shows a protective formation taking a blow, and closes itself.
class UIPlayDefineView : public UIViewOf<UIPlayDefineComponent> {
 protected:
  void OnShow() override;
};

}  // namespace yx
