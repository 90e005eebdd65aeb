#pragma once

#include <vector>

#include "framework/ui/ui.h"

namespace yx {

class UISelectTalentView;

/// One talent on offer. A tap picks it or lets it go.
class ItemSelectTalent : public Component {
 public:
  Ref<Text> textName, textDesc;
  Ref<Node> bgSelect;
  Ref<Button> buttonSelect;
  Ref<Image> iconQuality;
  WIDGETS(Component, textName, textDesc, bgSelect, buttonSelect, iconQuality)

  int idTalent = 0;
  bool isSelect = false;
  Ref<UISelectTalentView> uiSelectTalentView;

  void ShowUI();

 private:
  void OnButtonSelectClick();
};

class UISelectTalentController : public UIController {
 public:
  Ref<Node> transRootTalent, itemTalent;
  Ref<Button> buttonReturn, buttonRefresh, buttonConfirm;
  WIDGETS(UIController, transRootTalent, itemTalent, buttonReturn, buttonRefresh, buttonConfirm)

  std::vector<int> listShowTalent;
  std::vector<int> listSelectTalent;  ///< In the order picked.
};

/// The last step of a founding: two talents out of ten, for the master and the sect.
class UISelectTalentView : public UIViewOf<UISelectTalentController> {
 public:
  static constexpr size_t kOffered = 10;
  static constexpr size_t kPicked = 2;

  bool IsLimitTalent() const { return Ui().listSelectTalent.size() >= kPicked; }
  void AddTalent(int id);
  void RemoveTalent(int id) { std::erase(Ui().listSelectTalent, id); }

 protected:
  void OnShow() override;

 private:
  void Random10Talent();
  void OnRefreshAdEnded(bool isRewarded);
  void OnButtonConfirmClick();
  void OnButtonReturnClick();
};

void RegisterTalentTypes();

}  // namespace yx
