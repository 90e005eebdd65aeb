#pragma once

#include <memory>

#include "engine/widgets/recycling_list.h"
#include "tower/hub/tower_top_info_view.h"

namespace yx {

struct MenPaiSoarData;

/// What the list is opened for: to look, to make room, or to pick a sect for attacks or for the gods.
enum class ShowMenpaiType { None = 0, Show = 1, Replace = 2, Select = 3, BattleSelect = 4 };

/// The row of one sect of the tower.
class ItemMenpai : public Component {
 public:
  void UpdateContent(std::shared_ptr<MenPaiSoarData> sect, ShowMenpaiType type);
  /// Heals the sect by the time that has passed, and shows its state.
  void UpdateRecoverTime();

  Ref<Image> imgIcon;
  Ref<Text> txtName, txtMatserName, txtPower, txtStatus, reMindTime;
  Ref<Button> btnReplace, btnSelect, btnBg;
  WIDGETS(Component, imgIcon, txtName, txtMatserName, txtPower, txtStatus, reMindTime, btnReplace, btnSelect, btnBg)

 private:
  void Replace();
  void Select();

  std::shared_ptr<MenPaiSoarData> menPaiSoarData;
  ShowMenpaiType showMenpaiType = ShowMenpaiType::Show;
};

struct UITowerMenPaiViewParam : UIViewParam {
  ShowMenpaiType showMenpaiType = ShowMenpaiType::Show;
};

class UITowerMenpaiController : public UITowerTopInfoBase {
 public:
  Ref<Button> closeBtn;
  Ref<Node> objReplaceHint;
  Ref<RecyclingList> uiTowerMenPaiScrollView;
  WIDGETS(UITowerTopInfoBase, closeBtn, objReplaceHint, uiTowerMenPaiScrollView)
};

/// The sects that live in the tower.
class UITowerMenPaiView : public UIViewOf<UITowerMenpaiController, UITowerMenPaiViewParam> {
 protected:
  void OnShow() override;
  void OnClose() override;

 private:
  bool IsReplacing() const { return kShowMenpaiType == ShowMenpaiType::Replace; }

  ShowMenpaiType kShowMenpaiType = ShowMenpaiType::Show;
};

}  // namespace yx
