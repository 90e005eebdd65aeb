/*
 * Hands the main screen's widgets to the template binder and empties the lists of disciples kept
 * beside them. The lists keep their contents until a clearing method runs, which UIMainView sees
 * to both when it opens and when it closes.
 */
#include "game/sim/main_screen/main_component.h"

#include "engine/figure/figure.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "game/sim/main_screen/item_auto.h"
#include "game/sim/main_screen/main_press_long.h"
#include "game/sim/main_screen/men_pai_top_info.h"

namespace yx {

void UIMainComponent::Bind(TemplateBinder& binder) {
  UIController::Bind(binder);
  BIND_FIELDS(binder, uiMenPaiTopInfoComponent, buttonBGMask, buttonListPlot, buttonMaster, buttonFollower, buttonMap,
              buttonWarehouse, buttonBabel, buttonSettings, btnChest, btnHeavenChest, btnAuctionHouse, btnMonster,
              buttonMasterBreak, buttonTips, textYearAndMonth, textTips, textTapHint, goRootGrayHandle, itemPlotPrefab,
              transContentPlot, scrollPlot, figureMaster, figureLevelUp, itemAuto, pressbtn);
}

void UIMainComponent::ClearTaskLists() {
  for (FriarList* list : {&listFriarBusiness, &listFriarPractice, &listFriarExplore, &listFriarMakePill}) list->clear();
}

void UIMainComponent::ClearWorkingLists() {
  // Four lists are emptied here and five below. One left out would carry disciples of one run into
  // the next.
  ClearTaskLists();
  for (FriarList* list : {&listTempNewFriar, &listFriarBusinessMaster, &listFriarPracticeMaster,
                          &listFriarExploreMaster, &listFriarMakePillMaster}) {
    list->clear();
  }
}

}  // namespace yx
