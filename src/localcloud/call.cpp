/*
 * Reads single members of a request's JSON object and hands back a value within its bounds, or
 * throws `BadInput` with the member's name.
 */
#include "localcloud/call.h"

namespace yx::localcloud {

int64_t RequireInt(const Json& object, std::string_view name, int64_t low, int64_t high) {
  const Json& member = object.Get(name);
  if (!member.IsInteger() || member.AsInt64() < low || member.AsInt64() > high) throw BadInput(name);
  return member.AsInt64();
}

std::string OptionalText(const Json& object, std::string_view name, size_t max_bytes) {
  const Json& member = object.Get(name);
  std::string text = member.AsString();
  // Null passes as well as a string, while a number or an object is refused. A text of exactly
  // `max_bytes` bytes still fits.
  if ((!member.IsString() && !member.IsNull()) || text.size() > max_bytes) throw BadInput(name);
  return text;
}

std::string RequireText(const Json& object, std::string_view name, size_t max_bytes) {
  std::string text = OptionalText(object, name, max_bytes);
  if (text.empty()) throw BadInput(name);
  return text;
}

const Json& RequireObject(const Json& object, std::string_view name) {
  const Json& member = object.Get(name);
  if (!member.IsObject()) throw BadInput(name);
  return member;
}

}  // namespace yx::localcloud
