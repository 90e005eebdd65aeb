#pragma once

#include <string>

#include "engine/widgets/widgets.h"

namespace yx {

/// A captioned row that is on or off. Its template is a button that holds the text "Name" and the two marks of the on
/// state, "ClickBG" and "Click"; `<include template="SwitchRow" component="..."/>` is one.
class ItemBusinessBase : public Component {
 public:
  Ref<Node> objClickBG, objClick;
  Ref<Button> btnClick;
  Ref<Text> txtName;

  void ShowUI(std::string name, bool status);
  void onChangeStatus(bool status);
  virtual void onClick() {}

  void Bind(TemplateBinder& binder) override;
};

}  // namespace yx
