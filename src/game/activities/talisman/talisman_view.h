#pragma once

#include "game/activities/quick_use/injection_view.h"

namespace yx {

class UITalismanController : public UIInjectionController {
 public:
  Ref<Figure> skeletonIcon, skeletonUpAndRecast;
  Ref<Text> txtName, txtTimes;
  Ref<Image> imgPlay;
  Ref<Button> btnRecast;
  Ref<Node> objCost;
  WIDGETS(UIInjectionController, skeletonIcon, skeletonUpAndRecast, txtName, txtTimes, imgPlay, btnRecast, objCost)
};

/// Sends picked equipment into the talisman.
class TalimalInjecter : public Injecter {
 public:
  bool inject(const SVec2Ptr& entry) override;
};

/// The master's talisman: inject equipment, try for the next level, or recast it after a video.
class UITalismanView : public UIInjectionViewOf<UITalismanController> {
 public:
  void RefreshInfo() override;
  void RefreshInjectInfo() override;

 protected:
  void OnShow() override;
  std::shared_ptr<Injecter> MakeInjecter() const override { return std::make_shared<TalimalInjecter>(); }
  void OnBtnInjectClick() override;
  void OnBtnOneKeyClick() override;
  void OnBtnUPClick() override;

 private:
  void OnBtnRecastClick();
  /// Needs no screen: the video may outlast it.
  static void GetRecastReward();
  void UpdateBtn();
  void PlayEffect(const char* animation);
};

}  // namespace yx
