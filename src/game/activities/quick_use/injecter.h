#pragma once

#include "engine/core/delegate.h"
#include "game/model/sect/sect_types.h"

namespace yx {

/// Decides where a piece of equipment goes when it is picked in the quick-use list.
class Injecter {
 public:
  virtual ~Injecter() = default;

  /// Takes one piece off the stack, or says in a toast why not.
  virtual bool inject(const SVec2Ptr& entry) = 0;

  Action<> action;  ///< Runs after each piece that went in.
};

}  // namespace yx
