/*
 * Renders the music and the four effects one after another, writes each as a stereo Ogg Vorbis
 * file into the folder given, and prints its length and loudness. The first file that cannot be
 * written ends the run with 1, and those before it stay.
 */
#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <filesystem>

#include "pieces.h"

namespace {

using namespace yx::synth;

/// The music is long, and is kept at a lower quality than the effects, at about 64 kbit/s.
bool WriteOgg(const std::filesystem::path& path, const Sound& sound, double quality) {
  SF_INFO format{.samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
  if (!file) return false;
  // The quality has to be set before the first samples are written.
  sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));

  // The encoder puts each block that it is given on the stack.
  constexpr sf_count_t kBlock = 8192;
  const std::vector<float>& samples = sound.Samples();
  bool written = true;
  for (sf_count_t at = 0; written && at < std::ssize(samples); at += kBlock) {
    // Counts samples of both channels, not frames, so the block size must stay even.
    const sf_count_t count = std::min<sf_count_t>(kBlock, std::ssize(samples) - at);
    written = sf_write_float(file, &samples[at], count) == count;
  }
  // Closing comes first in the test, so that the file is closed even after a failed write.
  return sf_close(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: synth FOLDER\nWrites the game's music and effects into FOLDER (content/audio).\n");
    return 2;
  }
  // The key becomes the file's name.
  const std::pair<std::string, Sound (*)()> pieces[] = {{"BGM-Final", Music},
                                                        {"buttonClick", Click},
                                                        {"Successful_Construction", Construction},
                                                        {"battle_win", Victory},
                                                        {"Battle_Fail", Defeat}};
  for (const auto& [key, perform] : pieces) {
    const Sound sound = perform();
    const std::filesystem::path path = std::filesystem::path(argv[1]) / (key + ".ogg");
    // The music is recognised by its key, so a new name in the table must be repeated here.
    if (!WriteOgg(path, sound, key == "BGM-Final" ? 0.25 : 0.4)) {
      fmt::print(stderr, "cannot write {}\n", path.string());
      return 1;
    }
    // These figures are measured on the samples before encoding.
    fmt::print("{:24} {:7.2f} s, {:5.1f} LUFS, true peak {:5.1f} dBTP, loudest 100 ms {:5.1f} dB\n", key,
               sound.Seconds(), sound.LoudnessUnits(), sound.TruePeakDecibels(), sound.LoudestDecibels());
  }
}
