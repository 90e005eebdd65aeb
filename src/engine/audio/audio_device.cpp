#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <future>
#include <map>

#include "engine/audio/audio_clip.h"

namespace yx {
namespace {

/// A clip as long as this is decoded on another thread, so that starting a piece of music does not stall a frame.
constexpr float kLongClipSeconds = 3;
/// A clip as long as this is streamed: decoded a piece at a time a few seconds ahead of the device, never whole.
/// Twelve minutes of music would take 90 MB decoded, and as much again in the device.
constexpr float kStreamedSeconds = 40;

/// A clip's samples in the device's memory.
class Buffer {
 public:
  explicit Buffer(const std::shared_ptr<AudioClip>& clip)
      : format_(clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
        frequency_(clip->Frequency()),
        samples_(std::async(clip->Length() >= kLongClipSeconds ? std::launch::async : std::launch::deferred,
                            [clip] { return clip->Decode(); })) {
    alGenBuffers(1, &id_);
  }
  ~Buffer() { alDeleteBuffers(1, &id_); }

  /// 0 while the clip is being decoded.
  ALuint Id() {
    if (!samples_.valid()) return id_;
    if (samples_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;
    const std::vector<int16_t> samples = samples_.get();
    alBufferData(id_, format_, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)), frequency_);
    return id_;
  }

 private:
  ALenum format_;
  int frequency_;
  std::future<std::vector<int16_t>> samples_;
  ALuint id_ = 0;
};

class OpenAlVoice : public AudioVoice {
 public:
  explicit OpenAlVoice(std::shared_ptr<Buffer> buffer) : buffer_(std::move(buffer)) { alGenSources(1, &source_); }
  ~OpenAlVoice() override { alDeleteSources(1, &source_); }

  void Update(double seconds, float gain, float pitch, bool loop) override {
    const Settings settings{gain, pitch, loop};
    if (std::exchange(settings_, settings) != settings) {
      alSourcef(source_, AL_GAIN, gain);
      alSourcef(source_, AL_PITCH, pitch);
      alSourcei(source_, AL_LOOPING, loop);
    }
    if (started_ || !buffer_->Id()) return;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->Id()));
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(seconds));
    alSourcePlay(source_);
    started_ = true;
  }

  bool IsBusy() const override {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return started_ && state == AL_PLAYING;
  }

 private:
  using Settings = std::tuple<float, float, bool>;

  std::shared_ptr<Buffer> buffer_;
  ALuint source_ = 0;
  Settings settings_{1, 1, false};
  bool started_ = false;
};

/// Plays a long clip from a ring of small buffers that each frame refills as the device finishes them. Three seconds
/// are queued, so a slow frame does not starve it; one that is slower still is heard as a gap, and it plays on.
class StreamedVoice : public AudioVoice {
 public:
  explicit StreamedVoice(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)), stream_(clip_->Stream()) {
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    chunk_.resize(static_cast<size_t>(clip_->Frequency() * kChunkSeconds) * clip_->Channels());
  }
  ~StreamedVoice() override {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  }

  void Update(double seconds, float gain, float pitch, bool loop) override {
    loop_ = loop;
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
    if (!started_) {
      started_ = true;
      stream_->Seek(std::min<int64_t>(std::llround(seconds * clip_->Frequency()), clip_->Samples() - 1));
      alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
      for (ALuint buffer : buffers_) Queue(buffer);
    } else {
      ALint done = 0;
      alGetSourcei(source_, AL_BUFFERS_PROCESSED, &done);
      while (done-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
      }
    }
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    // A source that ran dry stops; it is started again once there is something to play.
    if (state != AL_PLAYING && queued > 0) alSourcePlay(source_);
  }

  bool IsBusy() const override {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return started_ && (state == AL_PLAYING || !ended_);
  }

 private:
  static constexpr double kChunkSeconds = 0.25;

  /// Fills the buffer with what comes next, from the start again for a loop, and queues it; at the end of a clip
  /// that does not loop, it is left out.
  void Queue(ALuint buffer) {
    size_t read = stream_->Read(chunk_);
    while (loop_ && read < chunk_.size()) {
      stream_->Seek(0);
      const size_t more = stream_->Read(std::span(chunk_).subspan(read));
      if (more == 0) break;
      read += more;
    }
    if (read == 0) {
      ended_ = true;
      return;
    }
    const ALenum format = clip_->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, chunk_.data(), static_cast<ALsizei>(read * sizeof(int16_t)), clip_->Frequency());
    alSourceQueueBuffers(source_, 1, &buffer);
  }

  std::shared_ptr<AudioClip> clip_;
  std::unique_ptr<AudioStream> stream_;
  std::vector<int16_t> chunk_;
  ALuint source_ = 0;
  std::array<ALuint, 12> buffers_{};
  bool started_ = false, loop_ = false, ended_ = false;
};

class OpenAlDevice : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
  }
  ~OpenAlDevice() override {
    buffers_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  std::unique_ptr<AudioVoice> CreateVoice(std::shared_ptr<AudioClip> clip) override {
    if (clip->Length() >= kStreamedSeconds) return std::make_unique<StreamedVoice>(std::move(clip));
    std::erase_if(buffers_, [](const auto& entry) { return entry.first.expired(); });
    std::shared_ptr<Buffer>& buffer = buffers_[clip];
    if (!buffer) buffer = std::make_shared<Buffer>(clip);
    return std::make_unique<OpenAlVoice>(buffer);
  }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
  std::map<std::weak_ptr<AudioClip>, std::shared_ptr<Buffer>, std::owner_less<>> buffers_;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  if (ALCcontext* context = alcCreateContext(device, nullptr)) return std::make_unique<OpenAlDevice>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace yx
