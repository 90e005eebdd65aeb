/*
 * Gives every empty `Ref` the same `std::logic_error` when it is dereferenced.
 */
#include "engine/core/object.h"

#include <stdexcept>

namespace yx {

void ThrowEmptyRef() { throw std::logic_error("an empty or destroyed object was used"); }

}  // namespace yx
