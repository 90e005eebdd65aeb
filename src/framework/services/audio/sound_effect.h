#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/delegate.h"

namespace yx {

/// The bookkeeping of one playing effect, on a pooled node beside its source.
class SoundEffect : public Component {
 public:
  Ref<AudioSource> Source;
  float OriginalVolume = 1;  ///< Relative to the effects volume.
  float Duration = 0;        ///< Infinite for an endless repeat.
  float Time = 0;            ///< The seconds that remain.
  bool Singleton = false;    ///< Playing a clip of the same name renews this effect instead of starting another.
  Action<> Callback;         ///< For when it ends by itself.

  const std::string& Name() const { return Source->Clip()->Name(); }
  float Length() const { return Source->Clip()->Length(); }
  float PlaybackPosition() const { return Source->Position(); }
  float NormalizedTime() const { return Time / Duration; }
};

}  // namespace yx
