// The music: "BGM-Final", about twelve and a half minutes in D pentatonic, whose end runs into its beginning.
//
// It is heard for hours, so it is seven sections of different character, each at its own calm tempo, joined by a
// drone of D and A that never stops and only grows and fades, and a faint wind above it that fills the air between
// the notes:
//
//   section   tempo  bars  what is heard
//   Mist        60    32   a breathy voice, like a vessel flute, over the full drone; a bowl at each phrase
//   Zither      64    24   the zither's theme (the old piece), bare, then climbing and drawn to a close
//   Bowls       56    26   standing bowls and chimes, a tune that wanders and rests on D or A; the drone low
//   Song        66    32   the voice sings a second tune, the zither walks under it
//   Water       70    24   the zither's theme again, over running water, with tremolo and sweeps
//   Strings     62    24   the zither alone, a tune that wanders as the bowls' did, with its own bass
//   Night       58    28   the voice low and slow over the full drone, a bowl now and then; it leads back to Mist
//
// Every note is played with a player's small liberties of time and force, from a seed of its section, and the
// wandering tunes are drawn from their own seeds, so that no stretch of it repeats another sample for sample.
// The drone's partials turn a whole number of times in the piece, so that the loop has no seam, and all that rings
// past the end is laid over the start. It is levelled to -20 LUFS, its true peak held at -3.8 dBTP, which leaves
// room for the encoder. The game fades it in over two seconds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "instruments.h"
#include "pieces.h"

namespace yx::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kBeatsPerBar = 4, kBarsPerPhrase = 4;
constexpr float kLoudness = -20, kTruePeak = -3.8f, kWind = 0.015f;

// In numbered notation: the degrees 1 2 3 5 6, and 0 for a rest. After a degree: ' an octave up and , an octave down;
// / pressed up from the string below, ~ vibrato, * tremolo, o a chime, ^ a sweep up the strings; then :beats, or half
// a beat. The left hand's figures count scale steps up from the bar's root.
struct Bar {
  const char* melody;
  const char* root;
  const char* figure;
  float force;
};

constexpr char kStill[] = "0...5...", kWalking[] = "0.3.5.3.", kFlowing[] = "03565.35", kClosing[] = "0.3.5.65";

constexpr Bar kScore[] = {
    // The theme, bare: a question that comes to rest on the fifth, and its answer.
    {"3:1.5 5 6/:1 5 3", "1,", kStill, 0.8f},
    {"2:1 3 5 3~:2", "6,,", kStill, 0.8f},
    {"1:1.5 2 3/:1 2 1", "1,", kStill, 0.8f},
    {"6,:1 1 6, 5,~:2", "5,,", kWalking, 0.75f},
    {"6,:1.5 1 2:1 3 5", "6,,", kWalking, 0.8f},
    {"6/:1 5 3 2~:2", "2,", kWalking, 0.85f},
    {"3:1 5 3 2:1 6, 2", "5,,", kWalking, 0.8f},
    {"1~:2 5'o:1 1''o:1", "1,", kClosing, 0.75f},
    // It climbs into the mode of the sixth, over running water.
    {"6:1.5 1' 2'/:1 1' 6", "6,,", kFlowing, 0.85f},
    {"5:1 6 1' 6*:2", "2,", kFlowing, 0.9f},
    {"3'/:1.5 2' 1':1 2' 1'", "1,", kFlowing, 0.95f},
    {"6:1 1' 6 5*:2", "5,,", kFlowing, 0.9f},
    {"3:1 5 6 1'~:1.5 6", "6,,", kFlowing, 0.9f},
    {"5 6 5 3 2~:2", "2,", kFlowing, 0.85f},
    {"3 2 1 2 3/:1 6:1", "6,,", kWalking, 0.8f},
    {"5~:3 0:1", "5,,", kClosing, 0.8f},
    // The theme again, ornamented and drawn to a close.
    {"3^:1.5 5 6/ 1' 5 3", "1,", kWalking, 0.9f},
    {"2 2:0.25 3:0.25 5 6 3~:2", "6,,", kClosing, 0.85f},
    {"1:1 1 2 3/ 5 2 1", "1,", kWalking, 0.85f},
    {"6,:1 1 3 2~:2", "2,", kWalking, 0.8f},
    {"3:1 5 3 2/:1 6, 2", "5,,", kWalking, 0.75f},
    {"1~:4", "1,", kClosing, 0.7f},
    // A far echo of it, and two notes that lead on.
    {"3'o:1.5 5'o 6'o:1 3'o:1", "6,,", kStill, 0.7f},
    {"2'o:2 0:1 1 2", "5,,", kStill, 0.65f},
};

// The voice's tunes, a phrase of four bars to a line, in the same notation.
constexpr const char* kMistTune[] = {
    "5:3 6:1 5:2 3:2 2:3 3:1 5:4",      "6:2 1':2 6:1.5 5:0.5 3:2 2:2 1:2 2:4",
    "5:3 6:1 1':2 2':2 1':3 6:1 5:4",   "3:2 5:2 6:3 5:1 3:2 2:1 1:1 6,:4",
    "1:3 2:1 3:2 5:2 3:2 2:2 1:4",      "0:2 3':2 2':3 1':1 6:2 5:2 6:4",
    "1':2 6:2 5:3 3:1 2:2 3:1 5:1 3:4", "2:3 1:1 6,:2 1:2 2:4 1:4",
};
constexpr const char* kSongTune[] = {
    "3:2 5:2 6:4 5:2 3:1 2:1 3:4",     "2:2 3:2 5:3 6:1 3:2 2:2 1:4",        "6:2 1':2 2':3 1':1 6:2 5:2 6:4",
    "5:2 6:1 5:1 3:2 2:2 1:2 2:2 3:4", "5:3 3:1 2:2 3:2 5:2 6:2 1':4",       "2':2 1':2 6:3 5:1 3:2 5:2 6:4",
    "1':2 6:2 5:2 3:2 2:3 1:1 2:4",    "3:2 2:1 1:1 6,:2 5,:2 6,:2 1:2 1:4",
};
constexpr const char* kNightTune[] = {
    "1:6 6,:2 5,:4 6,:4", "1:4 2:4 3:6 2:2", "1:8 6,:4 5,:4",    "3,:4 5,:4 6,:6 5,:2",
    "6,:4 1:4 2:4 3:4",   "5:6 3:2 2:8",     "3:4 2:4 1:4 6,:4", "5,:8 0:4 1:4",
};
// The bass of the song, a root to a bar, as scale steps.
constexpr int kSongRoots[] = {-5, -6, -4, -5, -4, -7, -6, -5, -6, -4, -5, -6, -7, -6, -4, -5,
                              -5, -4, -7, -5, -6, -5, -4, -6, -5, -6, -4, -7, -6, -7, -6, -5};

bool Has(const std::string& note, char mark) { return note.find(mark) != note.npos; }

int StepOf(const std::string& note) {
  int step = static_cast<int>(std::string_view("12356").find(note[0]));
  for (char mark : note) step += mark == '\'' ? 5 : mark == ',' ? -5 : 0;
  return step;
}

double BeatsOf(const std::string& note) { return Has(note, ':') ? std::stod(note.substr(note.find(':') + 1)) : 0.5; }

/// From -1 to 1, the same in every run of a seed.
class Waver {
 public:
  explicit Waver(uint32_t seed) : seed_(seed) {}
  float operator()() {
    seed_ = seed_ * 1664525 + 1013904223;
    return static_cast<float>(seed_ >> 16) / 32768.f - 1;
  }
  /// 0 to count - 1.
  int Below(int count) { return static_cast<int>((operator()() + 1) / 2 * count * 0.9999f); }

 private:
  uint32_t seed_;
};

/// Plays a section from its start, at its tempo, with a player's small liberties.
class Player {
 public:
  Player(Sound& sound, double startSeconds, double bpm, uint32_t seed)
      : sound_(sound), start_(startSeconds), beat_(60 / bpm), waver_(seed) {}

  double Seconds(double beat) const { return start_ + beat * beat_; }

  void Zither(std::span<const Bar> score, const char* figure = nullptr) {
    for (size_t i = 0; i < score.size(); ++i) {
      PlayMelody(score[i], i * kBeatsPerBar);
      PlayFigure(score[i].root, figure ? figure : score[i].figure, i * kBeatsPerBar, score[i].force);
    }
  }

  /// One voice's tune; `lift` moves it by scale steps.
  void Sing(std::span<const char* const> phrases, int lift, float force, float air) {
    double beat = 0;
    for (const char* phrase : phrases) {
      std::istringstream notes(phrase);
      for (std::string note; notes >> note;) {
        const double beats = BeatsOf(note);
        if (note[0] != '0') {
          const int step = StepOf(note) + lift;
          const Breath breath{.seconds = beats * beat_ * 0.96 - 0.1,
                              .air = air * (1 + 0.15f * waver_()),
                              .vibrato = beats >= 2 ? 0.12f : 0.05f,
                              .slide = waver_() > 0.55f ? 0.6f : 0,
                              .seed = static_cast<unsigned>(seed_++)};
          Strike(Voice(Pitch(step), breath), step, beat, force * (beats >= 2 ? 1 : 0.85f), 0.02);
        }
        beat += beats;
      }
    }
  }

  void Figure(const char* root, const char* figure, int bar, float force) {
    PlayFigure(root, figure, bar * kBeatsPerBar, force);
  }

  /// A tune that wanders by steps over `bars`, and rests on D or A at each phrase's end.
  void Wander(int bars, int low, int high, bool bells, float force) {
    int step = (low + high) / 2;
    for (int bar = 0; bar < bars; ++bar) {
      const bool closing = bar % kBarsPerPhrase == kBarsPerPhrase - 1;
      double beat = bar * kBeatsPerBar;
      const double end = beat + kBeatsPerBar;
      if (bells) Strike(Bowl(Pitch(bar % 2 ? -2 : -5)), -5, beat, force * (bar % 4 ? 0.55f : 0.8f), 0.01);
      while (beat < end - 0.01) {
        static constexpr double kLengths[] = {1, 1, 1.5, 2, 0.5, 2};
        double beats = closing && end - beat <= 2 ? end - beat : kLengths[waver_.Below(6)];
        beats = std::min(beats, end - beat);
        if (closing && end - beat <= 2)
          step = NearestRest(step, low, high);
        else
          step = std::clamp(step + kMoves[waver_.Below(std::size(kMoves))], low, high);
        const bool rest = !closing && waver_() > 0.82f;
        if (!rest) {
          const Wave wave =
              bells ? Chime(Pitch(step))
                    : Pluck(Pitch(step), {.ring = beats < 1 ? 0.6f : 1.1f, .vibrato = beats >= 2 ? 0.25f : 0});
          Strike(wave, step, beat, force * (bells ? 0.5f : 0.85f) * (beats < 1 ? 0.8f : 1));
        }
        beat += beats;
      }
      if (!bells) PlayFigure(bar % 2 ? "6,," : "1,", bar % 4 == 3 ? kClosing : kWalking, bar * kBeatsPerBar, force);
    }
  }

  /// Now and then a bowl, low.
  void Toll(int bars, float force) {
    for (int bar = 0; bar < bars; bar += 2) {
      const int step = bar % 8 == 0 ? -5 : bar % 8 == 4 ? -2 : waver_() > 0 ? 0 : -1;
      Strike(Bowl(Pitch(step)), step, bar * kBeatsPerBar + 0.5 * (waver_() + 1), force, 0.02);
    }
  }

 private:
  static constexpr int kMoves[] = {-2, -1, -1, 1, 1, 2, 0, -1, 1, 3, -3};

  static int NearestRest(int step, int low, int high) {
    int best = low;
    for (int candidate = low; candidate <= high; ++candidate) {
      const bool rest = (candidate % 5 + 5) % 5 == 0 || (candidate % 5 + 5) % 5 == 3;
      if (rest && std::abs(candidate - step) < std::abs(best - step)) best = candidate;
    }
    return best;
  }

  void PlayMelody(const Bar& bar, double beat) {
    std::istringstream notes(bar.melody);
    for (std::string note; notes >> note;) {
      const double beats = BeatsOf(note);
      if (note[0] != '0') PlayNote(note, beat, beats, bar.force * (beats < 1 ? 0.8f : 1));
      beat += beats;
    }
  }

  void PlayNote(const std::string& note, double beat, double beats, float force) {
    const int step = StepOf(note);
    if (Has(note, 'o')) return Strike(Chime(Pitch(step)), step, beat, force * 0.45f);
    if (Has(note, '*')) return Tremolo(step, beat, beats, force);
    if (Has(note, '^')) Sweep(step, beat, force);
    const float stringBelow = static_cast<float>(12 * std::log2(Pitch(step - 1) / Pitch(step)));
    const Touch touch{.ring = beats < 1 ? 0.6f : 1.1f,
                      .slide = Has(note, '/') ? stringBelow : 0,
                      .vibrato = Has(note, '~') ? 0.28f : 0};
    Strike(Pluck(Pitch(step), touch), step, beat, force);
  }

  void Tremolo(int step, double beat, double beats, float force) {
    constexpr double kStroke = 1.0 / 8;
    const Wave stroke = Pluck(Pitch(step), {.ring = 0.2f, .brightness = 0.85f});
    for (double at = 0; at < beats - 0.5; at += kStroke) {
      Strike(stroke, step, beat + at, force * (0.6f - 0.3f * static_cast<float>(at / beats)));
    }
    Strike(Pluck(Pitch(step)), step, beat + beats - 0.5, force * 0.4f);
  }

  void Sweep(int toStep, double beat, float force) {
    for (int below = 8; below > 0; --below) {
      const int step = toStep - below;
      Strike(Pluck(Pitch(step), {.ring = 0.4f}), step, beat - below * 0.09, force * (0.45f - 0.03f * below));
    }
  }

  void PlayFigure(const char* root, const char* figure, double beat, float force) {
    for (int eighth = 0; figure[eighth]; ++eighth) {
      if (figure[eighth] == '.') continue;
      const bool bass = eighth == 0;
      const int step = StepOf(root) + figure[eighth] - '0';
      const Wave wave = Pluck(Pitch(step), {.ring = bass ? 1.f : 0.6f, .brightness = 0.6f});
      Strike(wave, step, beat + eighth / 2.0, force * (bass ? 0.6f : 0.34f));
    }
  }

  /// Each phrase presses on a little and then holds back. Low strings lie to the left.
  void Strike(const Wave& wave, int step, double beat, float force, double jitter = 0.008) {
    constexpr double kRubato = 0.13;
    const double breath = std::sin(kTurn * beat / (kBeatsPerBar * kBarsPerPhrase));
    const double seconds = Seconds(beat - kRubato * breath) + jitter * waver_();
    sound_.Mix(wave, std::max(0.0, seconds), force * (1 + 0.07f * waver_()), step * 0.045f);
  }

  Sound& sound_;
  double start_, beat_;
  Waver waver_;
  uint32_t seed_ = 1;
};

struct Section {
  double bpm;
  int bars;
  float drone;  ///< The drone's level while it plays.
  std::function<void(Player&)> play;
};

const std::vector<Section>& Sections() {
  static const std::vector<Section> sections{
      {60, 32, 1.f,
       [](Player& p) {
         p.Sing(kMistTune, 0, 0.55f, 0.32f);
         p.Toll(32, 0.35f);
       }},
      {64, 24, 0.3f, [](Player& p) { p.Zither(kScore); }},
      {56, 26, 0.7f, [](Player& p) { p.Wander(26, 5, 11, true, 0.8f); }},
      {66, 32, 0.35f,
       [](Player& p) {
         p.Sing(kSongTune, 0, 0.5f, 0.25f);
         for (int bar = 0; bar < 32; ++bar) {
           static const char* const kRoots[] = {"5,,", "6,,", "1,", "2,", "3,"};
           const char* figure = bar % 4 == 3 ? kClosing : bar % 8 < 4 ? kWalking : kFlowing;
           p.Figure(kRoots[kSongRoots[bar] + 7], figure, bar, 0.7f);
         }
       }},
      {70, 24, 0.2f, [](Player& p) { p.Zither(kScore, kFlowing); }},
      {62, 24, 0.25f, [](Player& p) { p.Wander(24, 0, 8, false, 0.8f); }},
      {58, 28, 1.f,
       [](Player& p) {
         p.Sing(kNightTune, 0, 0.5f, 0.4f);
         p.Toll(28, 0.3f);
       }},
  };
  return sections;
}

double SectionSeconds(const Section& section) { return section.bars * kBeatsPerBar * 60 / section.bpm; }

/// D and A, low, whose partials swell and fade each at its own slow pace, louder in some sections than in others.
void Drone(Sound& sound, size_t frames, const std::function<double(double)>& level) {
  struct Partial {
    double hertz, amount, swells, phase;
    float pan;
  };
  const double seconds = static_cast<double>(frames) / kSampleRate;
  // A whole number of turns in the piece, so that the loop joins.
  const auto whole = [seconds](double hertz) { return std::round(hertz * seconds) / seconds; };
  std::vector<Partial> partials;
  Waver waver(97);
  for (const auto& [root, amount] : {std::pair{Pitch(-10), 1.0}, {Pitch(-7), 0.7}, {Pitch(-5), 0.3}}) {
    for (int k = 1; k * root < 1400; ++k) {
      for (const double detune : {-0.11, 0.13}) {
        partials.push_back({whole(k * root + detune), amount / std::pow(k, 1.25), 8.0 + waver.Below(60),
                            kTurn * waver(), detune < 0 ? -0.3f : 0.3f});
      }
    }
  }
  std::vector<float>& samples = sound.Samples();
  samples.resize(std::max(samples.size(), 2 * frames));
  constexpr size_t kExact = 1024;
  std::vector<double> re(partials.size()), im(partials.size()), stepRe(partials.size()), stepIm(partials.size());
  std::vector<double> swell(partials.size()), swellStep(partials.size());
  for (size_t i = 0; i < partials.size(); ++i) {
    stepRe[i] = std::cos(kTurn * partials[i].hertz / kSampleRate);
    stepIm[i] = std::sin(kTurn * partials[i].hertz / kSampleRate);
  }
  const auto swellAt = [seconds](const Partial& p, double time) {
    return p.amount * (0.55 + 0.45 * std::sin(kTurn * p.swells * time / seconds + p.phase));
  };
  double gain = 0, gainStep = 0;
  for (size_t at = 0; at < frames; ++at) {
    if (at % kExact == 0) {
      // The phasors are set from the exact phase now and then, so that no error builds up by the end; the swells and
      // the level, which move slowly, are followed in straight lines between those moments.
      const double time = static_cast<double>(at) / kSampleRate,
                   next = time + static_cast<double>(kExact) / kSampleRate;
      for (size_t i = 0; i < partials.size(); ++i) {
        const double phase = kTurn * std::fmod(partials[i].hertz * time, 1.0);
        re[i] = std::cos(phase);
        im[i] = std::sin(phase);
        swell[i] = swellAt(partials[i], time);
        swellStep[i] = (swellAt(partials[i], next) - swell[i]) / kExact;
      }
      gain = 0.05 * level(time);
      gainStep = (0.05 * level(next) - gain) / kExact;
    }
    double left = 0, right = 0;
    for (size_t i = 0; i < partials.size(); ++i) {
      (partials[i].pan < 0 ? left : right) += swell[i] * im[i];
      swell[i] += swellStep[i];
      const double nextRe = re[i] * stepRe[i] - im[i] * stepIm[i];
      im[i] = re[i] * stepIm[i] + im[i] * stepRe[i];
      re[i] = nextRe;
    }
    samples[2 * at] += static_cast<float>(gain * (0.8 * left + 0.2 * right));
    samples[2 * at + 1] += static_cast<float>(gain * (0.2 * left + 0.8 * right));
    gain += gainStep;
  }
}

/// Wind in the pines, faint and never still, that keeps the air above the drone alive through every rest: without it
/// the encoder empties the upper bands between two notes and lets them snap back at the next. Noise, shaped to
/// about 1.5 to 9 kHz, that swells and fades in gusts whose paces turn a whole number of times in the piece, so that
/// the loop joins.
void Wind(Sound& sound, size_t frames, float gain) {
  const double seconds = static_cast<double>(frames) / kSampleRate;
  const auto whole = [seconds](double turns) { return std::round(turns * seconds) / seconds; };
  const double gusts[] = {whole(1 / 23.0), whole(1 / 9.0), whole(1 / 4.3)};
  std::vector<float>& samples = sound.Samples();
  samples.resize(std::max(samples.size(), 2 * frames));
  uint32_t seed[2] = {12345, 54321};
  // Two one-pole filters a channel: the low pass at about 9 kHz over the high pass at about 1.5 kHz.
  const float low = std::exp(static_cast<float>(-kTurn * 9000 / kSampleRate)),
              high = std::exp(static_cast<float>(-kTurn * 1500 / kSampleRate));
  float smooth[2] = {}, slow[2] = {};
  for (size_t at = 0; at < frames; ++at) {
    const double time = static_cast<double>(at) / kSampleRate;
    const double gust = 0.55 + 0.2 * std::sin(kTurn * gusts[0] * time) + 0.15 * std::sin(kTurn * gusts[1] * time + 1) +
                        0.1 * std::sin(kTurn * gusts[2] * time + 2);
    for (int channel = 0; channel < 2; ++channel) {
      seed[channel] = seed[channel] * 1664525 + 1013904223;
      const float white = static_cast<float>(seed[channel] >> 8) / 8388608.f - 1;
      smooth[channel] = white + low * (smooth[channel] - white);
      slow[channel] = smooth[channel] + high * (slow[channel] - smooth[channel]);
      samples[2 * at + channel] += static_cast<float>(gain * gust) * (smooth[channel] - slow[channel]);
    }
  }
}

}  // namespace

Sound Music() {
  Sound sound;
  std::vector<double> starts;
  double at = 0;
  uint32_t seed = 1;
  for (const Section& section : Sections()) {
    starts.push_back(at);
    Player player(sound, at + 0.25, section.bpm, seed++);
    section.play(player);
    at += SectionSeconds(section);
  }
  const auto frames = static_cast<size_t>(std::llround(at * kSampleRate));
  // The drone moves to each section's level over its first eight seconds, and from the last to the first.
  const auto level = [&](double time) {
    const auto& sections = Sections();
    size_t i = 0;
    while (i + 1 < starts.size() && starts[i + 1] <= time) ++i;
    const float before = sections[(i + sections.size() - 1) % sections.size()].drone, now = sections[i].drone;
    const double t = std::clamp((time - starts[i]) / 8, 0.0, 1.0);
    return before + (now - before) * t * t * (3 - 2 * t);
  };
  Drone(sound, frames, level);
  Wind(sound, frames, kWind);
  sound.Reverberate(2.8f, 0.16f);
  sound.FoldIntoLoop(static_cast<double>(frames) / kSampleRate);
  sound.LevelLoudness(kLoudness, kTruePeak, true);
  return sound;
}

}  // namespace yx::synth
