#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "instruments.h"
#include "pieces.h"

namespace yx::synth {
namespace {

constexpr double kBeat = 60.0 / 64;
constexpr int kBeatsPerBar = 4, kBarsPerPhrase = 4;
constexpr float kLevel = -19;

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
    // A far echo of it, and two notes that lead back to the start.
    {"3'o:1.5 5'o 6'o:1 3'o:1", "6,,", kStill, 0.7f},
    {"2'o:2 0:1 1 2", "5,,", kStill, 0.65f},
};

bool Has(const std::string& note, char mark) { return note.find(mark) != note.npos; }

int StepOf(const std::string& note) {
  int step = static_cast<int>(std::string_view("12356").find(note[0]));
  for (char mark : note) step += mark == '\'' ? 5 : mark == ',' ? -5 : 0;
  return step;
}

/// Plays the score with a player's small liberties.
class Player {
 public:
  Sound Perform() {
    for (size_t i = 0; i < std::size(kScore); ++i) {
      PlayMelody(kScore[i], i * kBeatsPerBar);
      PlayFigure(kScore[i], i * kBeatsPerBar);
    }
    return std::move(sound_);
  }

 private:
  void PlayMelody(const Bar& bar, double beat) {
    std::istringstream notes(bar.melody);
    for (std::string note; notes >> note;) {
      const double beats = Has(note, ':') ? std::stod(note.substr(note.find(':') + 1)) : 0.5;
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

  void PlayFigure(const Bar& bar, double beat) {
    for (int eighth = 0; bar.figure[eighth]; ++eighth) {
      if (bar.figure[eighth] == '.') continue;
      const bool bass = eighth == 0;
      const int step = StepOf(bar.root) + bar.figure[eighth] - '0';
      const Wave wave = Pluck(Pitch(step), {.ring = bass ? 1.f : 0.6f, .brightness = 0.6f});
      Strike(wave, step, beat + eighth / 2.0, bar.force * (bass ? 0.6f : 0.34f));
    }
  }

  /// Each phrase presses on a little and then holds back. Low strings lie to the left.
  void Strike(const Wave& wave, int step, double beat, float force) {
    constexpr double kLeadIn = 0.25, kRubato = 0.13;
    const double breath = std::sin(2 * std::numbers::pi * beat / (kBeatsPerBar * kBarsPerPhrase));
    const double seconds = kLeadIn + (beat - kRubato * breath) * kBeat + 0.008 * Waver();
    sound_.Mix(wave, seconds, force * (1 + 0.07f * Waver()), step * 0.045f);
  }

  /// From -1 to 1, the same in every run.
  float Waver() {
    seed_ = seed_ * 1664525 + 1013904223;
    return (seed_ >> 16) / 32768.f - 1;
  }

  Sound sound_;
  uint32_t seed_ = 1;
};

}  // namespace

Sound Music() {
  Sound sound = Player().Perform();
  sound.Reverberate(2.8f, 0.16f);
  sound.FoldIntoLoop(std::size(kScore) * kBeatsPerBar * kBeat);
  sound.Level(kLevel);
  return sound;
}

}  // namespace yx::synth
