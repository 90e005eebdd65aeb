/*
 * Checks a sound's header with libsndfile and later decodes it to 16-bit samples, straight from
 * bytes held in memory. FromBytes opens the sound only to learn its format; each Stream opens it
 * anew with a position of its own, and Decode reads one such stream into a single vector.
 * SoundFile views the bytes without owning them, so they must outlive it.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

#include "engine/assets/assets.h"

namespace yx {
namespace {

/// About an hour. A header that claims more is not believed.
constexpr int64_t kMostFrames = int64_t{48'000} * 3600;

/// A sound file in memory, open for reading.
class SoundFile {
 public:
  explicit SoundFile(std::string_view bytes) : bytes_(bytes) {
    SF_VIRTUAL_IO io{.get_filelen = [](void* self) -> sf_count_t { return std::ssize(Of(self).bytes_); },
                     .seek = [](sf_count_t offset, int from, void* self) { return Of(self).Seek(offset, from); },
                     .read = [](void* to, sf_count_t count, void* self) { return Of(self).Read(to, count); },
                     .tell = [](void* self) { return Of(self).position_; }};
    // The library calls back through this pointer for as long as the handle is open, so the object
    // must stay at its address.
    handle = sf_open_virtual(&io, SFM_READ, &info, this);
  }
  ~SoundFile() {
    if (handle) sf_close(handle);
  }

  SF_INFO info{};
  SNDFILE* handle = nullptr;

 private:
  static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }

  sf_count_t Seek(sf_count_t offset, int from) {
    // The result stays between 0 and the size: in 100 bytes, a seek of +20 from 90 lands on 100.
    // Read relies on this, since string_view::copy throws when its position lies past the end.
    const sf_count_t size = std::ssize(bytes_), origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? position_ : size;
    return position_ = origin + std::clamp(offset, -origin, size - origin);
  }

  sf_count_t Read(void* to, sf_count_t count) {
    const auto copied = static_cast<sf_count_t>(bytes_.copy(static_cast<char*>(to), count, position_));
    position_ += copied;
    return copied;
  }

  std::string_view bytes_;
  sf_count_t position_ = 0;
};

std::shared_ptr<Asset> LoadClip(const AssetEntry& entry) {
  std::shared_ptr<AudioClip> clip = AudioClip::FromBytes(entry.ReadBytes());
  if (!clip) throw std::runtime_error("not a mono or stereo sound");
  return clip;
}

const AssetLoader kOggLoader("audio", ".ogg", typeid(AudioClip), &LoadClip);
const AssetLoader kWavLoader("audio", ".wav", typeid(AudioClip), &LoadClip);

}  // namespace

// Defined here, so that whatever asks for a clip links these loaders in.
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes) {
  const SF_INFO info = SoundFile(bytes).info;
  if (info.frames <= 0 || info.frames > kMostFrames || info.samplerate <= 0) return nullptr;
  if (info.channels != 1 && info.channels != 2) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->bytes_ = std::move(bytes);
  clip->frames_ = info.frames;
  clip->frequency_ = info.samplerate;
  clip->channels_ = info.channels;
  return clip;
}

struct AudioStream::File : SoundFile {
  using SoundFile::SoundFile;
};

AudioStream::AudioStream(std::unique_ptr<File> file) : file_(std::move(file)) {}

AudioStream::~AudioStream() = default;

size_t AudioStream::Read(std::span<int16_t> to) {
  const auto channels = static_cast<size_t>(file_->info.channels);
  // Read as floats and clamped here, because a lossy file may overshoot full scale.
  float chunk[4096];
  size_t read = 0;
  while (read + channels <= to.size()) {
    // Rounded down to whole frames. For stereo and room for 4097 samples, the first pass asks for
    // 4096, and the loop ends with one place unused.
    const size_t wanted = std::min(std::size(chunk), to.size() - read) / channels * channels;
    const sf_count_t count = sf_read_float(file_->handle, chunk, static_cast<sf_count_t>(wanted));
    if (count <= 0) break;
    for (sf_count_t i = 0; i < count; ++i) {
      // An overshoot of 1.2 becomes 32767. The order of the arguments matters: std::min(1.f, NaN)
      // gives 1, so the cast never meets a value that int16_t cannot hold.
      to[read++] = static_cast<int16_t>(std::max(-1.f, std::min(1.f, chunk[i])) * INT16_MAX);
    }
  }
  return read;
}

void AudioStream::Seek(int64_t frame) { sf_seek(file_->handle, frame, SEEK_SET); }

std::unique_ptr<AudioStream> AudioClip::Stream() const {
  return std::unique_ptr<AudioStream>(new AudioStream(std::make_unique<AudioStream::File>(bytes_)));
}

std::vector<int16_t> AudioClip::Decode() const {
  std::vector<int16_t> samples(frames_ * channels_);
  // The vector was sized from the header's frame count; a sound that yields fewer samples is cut
  // to what was read.
  samples.resize(Stream()->Read(samples));
  return samples;
}

}  // namespace yx
