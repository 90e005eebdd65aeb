#pragma once

#include "framework/core/singleton.h"

namespace yx {

struct ZhenFaDefine;

/// The rules of the protective formation. Its state lives in the sect.
class ZhenFaManager : public MonoSingleton<ZhenFaManager> {
 public:
  /// Called when a sect is set up; the manager has nothing of its own to reset.
  void Init() {}
  /// The laid formation, or null.
  const ZhenFaDefine* CurZhenFaDefine() const;
  /// The diagram placed on the formation screen, or null.
  const ZhenFaDefine* CurZhenFaTuDefine() const;
};

}  // namespace yx
