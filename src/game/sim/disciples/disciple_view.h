#pragma once

#include <array>

#include "engine/widgets/slider.h"
#include "framework/ui/ui.h"
#include "game/model/static_helper.h"
#include "game/sim/disciples/disciple_page.h"
#include "game/sim/disciples/item_disciple.h"

namespace yx {

/// [`ShowDiscipleType`, `FriarList`, isNeedClear]. The list is a copy, so the caller's own is never changed, whatever
/// the flag says.
struct UIDiscipleParam : UIViewParam {
  ArgList arrayList;
};

class UIDiscipleController : public UIController {
 public:
  Ref<DiscipleListAdapter> discipleListAdapter;
  Ref<Button> closeBtn, btnSelectSort, btnTips, btnAllSelect, btnSure;
  Ref<Text> title, objTips, txtSortInfo, txtSlider, txtAllSelect, txtTotal;
  Ref<TabGroup> tabGroup;
  std::array<Ref<DisciplePage>, 2> kDisciplePages;
  std::array<Ref<Text>, 2> txtTabs;
  Ref<Slider> sliderSelect;
  Ref<Node> kSelectObj;
  WIDGETS(UIController, discipleListAdapter, closeBtn, btnSelectSort, btnTips, btnAllSelect, btnSure, title, objTips,
          txtSortInfo, txtSlider, txtAllSelect, txtTotal, tabGroup, kDisciplePages, txtTabs, sliderSelect, kSelectObj)

  ShowDiscipleType kShowDiscipleType = ShowDiscipleType::Show;
  FriarList kFriarList;
  FriarList tempListFriar;  ///< Those that the tabs let through, as they are shown.
  int curTabIndex = 0;
  bool isSelectAll = false;

  // Kept from one opening to the next.
  StaticHelper::TabPeriodType currTabPeriodType{};
  StaticHelper::TabTaskType currTabTaskType{};
  StaticHelper::TabCleverRootType currTabCleverRootType{};
  SortFriarType sortFriarType = SortFriarType::Defalut;
};

/// The one list of the sect's disciples: to look at them, to give one an item, or to pick fighters, spies or leavers.
class UIDiscipleView : public UIViewOf<UIDiscipleController, UIDiscipleParam> {
 public:
  static void Open(ShowDiscipleType type, FriarList friars);

  ShowDiscipleType GetShowDiscipleType() const { return Ui().kShowDiscipleType; }
  void ShowContent(FriarList friars);
  void RefreshSelectInfo(bool updateSlider);
  void SortFriarList(SortFriarType type);

 protected:
  void OnShow() override;
  void OnClose() override;

 private:
  // Pages and selection (disciple_view.cpp).
  void PastAwake();
  void RefreshFilterTrigger();
  int RememberedTab(DisciplePageType type) const;
  void ShowCurContent();
  void OnTabClick(Tab* tab, const PointerData& pointer);
  void OnPageTabChosen(DisciplePageType type, int tab);
  void SetSelectAll(bool isSelectAll);
  void OnSelectAll();
  void OnSliderValueChangedChange(float value);
  void RedrawMarks();
  void OnSelectSortClick();
  void OnTipsClick();

  // What the confirm button does (disciple_view_confirm.cpp).
  void OnSureClick();
  FriarList Chosen() const;
  void SendFighters();
  void ConfirmSpies();
  void SendSpies();
  void LayOff();
};

}  // namespace yx
