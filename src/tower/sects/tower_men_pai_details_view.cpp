/*
 * Fills the details of one sect from the argument list, and gives both buttons the same way out.
 */
#include "tower/sects/tower_men_pai_details_view.h"

#include "engine/core/strings.h"
#include "tower/babel_tower_manager.h"
#include "tower/tower_widgets.h"

namespace yx {

void UITowerMenPaiDetailsView::OnShow() {
  const ArgList& args = Args().arrayList;
  for (Button* button : {Ui().buttonConfirm, Ui().buttonClose}) {
    // Each listener keeps its own copy of the callback.
    button->onClick.SetListener([this, callback = args.Callback(2)] { AnswerWith(callback); });
  }
  const web::MenPaiFixedData& sect = args.Get<TowerSectPtr>(0)->fixedData;
  Ui().menPaiName->SetText(PlainText(sect.menpaiName));
  ShowIcon(*Ui().imgMaster, sect.headIcon);
  // Trimming removes the blank edges of the joined text, for instance when the heading is empty.
  Ui().menPaiDetails->SetText(std::string(Trim(args.Text(1) + BabelTowerManager::MakeDetailMenpeiInfo(sect))));
}

}  // namespace yx
