#pragma once

namespace yx {

class TemplateBinder;

/// Turns an element's edges, size and `grow` into its node's anchors and `LayoutItem`. Its widgets must be bound.
void PlaceElement(const TemplateBinder& binder);

}  // namespace yx
