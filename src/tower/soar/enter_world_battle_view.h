#pragma once

#include <array>
#include <memory>

#include "tower/hub/tower_top_info_view.h"

namespace yx {

struct MenPaiSoarData;

/// The card of a god, or of the sect that faces him. Its template says which, by its frame, colour and title.
class ItemEnterWorldBattle : public Component {
 public:
  /// Without a sect the card keeps the one it has: the last to fall, when all are dying.
  void ShowUI(std::shared_ptr<const MenPaiSoarData> sect);

  Ref<Image> imgIcon;
  Ref<Text> txtName, txtForce, txtStatue;
  WIDGETS(Component, imgIcon, txtName, txtForce, txtStatue)

 private:
  std::shared_ptr<const MenPaiSoarData> sect_;
};

class UIEnterWorldBattleController : public UITowerTopInfoBase {
 public:
  Ref<Button> btnSelect, btnChallenge, btnFail;
  std::array<Ref<ItemEnterWorldBattle>, 2> itemEnterWorldBattle;  ///< The god, then the player's sect.
  WIDGETS(UITowerTopInfoBase, btnSelect, btnChallenge, btnFail, itemEnterWorldBattle)
};

/// The gate of heaven, where the player's sects meet the gods one after another.
class UIEnterWorldBattleView : public UIViewOf<UIEnterWorldBattleController> {
 public:
  void UpdateBattleInfo();
  void UpdateSelfMenpai();

 protected:
  void OnShow() override;
};

}  // namespace yx
