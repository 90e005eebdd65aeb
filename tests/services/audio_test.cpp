/*
 * Exercises the audio service and reads the result from the AudioSource components below its node,
 * the pool of running effects, the playlist and the stored preferences. Most tests start flat
 * clips built in memory, let time pass and compare volumes and positions with what the elapsed
 * seconds call for. The last one decodes the game's own sounds and measures their samples.
 */
#include "engine/platform/preferences.h"
#include "framework/services/audio/audio_manager.h"
#include "services/services_test.h"

namespace yx {
namespace {

class Sound : public ServicesTest {
 protected:
  static AudioManager& Audio() { return AudioManager::Instance(); }
  // Gathered anew on each call, since a cross fade adds a source and takes one away at its end.
  static std::vector<AudioSource*> Sources() { return Audio().GetNode()->GetComponentsInChildren<AudioSource>(); }

  /// A new clip of that many seconds of silence.
  static AudioManager::Clip Silence(std::string name, uint32_t seconds) {
    const uint32_t size = seconds * 8000;
    // The header is 44 bytes long; 36 + size counts what follows its first two words and must
    // change with its length.
    const uint32_t header[] = {0x46464952, 36 + size, 0x45564157, 0x20746D66, 16,  0x00010001,
                               8000,       8000,      0x00080001, 0x61746164, size};
    auto clip = AudioClip::FromBytes(std::string(reinterpret_cast<const char*>(header), sizeof(header)) +
                                     std::string(size, '\x80'));
    clip->SetName(std::move(name));
    return clip;
  }
};

TEST_F(Sound, SettingsAreStoredAtQuitAndApplyToTheVeryFirstMusic) {
  Audio().SetIsMusicOn(false);
  Audio().SetBGMVolume(0.5f);
  Audio().SetSFXVolume(7);
  EXPECT_FALSE(Preferences::HasKey("BGMMute"));
  Relaunch();
  // Despite the key's name, 0 is what music switched off leaves behind. The fallback of -1 tells a
  // stored 0 from a missing key.
  EXPECT_EQ(Preferences::GetInt("BGMMute", -1), 0);
  Audio().PlayBGM(Silence("a", 5));
  EXPECT_TRUE(Audio().IsMusicPlaying() && Sources()[0]->mute && Audio().IsSoundOn());
  EXPECT_EQ(std::pair(Sources()[0]->volume, Audio().SoundVolume()), std::pair(0.5f, 1.f));

  const auto playing = Audio().CurrentBGMClip();
  Await(Audio().PlayBGM("no such music", AudioLoadType::Res));
  EXPECT_EQ(Audio().CurrentBGMClip(), playing);
}

TEST_F(Sound, ALinearFadeGoesDownThenUpAndRefusesAnother) {
  const auto next = Silence("b", 9);
  Audio().PlayBGM(Silence("a", 9));
  // Each half takes the full 2 seconds: a sinks from second 0 to 2, then b rises until 4.
  Audio().PlayBGM(next, MusicTransition::LinearFade, 2);
  Audio().PlayBGM(Silence("c", 9), MusicTransition::CrossFade);
  EXPECT_EQ(lines.size(), 1u);
  for (const char* name : {"a", "b"}) {
    Wait(1);
    EXPECT_EQ(Sources()[0]->Clip()->Name(), name);
    EXPECT_NEAR(Sources()[0]->volume, 0.5, 0.03);
    Wait(1);
  }
  Wait(0.1);
  EXPECT_EQ(Audio().CurrentBGMClip(), next);
  // 4.1 seconds have passed, but b began only at 2, once a had faded out.
  EXPECT_NEAR(Sources()[0]->Position(), 2.1, 0.1);
}

TEST_F(Sound, MusicFadedInRisesToTheVolumeSetMeanwhile) {
  Audio().SetBGMVolume(0.8f);
  Audio().PlayBGM(Silence("a", 9));
  Audio().FadeInMusic(2);
  RunFrames();
  EXPECT_LT(Sources()[0]->volume, 0.05);
  Wait(1);
  EXPECT_NEAR(Sources()[0]->volume, 0.4, 0.03);
  // The fade scales the volume set at the time: 0.8 * 0.5 = 0.4 after 1 second, then 0.5 * 0.75 =
  // 0.375 after 1.5.
  Audio().SetBGMVolume(0.5f);
  Wait(0.5);
  EXPECT_NEAR(Sources()[0]->volume, 0.375, 0.03);
  Wait(0.6);
  EXPECT_EQ(Sources()[0]->volume, 0.5f);
  EXPECT_NEAR(Sources()[0]->Position(), 2.1, 0.1);
}

TEST_F(Sound, ACrossFadeEndsEvenBetweenClipsOfOneName) {
  // Another clip under the name of the running one, so a comparison by name could not tell them
  // apart.
  const auto next = Silence("a", 9);
  Audio().PlayBGM(Silence("a", 9));
  Audio().PlayBGM(next, MusicTransition::CrossFade, 2);
  Wait(0.5);
  EXPECT_NEAR(Sources().at(1)->volume, 0.25, 0.03);
  Wait(1.6);
  EXPECT_EQ(Audio().CurrentBGMClip(), next);
  ASSERT_EQ(Sources().size(), 1u);
  // Unlike in a linear fade, the new clip starts at once and has played for the whole 2.1 seconds.
  EXPECT_NEAR(Sources()[0]->Position(), 2.1, 0.1);
}

TEST_F(Sound, EffectsLastAsLongAsAsked) {
  const auto clip = Silence("a", 2);
  // Pairs a call with the seconds its effect lasts, for a clip of 2. A duration stretches or cuts
  // the clip, 3 repeats make 6, and 0 repeats still play it once. In the last pair both calls must
  // return one source.
  const std::pair<std::function<void()>, double> cases[] = {
      {[&] { Audio().PlaySFX(clip, 5.f); }, 5},
      {[&] { Audio().PlaySFX(clip, 1.f); }, 1},
      {[&] { Audio().RepeatSFX(clip, 3); }, 6},
      {[&] { Audio().RepeatSFX(clip, 0); }, 2},
      {[&] { Audio().PlayOneShot(clip, {}, 1, 2); }, 1},
      {[&] { EXPECT_EQ(Audio().RepeatSFX(clip, -1, true), Audio().PlaySFX(clip, 3.f)); }, 3}};
  for (const auto& [play, seconds] : cases) {
    const double start = Time::Now();
    play();
    // An effect left over would spoil the timing of the next case, so a failure ends the test
    // here.
    ASSERT_TRUE(RunUntil([] { return Audio().SFXPool().empty(); }));
    EXPECT_NEAR(Time::Now() - start, seconds, 0.1);
  }
}

TEST_F(Sound, APausedEffectWaitsAndACallbackMayStopAndStartEffects) {
  const auto clip = Silence("a", 1);
  Audio().SetSFXVolume(0.5f);
  // The callback runs after its own effect has left the pool, so it can stop all effects and start
  // another.
  const AudioSource* source = Audio().PlayOneShot(clip, [&] {
    EXPECT_TRUE(Audio().SFXPool().empty());
    Audio().StopAllSFX();
    Audio().RepeatSFX(clip, -1);
  });
  EXPECT_EQ(source->volume, 0.25f);
  Audio().PauseAllSFX();
  Wait(3);
  EXPECT_EQ(Audio().SFXPool().at(0)->Time, 1);
  Audio().ResumeAllSFX();
  Wait(5);
  ASSERT_EQ(Audio().SFXPool().size(), 1u);
  EXPECT_TRUE(Audio().SFXPool()[0]->Source->loop);
  Audio().StopSFX(Audio().SFXPool()[0]->Source);
  EXPECT_TRUE(Audio().SFXPool().empty());
}

TEST_F(Sound, ThePlaylistHoldsEachClipOnceAndReleasesIt) {
  AudioManager::PlayEffect("buttonClick");
  AudioManager::PlayEffect("buttonClick");
  RunFrames();
  EXPECT_EQ(Audio().SFXPool().size(), 2u);
  ASSERT_EQ(Audio().Playlist().size(), 1u);
  const std::weak_ptr clip = Audio().GetClipFromPlaylist("buttonClick");
  Audio().StopAllSFX();
  Audio().RemoveFromPlaylist(clip.lock());
  RunFrames();
  EXPECT_TRUE(clip.expired());
}

/// Of the loudest stretch of that many samples, below full scale.
double Decibels(std::span<const int16_t> samples, size_t window) {
  // Takes the mean square of each whole window and keeps the largest; a remainder shorter than the
  // window is skipped. A window of 1 gives the peak: a sample of 16384 is half of full scale,
  // about -6. The window must be above 0.
  double loudest = 0;
  for (size_t at = 0; at + window <= samples.size(); at += window) {
    double sum = 0;
    for (double sample : samples.subspan(at, window)) sum += sample * sample;
    loudest = std::max(loudest, sum / window);
  }
  return 10 * std::log10(loudest / 32768 / 32768);
}

TEST_F(Sound, TheGamesSoundsAreEvenAndUnclippedAndTheMusicHasNoSeam) {
  for (const char* key : {"BGM-Final", "buttonClick", "Successful_Construction", "battle_win", "Battle_Fail"}) {
    const auto clip = Assets::Load<AudioClip>(key);
    const std::vector<int16_t> samples = clip->Decode();
    // The fanfares stand a few decibels above the music, and the click below it; scripts/audio-check measures them.
    EXPECT_LT(Decibels(samples, 1), -2) << key;
    EXPECT_NEAR(Decibels(samples, clip->Frequency() * clip->Channels() / 10), -18, 6) << key;
    if (clip->Name() != "BGM-Final") continue;

    EXPECT_GE(clip->Length(), 12 * 60);
    const std::span all(samples);
    EXPECT_NEAR(Decibels(all.first(2000), 2000), Decibels(all.last(2000), 2000), 2);
    int steepest = 0;
    // Samples of the two channels alternate, so neighbours in one channel lie 2 apart. The
    // steepest step near the start bounds the jump from the last frame back to the first.
    for (size_t i = 2; i < 2000; ++i) steepest = std::max(steepest, std::abs(all[i] - all[i - 2]));
    for (int channel : {0, 1}) EXPECT_LE(std::abs(all[channel] - all.last(2)[channel]), steepest);
  }
}

}  // namespace
}  // namespace yx
