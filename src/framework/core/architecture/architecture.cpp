/*
 * Initialises registered models and systems, and runs commands. Until Build finishes, adopted
 * members wait in two lists; from then on each is initialised as it is registered. Every member
 * gets its architecture before its Init, which may use it.
 */
#include "framework/core/architecture/architecture.h"

#include "framework/core/architecture/architecture_roles.h"

namespace yx {
namespace {

template <class Member>
void InitNowOrLater(std::shared_ptr<Member> member, bool now, std::vector<std::shared_ptr<Member>>& waiting) {
  if (now) {
    member->Init();
  } else if (std::ranges::find(waiting, member) == waiting.end()) {
    waiting.push_back(std::move(member));
  }
}

}  // namespace

void IArchitecture::Build(const Action<>& patch) {
  Init();
  patch();
  // An `Init` may register more.
  while (!_models.empty() || !_systems.empty()) {
    // Emptying the list first lets an Init register more without disturbing this loop; the
    // newcomers wait for the next pass.
    for (const auto& model : std::exchange(_models, {})) model->Init();
    for (const auto& system : std::exchange(_systems, {})) system->Init();
  }
  _hasInit = true;
}

void IArchitecture::AdoptSystem(std::shared_ptr<ISystem> system) {
  system->SetArchitecture(this);
  InitNowOrLater(std::move(system), _hasInit, _systems);
}

void IArchitecture::AdoptModel(std::shared_ptr<IModel> model) {
  model->SetArchitecture(this);
  InitNowOrLater(std::move(model), _hasInit, _models);
}

void IArchitecture::ExecuteCommand(ICommand& command) {
  command.SetArchitecture(this);
  command.Execute();
}

}  // namespace yx
