#pragma once

#include <string>
#include <vector>

#include "engine/figure/figure.h"
#include "framework/ui/ui.h"

namespace yx {

/// For the animation: [1 to draw one at random, else the index of the animation, the continuation].
/// For the result: [`StaticHelper::BattleInfo`, loot as `std::vector<Vec2>`, "攻打" or "掠夺", the other sect's id,
/// optionally true when the player's sect was the one attacked].
struct UIBattleProcessViewParam : UIViewParam {
  ArgList _arrayList;
};

class UIBattleProcessController : public UIController {
 public:
  std::vector<Ref<Figure>> spine;
  std::vector<std::string> animationNames;  ///< One for each figure.
  WIDGETS(UIController, spine, animationNames)
};

/// Plays one battle animation, closes itself and then runs its opener's continuation, once.
class UIBattleProcessView : public UIViewOf<UIBattleProcessController, UIBattleProcessViewParam> {
 public:
  static constexpr int kAnyAnimation = 1;

  /// Opens it with an animation drawn at random.
  static void Play(Action<> continuation);

 protected:
  void OnShow() override;

 private:
  void OnAnimCompleted();

  Action<> action;
};

}  // namespace yx
