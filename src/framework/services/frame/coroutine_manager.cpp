/*
 * Keeps one Scope for each text id, so starting a routine under a used id first cancels the one
 * running there.
 */
#include "framework/services/frame/coroutine_manager.h"

#include "engine/core/log.h"

namespace yx {

Lifetime CoroutineManager::StartCoroutineById(Task<> routine, const std::string& id) {
  Scope& owner = _routines[id];
  owner.Cancel();
  Spawn(&owner, std::move(routine));
  return owner.Life();
}

void CoroutineManager::StopCoroutineById(const std::string& id) {
  if (_routines.erase(id) == 0) Log::Warning("未找到协程: '" + id + "'");
}

}  // namespace yx
