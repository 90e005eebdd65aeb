/*
 * Fills a row, or a part of one, with a disciple's data. Bind connects the widgets that a template
 * offers, and ShowFriar then writes to those that exist, so one class serves rows of different
 * layouts. The text functions are static and need no row, which lets other screens show the same
 * wording.
 */
#include "game/sim/disciples/friar_cell.h"

#include "engine/core/format.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/helpers/friar_helper.h"

namespace yx {

void FriarPortrait::Show(const Friar& friar) {
  imgFram->SetSprite(framSprites.at(friar.isMaster ? 0 : 1));
  imgIcon->SetSprite(friar.headIcon);
}

void FriarCell::Bind(TemplateBinder& binder) {
  Component::Bind(binder);
  // ShowFriar uses the portrait and the name without a test. The optional widgets below may stay
  // null, so code that touches them has to check first.
  BIND_FIELDS(binder, portrait, txtName, hurtSprites);
  binder.OptionalField("txtPeriod", txtPeriod);
  binder.OptionalField("txtTask", txtTask);
  binder.OptionalField("txtRoot", txtRoot);
  binder.OptionalField("txtBirth", txtBirth);
  binder.OptionalField("txtAge", txtAge);
  binder.OptionalField("txtXiuwei", txtXiuwei);
  binder.OptionalField("txtFight", txtFight);
  binder.OptionalField("imgHurt", imgHurt);
  binder.OptionalField("objSelect", objSelect);
  binder.OptionalField("objNotSelect", objNotSelect);
}

// The disciple must not be null, since he is read right after being stored.
void FriarCell::ShowFriar(FriarPtr friar) {
  fFriar = std::move(friar);
  portrait->Show(*fFriar);
  txtName->SetText(fFriar->name);
  if (txtPeriod) txtPeriod->SetText(PeriodText(*fFriar));
  if (txtTask) txtTask->SetText(FriarHelper::TaskName(fFriar->taskType));
  if (txtRoot) txtRoot->SetText(RootText(*fFriar));
  if (txtBirth) txtBirth->SetText(GenerationText(*fFriar));
  if (txtAge) txtAge->SetText(AgeText(*fFriar));
  if (txtXiuwei) txtXiuwei->SetText(XiuweiText(*fFriar));
  if (txtFight) txtFight->SetText(StaticHelper::ToShowNumber(fFriar->GetFightValue()));
  if (imgHurt) {
    const DegreeOfFriar degree = fFriar->GetDegreeOfFriar();
    imgHurt->SetActive(degree != DegreeOfFriar::None);
    // Every degree but Weight takes sprite 0, even None, whose image is hidden anyway. A template
    // with imgHurt needs both sprites, or at() throws.
    imgHurt->SetSprite(hurtSprites.at(degree == DegreeOfFriar::Weight ? 1 : 0));
  }
  // The row may have shown somebody else before, so the mark is redrawn along with the rest.
  UpdateSelectStatus();
}

void FriarCell::SetSelect(bool isSelected) {
  if (objSelect) objSelect->SetActive(isSelected);
  if (objNotSelect) objNotSelect->SetActive(!isSelected);
}

std::string FriarCell::PeriodText(const Friar& friar) {
  // A disciple without a realm row gets an empty text, as RootText does for an unknown root.
  const PeriodDefine* realm = friar.GetPeriodDefine();
  return realm ? realm->Name : "";
}

std::string FriarCell::RootText(const Friar& friar) {
  const CleverRootDefine* root = Tables().GetCleverRootByID(friar.idCleverRoot);
  return root ? root->Name : "";
}

// A layer of 3 gives 3代弟子.
std::string FriarCell::GenerationText(const Friar& friar) { return Format("{0}代弟子", friar.layer); }

std::string FriarCell::AgeText(const Friar& friar) {
  // An age of 35 with a limit of 100 gives 35/100.
  return Format("{0}/{1}", friar.GetRealAge(), friar.GetAgeLimit());
}

std::string FriarCell::XiuweiText(const Friar& friar) {
  return StaticHelper::ToShowNumber(friar.xw) + "/" + StaticHelper::ToShowNumber(friar.GetLimitUpXW());
}

}  // namespace yx
