/*
 * Runs the screen on which a sect is named and its master's root is rolled. Showing it wires the
 * buttons, then fills each name with a random suggestion, rolls a root and restores the refresh
 * count and the blessing button. Random buttons redraw single parts, while refreshes and rewarded
 * ads change the root or the practice bonus. Confirming passes through Refusal; if no name is
 * refused, the fields become a SectCharter for Founding, which then leads on to the talent screen.
 */
#include "game/sim/founding/create_men_pai_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/model/sect/spirit_roots.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/founding/founding.h"
#include "game/sim/helpers/ui_helper.h"
#include "monetisation/ads/sdk_helper.h"

namespace yx {
namespace {

constexpr float kSpentBlessingAlpha = 0.6f;

/// The filled cells of one column of the table of names.
std::vector<std::string> NameParts(std::string NameDefine::* column) {
  std::vector<std::string> parts;
  for (const NameDefine& row : Tables().Name) {
    if (!(row.*column).empty()) parts.push_back(row.*column);
  }
  return parts;
}

// An empty list yields a value-initialised T, such as an empty string or a null pointer, so
// callers need no size check of their own.
template <class T>
T Draw(const std::vector<T>& choices) {
  return choices.empty() ? T{} : choices[Random::Shared().Index(std::ssize(choices))];
}

bool IsEmpty(const CheckedNameField* field) { return field->GetText().empty(); }
// Looks at the text as it stands, so an asterisk typed by the player counts as a mask too.
bool IsMasked(const CheckedNameField* field) { return field->GetText().find('*') != std::string::npos; }
bool IsCensored(const CheckedNameField* field) { return field->isCensored; }

}  // namespace

void UICreateMenPaiView::OnShow() {
  PastAwake();
  OpenUI();
}

void UICreateMenPaiView::PastAwake() {
  using Trigger = SDKHelper::eAdTriggerType;
  UICreateMenPaiController& ui = Ui();
  ui.buttonRandomMenPai->onClick.SetListener({this, &UICreateMenPaiView::RandomMenPaiName});
  ui.buttonRandomFirstName->onClick.SetListener({this, &UICreateMenPaiView::RandomFirstName});
  ui.buttonRandomRoleName->onClick.SetListener({this, &UICreateMenPaiView::RandomRoleName});
  ui.buttonRandomTree->onClick.SetListener({this, &UICreateMenPaiView::RandomTree});
  ui.buttonRefresh->onClick.SetListener({this, &UICreateMenPaiView::OnRefreshClick});
  ui.buttonConfirm->onClick.SetListener({this, &UICreateMenPaiView::OnConfirmClick});
  ui.buttonRootTips->onClick.SetListener([] { ShowPop("灵根", Tuning().RootExplain); });
  ui.buttonSingleRootAd->onClick.SetListener(
      [this] { SDKHelper::WatchAd({this, &UICreateMenPaiView::OnSingleRootAdEnded}, Trigger::RefreshCleverRoot); });
  ui.buttonBlessAd->onClick.SetListener(
      [this] { SDKHelper::WatchAd({this, &UICreateMenPaiView::OnBlessAdEnded}, Trigger::CleverRootBless); });
}

void UICreateMenPaiView::OpenUI() {
  RandomMenPaiName();
  RandomFirstName();
  // The role name comes before the tree, because RandomTree leaves out the character stored in
  // secondNameMaster.
  RandomRoleName();
  RandomTree();
  RollCleverRoot();
  SetRefreshTimes(Tuning().timesRefreshCleverRoot);
  Ui().textBless->SetText(Format(Tuning().ADMasterSpeedPracticeTxt, Tuning().ADMasterSpeedPracticeUP));
  Ui().imageBless->alpha = 1;
  Ui().buttonBlessAd->SetInteractable(true);
  Ui().effectAdReward->SetActive(false);
}

void UICreateMenPaiView::RandomMenPaiName() { Ui().inputMenPaiName->Suggest(Draw(Tables().NameMenPai).Name); }

void UICreateMenPaiView::RandomFirstName() { Ui().inputFirstName->Suggest(Draw(NameParts(&NameDefine::FirstName))); }

void UICreateMenPaiView::RandomRoleName() {
  // Kept apart from the full name, since the field holds both parts joined and RandomTree needs
  // this one alone.
  secondNameMaster = Draw(NameParts(&NameDefine::SecondName));
  Ui().inputRoleName->Suggest(secondNameMaster + Draw(NameParts(&NameDefine::ThirdName)));
}

void UICreateMenPaiView::RandomTree() {
  std::vector<std::string> unused = NameParts(&NameDefine::SecondName);
  // std::erase drops every equal entry, so a character listed twice in the table cannot return.
  // The same holds for each draw below, which keeps the suggested generations distinct. Should the
  // pool run out, the remaining fields are suggested empty and Refusal rejects them.
  std::erase(unused, secondNameMaster);
  for (ItemSecondName* field : Ui().inputTree) {
    const std::string character = Draw(unused);
    std::erase(unused, character);
    field->Suggest(character);
  }
}

void UICreateMenPaiView::RollCleverRoot() {
  // Awakening improves the disciples only: the master is rolled at its first level.
  const std::vector<RootAwakeningDefine>& levels = Tables().RootAwakening;
  // With no awakening levels in the table, front() would be invalid, so the current root is left
  // as it is.
  if (!levels.empty()) SetCleverRoot(Tables().GetCleverRootByID(StaticHelper::RandomIdCleverRoot(levels.front().ID)));
}

void UICreateMenPaiView::SetCleverRoot(const CleverRootDefine* root) {
  // A failed lookup or an empty draw arrives as null and keeps the previous root and its text.
  if (!root) return;
  cleverRootMasterDefine = root;
  Ui().textCleverRoot->SetText(Format("掌门灵根:<color=#{0}>{1}</color>", root->color, root->Name));
  Ui().effectSingleRoot->SetActive(root->TypeClever == TypeCleverRoot::Single);
}

void UICreateMenPaiView::SetRefreshTimes(int times) {
  // The count is kept in the controller and shown against the table's maximum: with a maximum of
  // 3, one refresh turns "3/3" into "2/3".
  Ui().currTimes = times;
  Ui().textRefreshTimes->SetText(Format("{0}/{1}", times, Tuning().timesRefreshCleverRoot));
}

void UICreateMenPaiView::OnRefreshClick() {
  // The check precedes the roll, so a spent count can neither change the root nor fall below zero.
  if (Ui().currTimes <= 0) return UIHelper::ShowToast("刷新次数不足！");
  RollCleverRoot();
  SetRefreshTimes(Ui().currTimes - 1);
  UIHelper::ShowToast("刷新完成！");
}

void UICreateMenPaiView::OnSingleRootAdEnded(bool isRewarded) {
  if (!isRewarded) return StaticHelper::ShowAdFailMsg();
  // Draws from the Single class alone and leaves currTimes untouched, so the ad costs no refresh.
  SetCleverRoot(Draw(RootsByClass()[TypeCleverRoot::Single]));
  CelebrateAt(*Ui().buttonSingleRootAd, "天赐灵根完成！");
}

void UICreateMenPaiView::OnBlessAdEnded(bool isRewarded) {
  if (!isRewarded) return StaticHelper::ShowAdFailMsg();
  // The table holds a percentage: 50 gives a factor of 1.5. The cast keeps the division
  // fractional. The factor is assigned, not multiplied in, so repeated blessings do not stack.
  StaticHelper::fADMasterSpeedPracticeUP = 1 + static_cast<float>(Tuning().ADMasterSpeedPracticeUP) / 100;
  Ui().imageBless->alpha = kSpentBlessingAlpha;
  // One blessing per showing: the button stays off until OpenUI enables it again.
  Ui().buttonBlessAd->SetInteractable(false);
  CelebrateAt(*Ui().buttonBlessAd, "灵根祝福完成！");
}

void UICreateMenPaiView::CelebrateAt(const Button& button, const std::string& toast) {
  Figure& effect = *Ui().effectAdReward;
  effect.SetActive(true);
  // Both ad buttons share this one effect, so it is moved to the pressed button before it plays.
  effect.GetNode()->SetWorldPosition(button.GetNode()->WorldPosition());
  effect.Play("gacha");
  UIHelper::ShowToast(toast);
}

// Returns the first reason that applies: visible masks in any field, then the verdict of each
// field's last check, then empty fields. The strings are literals, so the pointer stays valid
// after the call.
const char* UICreateMenPaiView::Refusal() const {
  const UICreateMenPaiController& ui = Ui();
  const auto inTree = [&](auto test) { return std::ranges::any_of(ui.inputTree, test); };
  if (IsMasked(ui.inputMenPaiName) || IsMasked(ui.inputFirstName) || IsMasked(ui.inputRoleName) || inTree(IsMasked)) {
    return "有敏感词需处理";
  }
  if (IsCensored(ui.inputMenPaiName)) return "门派名称有敏感词需处理";
  if (IsCensored(ui.inputFirstName)) return "门派姓氏有敏感词需处理";
  if (IsCensored(ui.inputRoleName)) return "主角名称有敏感词需处理";
  if (inTree(IsCensored)) return "十八代族谱有敏感词需处理";
  if (IsEmpty(ui.inputMenPaiName)) return "门派名称为空";
  if (IsEmpty(ui.inputFirstName)) return "门派姓氏为空";
  if (IsEmpty(ui.inputRoleName)) return "主角名称为空";
  if (inTree(IsEmpty)) return "十八代族谱有空名字";
  return nullptr;
}

void UICreateMenPaiView::OnConfirmClick() {
  if (const char* refusal = Refusal()) return UIHelper::ShowToast(refusal);
  // The ID is 0 when no root was ever set. Founding::Found first takes back a founding that is
  // still open, so confirming a second time starts from the earlier sect rather than adding to the
  // first attempt.
  SectCharter charter{.nameGuild = Ui().inputMenPaiName->GetText(),
                      .firstName = Ui().inputFirstName->GetText(),
                      .masterName = Ui().inputRoleName->GetText(),
                      .idCleverRoot = cleverRootMasterDefine ? cleverRootMasterDefine->ID : 0};
  // The charter keeps the order of the fields, which becomes the order of the sect's generation
  // tree.
  for (const ItemSecondName* field : Ui().inputTree) charter.generations.push_back(field->GetText());
  Founding::Found(charter);
  Founding::GoOn(*this, "UISelectTalentView");
}

}  // namespace yx
