#pragma once

#include <typeinfo>

#include "engine/scene/node.h"
#include "framework/core/architecture/architecture.h"
#include "framework/services/save/game_save.h"

namespace yx {

/// The game's architecture. It holds two utilities, the ad service and the save service:
/// `GameAchitecture::Interface().GetUtility<IGameSave>()`.
class GameAchitecture : public Architecture<GameAchitecture> {
 public:
  /// The ad layer lies above this one, so start-up tells how its service is registered:
  /// `[](IArchitecture& game) { game.RegisterUtility<IAd>(&IAd::Current()); }`. That runs when the architecture is
  /// built, or at once if it already is.
  static void ProvideAdService(Action<IArchitecture&> registration);

  /// Registers a new component, on a node of its own, as the utility `T`.
  template <class T>
  void RegisterMonoUtility() {
    RegisterUtility<T>(CreateUtilityNode(typeid(T))->AddComponent<T>());
  }

 protected:
  void Init() override;

 private:
  static Node* CreateUtilityNode(const std::type_info& type);
};

}  // namespace yx
