/*
 * Deals a random set of talents and carries the player's picks into the founding. Random10Talent
 * draws the ids and builds a cell for each, and a tapped cell reports to the view, which keeps the
 * picks in its controller. Confirming hands them to Founding once there are enough, a rewarded ad
 * deals a new set, and the return button goes back to the previous screen.
 */
#include "game/activities/talents/select_talent_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/founding/founding.h"
#include "game/sim/helpers/ui_helper.h"
#include "monetisation/ads/sdk_helper.h"

namespace yx {
namespace {

struct QualityLook {
  const char* color;
  const char* frame;
};

// Qualities other than A and S share the last look.
QualityLook LookOf(TypeQuality quality) {
  if (quality == TypeQuality::A) return {"#87569F", "Ty_Tianfu_Di_1_2"};
  if (quality == TypeQuality::S) return {"#DF8B15", "Ty_Tianfu_Di_1_3"};
  return {"#489BCE", "Ty_Tianfu_Di_1_1"};
}

/// Different talents, as many as the table has if that is fewer.
std::vector<int> DrawTalents(size_t count) {
  std::vector<int> left, drawn;
  for (const TalentDefine& talent : Tables().Talent) left.push_back(talent.ID);
  // Stops early when the table runs out: asked for 10 with 6 rows, it returns 6 in random order.
  while (drawn.size() < count && !left.empty()) {
    drawn.push_back(left[Random::Shared().Index(std::ssize(left))]);
    // The value comes from `drawn`, since std::erase takes it by reference and shifts the elements
    // of `left` while comparing.
    std::erase(left, drawn.back());
  }
  return drawn;
}

}  // namespace

void ItemSelectTalent::ShowUI() {
  // The id must be set and present in the table before this call, as the row is used untested.
  const TalentDefine& talent = *Tables().GetTalentByID(idTalent);
  const QualityLook look = LookOf(talent.quality);
  textName->SetText(Format("<color={0}>{1}</color>", look.color, talent.Name));
  textDesc->SetText(Format("<color={0}>{1}</color>", look.color, talent.Desc));
  iconQuality->SetSprite(look.frame);
  buttonSelect->onClick.SetListener({this, &ItemSelectTalent::OnButtonSelectClick});
}

void ItemSelectTalent::OnButtonSelectClick() {
  if (isSelect) {
    uiSelectTalentView->RemoveTalent(idTalent);
  } else {
    // The limit is tested only when adding, so a full selection can still be reduced. A refused
    // tap returns before the flag and the highlight change.
    if (uiSelectTalentView->IsLimitTalent()) return UIHelper::ShowToast("选择天赋已满");
    uiSelectTalentView->AddTalent(idTalent);
  }
  isSelect = !isSelect;
  bgSelect->SetActive(isSelect);
}

void UISelectTalentView::OnShow() {
  Ui().buttonRefresh->onClick.SetListener([this] {
    SDKHelper::WatchAd({this, &UISelectTalentView::OnRefreshAdEnded}, SDKHelper::eAdTriggerType::RefreshTalent);
  });
  Ui().buttonConfirm->onClick.SetListener({this, &UISelectTalentView::OnButtonConfirmClick});
  Ui().buttonReturn->onClick.SetListener({this, &UISelectTalentView::OnButtonReturnClick});
  Random10Talent();
}

void UISelectTalentView::AddTalent(int id) {
  std::vector<int>& picks = Ui().listSelectTalent;
  if (std::ranges::find(picks, id) == picks.end()) picks.push_back(id);
}

void UISelectTalentView::Random10Talent() {
  UISelectTalentController& ui = Ui();
  // The cells that showed the old picks are about to go, and picks left behind would still count
  // towards the limit with no way to untick them.
  ui.listSelectTalent.clear();
  ui.listShowTalent = DrawTalents(kOffered);
  for (Node* cell : ui.transRootTalent->Children()) cell->DestroyImmediate();
  for (int id : ui.listShowTalent) {
    auto* cell = Template::Clone(ui.itemTalent, ui.transRootTalent)->GetComponent<ItemSelectTalent>();
    // ShowUI reads the id, and a tap calls the view, so both are set first.
    cell->idTalent = id;
    cell->uiSelectTalentView = this;
    cell->ShowUI();
  }
}

void UISelectTalentView::OnRefreshAdEnded(bool isRewarded) {
  // Without the reward, the talents on offer and the picks stay as they were.
  if (!isRewarded) return StaticHelper::ShowAdFailMsg();
  Random10Talent();
}

void UISelectTalentView::OnButtonConfirmClick() {
  const std::vector<int>& picks = Ui().listSelectTalent;
  // When fewer talents are on show than kPicked, picking all of them is enough; otherwise a very
  // short table would leave the player stuck here.
  if (picks.size() < std::min(kPicked, Ui().listShowTalent.size())) return UIHelper::ShowToast("请选择2条天赋");
  Founding::Complete(picks);
  UserDataManager::Instance().UpdatePersistGameSettingUserData();
  Founding::GoOn(*this, "UIMainView");
}

void UISelectTalentView::OnButtonReturnClick() {
  Founding::TakeBack();
  Founding::GoOn(*this, "UICreateMenPaiView");
}

void RegisterTalentTypes() {
  RegisterComponent<ItemSelectTalent>("ItemSelectTalent");
  RegisterView<UISelectTalentView>("UISelectTalentView");
}

}  // namespace yx
