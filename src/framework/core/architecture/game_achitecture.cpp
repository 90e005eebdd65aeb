/*
 * Keeps the ad registration in a global slot, so it can be supplied before or after the
 * architecture is built; `Init` runs the stored action on the new architecture and then adds the
 * save service.
 */
#include "framework/core/architecture/game_achitecture.h"

#include "framework/core/type_registry.h"
#include "framework/services/save/universal_save_manager.h"

namespace yx {
namespace {

struct AdProvider {
  Action<IArchitecture&> registration;
};

}  // namespace

void GameAchitecture::ProvideAdService(Action<IArchitecture&> registration) {
  Global<AdProvider>().registration = registration;
  if (IsBuilt()) registration(Interface());
}

void GameAchitecture::Init() {
  Global<AdProvider>().registration(*this);
  RegisterUtility<IGameSave>(std::make_shared<UniversalSaveManager>());
}

Node* GameAchitecture::CreateUtilityNode(const std::type_info& type) { return Node::Create(SimpleTypeName(type)); }

}  // namespace yx
