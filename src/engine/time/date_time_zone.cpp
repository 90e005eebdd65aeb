#include "engine/platform/platform.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"

namespace yx {
namespace {

TimeSpan LocalOffsetAt(DateTime utc) {
  return TimeSpan(0, 0, Platform::Current().LocalOffsetSecondsAt(utc.WithKind(DateTimeKind::Utc).ToUnixSeconds()));
}

}  // namespace

DateTime DateTime::UtcNow() { return FromUnixMilliseconds(Time::UtcNowMilliseconds()); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the instant being sought: a first guess comes close enough to find the right one.
  return (*this - LocalOffsetAt(*this - LocalOffsetAt(*this))).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  return kind_ == DateTimeKind::Local ? *this : (*this + LocalOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

}  // namespace yx
