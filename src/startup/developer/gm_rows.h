#pragma once

#include "engine/widgets/input_field.h"
#include "engine/widgets/widgets.h"

namespace yx {

/// A row of the developer panel that adds a typed number to something. A number of 0 does nothing.
class ItemBaseTest : public Component {
 public:
  Ref<Button> btnOK;
  Ref<InputField> btnInput;
  WIDGETS(Component, btnOK, btnInput)

  /// 0 when the field holds no 32-bit number.
  int GetNum() const;

 protected:
  void Awake() override;
  virtual void Add(int num) = 0;

 private:
  void OnBtnClick();
};

/// Registers the rows for tower power, tower coin and the achievements' counters.
void RegisterDeveloperRows();

}  // namespace yx
