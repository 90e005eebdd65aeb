#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/widgets/selectable.h"

namespace yx {

class Image;
class Text;

/// Raises `onClick` when it is pressed and released.
class Button : public Selectable {
 public:
  Event<> onClick;

  /// The background, and the first text inside; null when there is none.
  Image* GetImage() const;
  Text* Label() const;
  void SetLabel(std::string text);

  void OnPointerClick(const PointerData& pointer) override { onClick.Invoke(); }
};

}  // namespace yx
