#include "framework/services/content/content_key.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/format.h"

namespace yx {

bool AssetReference::RuntimeKeyIsValid() const { return Assets::Exists(RuntimeKey); }

ContentKey::ContentKey(const AssetReference& aRef) : text(aRef.RuntimeKey) {
  if (aRef.RuntimeKeyIsValid()) return;
  throw std::invalid_argument(
      Format("{0} Error: {1} is not valid for '{2}'.", "ResManager", "RuntimeKey", aRef.ToString()));
}

}  // namespace yx
