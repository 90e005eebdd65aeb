#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/ui.h"
#include "game/model/sect/sect_types.h"

namespace yx {

class UIMenPaiTopInfoComponent;

class UIShowMenpaiController : public UIController {
 public:
  Ref<Text> txtNameGuild, diziInfo, jingjiInfo, xianmengInfo, rank, txtTime;
  Ref<Button> btnClose, btnLayoff, businessMatterBtn, btnAchieve, btnTailMan, buttonMemberMeetingAuto, buttonTaskAuto;
  Ref<Button> buttonBusiness, buttonExplore, buttonPractice, buttonMakePill;
  Ref<Node> goSelectMemberMeetingAuto, goSelectTaskAuto;
  WIDGETS(UIController, txtNameGuild, diziInfo, jingjiInfo, xianmengInfo, rank, txtTime, btnClose, btnLayoff,
          businessMatterBtn, btnAchieve, btnTailMan, buttonMemberMeetingAuto, buttonTaskAuto, buttonBusiness,
          buttonExplore, buttonPractice, buttonMakePill, goSelectMemberMeetingAuto, goSelectTaskAuto)

  Ref<UIMenPaiTopInfoComponent> uiMenPaiTopInfoComponent;
};

/// Sums up the sect, and leads to its tasks, affairs, achievements and talisman.
class UIShowMenpaiView : public UIViewOf<UIShowMenpaiController> {
 public:
  /// Redraws the overview's own top bar, if the overview is open.
  static void RefreshTopBar();
  /// What the sect that holds this place among all sects is called.
  static const char* RankTitle(int place);

 protected:
  void OnCreate() override { Spawn(this, BindTopMenPai()); }
  void OnShow() override;
  /// What a screen opened from here spent or changed shows once it has closed.
  void OnFocus() override { OpenUI(); }

 private:
  void PastAwake();
  void OpenUI();
  void SetRank(int64_t wuliTotalCount);
  void ShowSwitches();
  Task<> BindTopMenPai();

  void OnButtonExploreClick();
  void OnButtonMemberMeetingAutoClick();
  void OnButtonTaskAutoClick();
  void OnClickLayOffBtn();
};

}  // namespace yx
