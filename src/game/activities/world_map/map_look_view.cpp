/*
 * Describes one place on the map, from the sect's current state if it is conquered and from its
 * table row if it is a rival's. For a rival the known strength decides whether the spying panel is
 * shown. Spying opens the disciple selection, and AfterSpySuc then runs the same strength display
 * again to show what was learned.
 */
#include "game/activities/world_map/map_look_view.h"

#include "engine/core/format.h"
#include "game/config/world_rows.h"
#include "game/model/sect/men_pai.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {
namespace {

std::string VeinText(int xianMenID) {
  std::vector<int> lingMaiList;
  std::map<int, int> lingMaiDict;
  // Fills both containers. Mind the order: the list comes first here, but the map comes first in
  // the call below.
  StaticHelper::GetXianMenInfoById(lingMaiList, lingMaiDict, xianMenID);
  return StaticHelper::MakeLingmaiInfo(lingMaiDict, lingMaiList, false, "");
}

}  // namespace

void UIMapLookView::OnShow() {
  UIMapLookController& ui = Ui();
  ui.BtnClose->onClick.SetListener({this, &UIView::CloseSelf});
  ui.ButtonOK->onClick.SetListener({this, &UIView::CloseSelf});
  ui.ButtonSpy->onClick.SetListener({this, &UIMapLookView::OnSpyClick});
  ui.skeEffSpy->GetNode()->SetActive(false);

  // Kept in the view because ShowStrength and the spying handlers need it later; it must be set
  // before ShowRival runs.
  xianMenID = Args().xianMenID;
  const XianMenDefine* row = StaticHelper::GetXianMenByID(xianMenID);
  if (!row) return;
  const bool isConquered = Sect().IsAttackXianMen(xianMenID);
  isConquered ? ShowConquered(*row) : ShowRival(*row);
  // ShowConquered writes no strength, so its label is hidden as well.
  ui.fightName->SetActive(!isConquered);
  ui.BgLingDi->SetActive(!IsBeast(*row));
  ui.textLingDi->SetText(VeinText(xianMenID));
  UIHelper::ShowMapItem(ui.textName, ui.icon, *row);
}

void UIMapLookView::ShowConquered(const XianMenDefine& row) {
  MenPai& sect = Sect();
  Ui().TextNameGuild->SetText(sect.NameGuild);
  Ui().TextDesc->SetText(WithName(row.Desc, sect.NameGuild));
  Ui().textFriar->SetText(Format("{0}凡人{1}人。", GetDiscipleStrByDict(CountByRealm(sect.listFriar)),
                                 StaticHelper::ToShowNumber(sect.GetTotalPeopleCount())));
  // One's own place needs no spying, so the panel is put away without asking for a strength.
  UpdatePanel(false);
}

void UIMapLookView::ShowRival(const XianMenDefine& row) {
  Ui().TextNameGuild->SetText(row.Name);
  Ui().TextDesc->SetText(WithName(row.Desc, row.MaiPai));
  Ui().textFriar->SetText(Format("{0}凡人{1}。", GetDiscipleStrByDict(CountByRealm(row)),
                                 StaticHelper::ToShowNumber(row.CountCommonPerson)));
  ShowStrength();
}

void UIMapLookView::ShowStrength() {
  const int64_t totalFight = StaticHelper::GetMenpaiTotalFightValue(xianMenID);
  Ui().textFight->SetText(totalFight < 0 ? "未知" : StaticHelper::ToShowNumber(totalFight));
  // Text and panel follow the same sign: -1 reads as unknown and offers spying, 0 or more shows
  // the number and hides the offer.
  UpdatePanel(totalFight < 0);
}

void UIMapLookView::UpdatePanel(bool isNeedSpy) { Ui().BgSpy->SetActive(isNeedSpy); }

// Ends every entry with a comma, the last one too, because both callers go straight on with the
// count of common people. Two realms with 3 and 1 disciples give "3人…，1人…，", and no disciples give
// an empty text.
std::string UIMapLookView::GetDiscipleStrByDict(const RealmCounts& counts) {
  std::string text;
  for (const auto& [realm, count] : counts) {
    text += Format("{0}人{1}，", count, StaticHelper::GetPeriodNameByType(realm));
  }
  return text;
}

void UIMapLookView::OnSpyClick() {
  if (IsSpiedOn(xianMenID)) return UIHelper::ShowToast("已刺探成功");
  FriarList candidates = StaticHelper::GetInitiativeBattleFriarList();
  // The master cannot be sent to spy, so he is taken out before the selection opens.
  std::erase_if(candidates, [](const FriarPtr& friar) { return friar->isMaster; });
  UIDiscipleView::Open(ShowDiscipleType::SpySelect, std::move(candidates));
}

void UIMapLookView::AfterSpySuc() {
  // Asks for the strength afresh, so the result of the spying must already be recorded when this
  // is called.
  ShowStrength();
  // The effect's node has been hidden since OnShow and is switched on before it plays.
  Ui().skeEffSpy->GetNode()->SetActive(true);
  Ui().skeEffSpy->Play("fx_citan");
  UIHelper::RefreshMapTopUIInfo();
}

}  // namespace yx
