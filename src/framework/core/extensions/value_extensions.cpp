#include "framework/core/extensions/value_extensions.h"

#include <numeric>

#include "engine/core/format.h"
#include "engine/core/random.h"

namespace yx {

std::string ColorExtension::ToHtmlStringRGBA(Color self) {
  const Color32 bytes = self.ToBytes();
  return Format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::vector<int> RandomExtension::ShuffledArray(int length) {
  std::vector<int> indices(std::max(length, 0));
  std::iota(indices.begin(), indices.end(), 0);
  for (int i = 0; i < length / 2; ++i) std::swap(indices[i], indices[Random::Shared().Index(length)]);
  return indices;
}

}  // namespace yx
