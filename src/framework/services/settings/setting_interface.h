#pragma once

namespace yx {

/// A record of content/settings that may have something to put into effect.
class ISetting {
 public:
  virtual ~ISetting() = default;
  virtual void Apply() {}
};

}  // namespace yx
