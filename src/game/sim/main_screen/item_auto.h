/*
 * Declares the switch whose picture and text colour follow the shared automatic-play flag.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/widgets.h"

namespace yx {

/// The switch of automatic play.
class ItemAuto : public Component {
 public:
  WIDGETS(Component, btnAuto, img, txtAuto, spStatus, onTextColor, offTextColor)

  void ShowUI();

  Ref<Button> btnAuto;
  Ref<Image> img;
  Ref<Text> txtAuto;
  std::vector<std::shared_ptr<Sprite>> spStatus;  ///< On, then off.
  Color onTextColor, offTextColor;

 protected:
  // Only the tap is wired here; UIMainView::OpenUI draws the first state by calling ShowUI.
  void Awake() override { btnAuto->onClick.SetListener({this, &ItemAuto::OnClick}); }

 private:
  void OnClick();
};

}  // namespace yx
