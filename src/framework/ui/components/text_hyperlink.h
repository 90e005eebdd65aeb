#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/input.h"

namespace yx {

class Text;

/// Gives the text on its node links, written as `<a href=ADDRESS>words</a>`. A tap on the words opens the address.
class TextHyperlink : public Component, public PressHandler {
 public:
  void SetText(std::string_view source);

  void OnPointerClick(const PointerData& pointer) override;

 private:
  struct Link {
    std::string address;
    size_t first = 0, end = 0;  ///< Among the characters that are shown.
  };

  Text& Label() const;

  std::vector<Link> links_;
};

}  // namespace yx
