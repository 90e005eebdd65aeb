#pragma once

#include "framework/core/singleton.h"
#include "game/model/sect/sect_types.h"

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

  // Whatever returns false has said why in a toast.
  /// Places a diagram. It stays in the store house until the formation is laid.
  bool InjectZhenFaToList(const SVec2Ptr& treatureInfo, int num);
  bool InjectZhenFaToListForUI(const SVec2Ptr& treatureInfo) { return InjectZhenFaToList(treatureInfo, 1); }
  bool InjectTreatureToList(const SVec2Ptr& treatureInfo, int num);
  bool InjectTreatureToListForUI(const SVec2Ptr& treatureInfo) { return InjectTreatureToList(treatureInfo, 1); }
  bool InjectTreatureOneKey();
  int GetInjectEquipCount() const;
  /// Spends the diagram, the injected treasures and the stones on a fresh formation.
  bool LayoutZhenFa();
};

}  // namespace yx
