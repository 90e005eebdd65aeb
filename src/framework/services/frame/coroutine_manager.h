#pragma once

#include <map>
#include <string>

#include "engine/tasks/task.h"
#include "framework/core/singleton.h"

namespace yx {

/// Runs routines under text ids, one for each id.
class CoroutineManager : public MonoSingleton<CoroutineManager> {
 public:
  /// Stops the routine that had the id. The result ends when the new one is stopped or replaced.
  Lifetime StartCoroutineById(Task<> routine, const std::string& id);
  void StopCoroutineById(const std::string& id);

 protected:
  void OnDestroy() override { _routines.clear(); }

 private:
  std::map<std::string, Scope> _routines;
};

}  // namespace yx
