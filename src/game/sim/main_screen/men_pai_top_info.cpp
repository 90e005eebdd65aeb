/*
 * Fills the top bar from the sect and its master. RefreshUIInfo reads the state afresh at each
 * call and writes it into the widgets named in Bind, so it has to be called again after a change.
 */
#include "game/sim/main_screen/men_pai_top_info.h"

#include "engine/core/format.h"
#include "engine/widgets/widgets.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {

void UIMenPaiTopInfoComponent::Bind(TemplateBinder& binder) {
  BIND_FIELDS(binder, iconHeader, imageXW, textPeriod, textNameMaster, textAge, textChanceBreak, textXW, textFriarCount,
              textStoneRoot);
}

void UIMenPaiTopInfoComponent::RefreshUIInfo() {
  MenPai& sect = Sect();
  const FriarPtr master = sect.GetMaster();
  if (sect.IsMasterDead || !master) return;
  const PeriodDefine* realm = master->GetPeriodDefine();
  const int64_t cap = master->GetLimitUpXW();
  // In the founding years the year number stands in for the master's age.
  const int age = sect.Year < StaticHelper::AddByMonthYear ? sect.Year : master->GetRealAge();
  // Brings limitFriar up to date before it is shown below.
  sect.CalcFriarLimit();

  textNameMaster->SetText(master->name);
  iconHeader->SetSprite(master->headIcon);
  textPeriod->SetText(realm ? realm->Name : "");
  textStoneRoot->SetText(StaticHelper::ToShowNumber(sect.GetStone()));
  textAge->SetText(Format("{0}/{1}", age, master->GetAgeLimit()));
  textFriarCount->SetText(Format("{0}/{1}", sect.listFriar.size(), sect.limitFriar));
  textXW->SetText(StaticHelper::ToShowNumber(master->xw) + "/" + StaticHelper::ToShowNumber(cap));
  // An xw of 150 against a cap of 100 shows a full bar, and a cap of zero an empty one instead of
  // a division by zero.
  imageXW->fillAmount = cap > 0 ? std::clamp(static_cast<float>(master->xw) / static_cast<float>(cap), 0.f, 1.f) : 0;
  textChanceBreak->SetText(Format("{0}%", master->GetChanceBreak()));
}

}  // namespace yx
