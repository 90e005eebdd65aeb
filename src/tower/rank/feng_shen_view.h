#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/recycling_list.h"
#include "framework/ui/tabs/tabs.h"
#include "framework/ui/ui.h"
#include "tower/babel_tower_manager.h"

namespace yx {

/// One place of a ranking.
class ItemRank : public Component {
 public:
  void ShowUI(const web::RankData& rankData, int index, ShowRankType type);

  std::vector<std::shared_ptr<Sprite>> rankSprites;  ///< The medals of the first places.
  Ref<Image> imgRank, imgIcon;
  Ref<Text> txtRankNum, txtName, txtLvl, txtData;
  WIDGETS(Component, rankSprites, imgRank, imgIcon, txtRankNum, txtName, txtLvl, txtData)
};

class UIFengShenController : public UIController {
 public:
  Ref<Button> closeBtn;
  Ref<TabGroup> tabGroup;
  Ref<RecyclingList> uiFengShenScrollView;
  Ref<ItemRank> myItemRank;
  Ref<Text> txtSoar, txtEffectTime, txtOverTime;
  WIDGETS(UIController, closeBtn, tabGroup, uiFengShenScrollView, myItemRank, txtSoar, txtEffectTime, txtOverTime)
};

/// The towers that have soared in this cycle, by force and by how early they did.
class UIFengShenView : public UIViewOf<UIFengShenController> {
 protected:
  void OnShow() override;

 private:
  void OnTabClick(Tab* tab, const PointerData& pointer);
  void UpdateTime();
  Task<> Fetch(ShowRankType type);
  void ShowRanking(const web::GetRankResponse& ranking);

  ShowRankType kShowRankType = ShowRankType::Force;
};

}  // namespace yx
