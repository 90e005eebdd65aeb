#pragma once

#include <vector>

#include "framework/ui/view/ui_controller.h"
#include "game/model/sect/sect_types.h"

namespace yx {

class Button;
class Figure;
class ItemAuto;
class ItemMainPlot;
class ScrollView;
class Text;
class TimeCountDownComponent;
class UIMainPressLong;
class UIMenPaiTopInfoComponent;
struct PlotDefine;

/// The main screen's widgets, and the working lists that outlive the screens which fill them.
class UIMainComponent : public UIController {
 public:
  void Bind(TemplateBinder& binder) override;
  /// Empties the four lists of the yearly assignment.
  void ClearTaskLists();
  void ClearWorkingLists();

  Ref<UIMenPaiTopInfoComponent> uiMenPaiTopInfoComponent;
  Ref<Button> buttonBGMask, buttonListPlot;
  Ref<Button> buttonMaster, buttonFollower, buttonMap, buttonWarehouse, buttonBabel, buttonSettings;
  Ref<Button> btnChest, btnHeavenChest, btnAuctionHouse, btnMonster, buttonMasterBreak, buttonTips;
  Ref<Text> textYearAndMonth, textTips, textTapHint;
  Ref<Node> goRootGrayHandle;  ///< Shown in the founding years only.
  Ref<Node> itemPlotPrefab, transContentPlot;
  Ref<ScrollView> scrollPlot;
  Ref<Figure> figureMaster, figureLevelUp;
  Ref<ItemAuto> itemAuto;
  Ref<UIMainPressLong> pressbtn;

  Ref<TimeCountDownComponent> tipsTimeCountDownComponent;
  int currTipsId = 0;
  bool isHavePlot = false;                          ///< This turn has added a row to the log.
  std::vector<const PlotDefine*> listNotPidDefine;  ///< The plots that can be drawn in this run.
  /// The rows of an open meeting and assignment, whose answers stay usable until that ends.
  Ref<ItemMainPlot> itemMainPlotMasterSelect, itemMainPlotAssignTask;

  FriarList listTempNewFriar;  ///< The candidates ticked at the meeting.
  FriarList listFriarBusiness, listFriarPractice, listFriarExplore, listFriarMakePill;
  FriarList listFriarBusinessMaster, listFriarPracticeMaster, listFriarExploreMaster, listFriarMakePillMaster;
};

}  // namespace yx
