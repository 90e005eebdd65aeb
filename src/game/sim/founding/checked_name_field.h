#pragma once

#include <string>

#include "engine/widgets/input_field.h"

namespace yx {

/// On a `<field>`: masks the banned words of a name when its edit ends, and remembers whether it found any.
class CheckedNameField : public Component {
 public:
  bool isCensored = false;

  std::string GetText() const { return field_->GetText(); }
  /// Shows a name from the tables, which needs no check.
  void Suggest(const std::string& name);
  void onEndEditName(std::string name);

  void Bind(TemplateBinder& binder) override;

 private:
  Ref<InputField> field_;
  std::string lastName;  ///< Checked already: a second check would find nothing in its masks.
};

/// The field of one generation's character in the family tree.
using ItemSecondName = CheckedNameField;

}  // namespace yx
