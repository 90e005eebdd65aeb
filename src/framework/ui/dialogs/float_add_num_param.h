#pragma once

#include "framework/ui/view/view_param.h"

namespace yx {

/// For the floating-number view: [label, amount]
struct UIFloatAddNumParam : UIViewParam {
  ArgList _arrayList;
};

}  // namespace yx
