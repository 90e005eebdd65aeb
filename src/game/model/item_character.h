#pragma once

#include "engine/templates/template_binder.h"

namespace yx {

/// Marks a node of a template with a character's number.
class ItemCharacter : public Component {
 public:
  int idCharacter = 0;

  WIDGETS(Component, idCharacter)
};

}  // namespace yx
