/*
 * Parses colour text into float channels and turns such channels into bytes. Parse takes text
 * without a leading # as a name, and otherwise reads one or two hexadecimal digits for each
 * channel; text that fits neither form gives no value.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace yx {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::Rgb(0xffffff)},    {"black", Color::Rgb(0x000000)},   {"red", Color::Rgb(0xff0000)},
    {"green", Color::Rgb(0x008000)},    {"blue", Color::Rgb(0x0000ff)},    {"yellow", Color::Rgb(0xffff00)},
    {"cyan", Color::Rgb(0x00ffff)},     {"magenta", Color::Rgb(0xff00ff)}, {"orange", Color::Rgb(0xffa500)},
    {"purple", Color::Rgb(0x800080)},   {"grey", Color::Rgb(0x808080)},    {"gray", Color::Rgb(0x808080)},
    {"clear", Color::Rgb(0x000000, 0)}, {"paper", Color::Rgb(0xefe6d0)},   {"card", Color::Rgb(0xfaf5e6)},
    {"ink", Color::Rgb(0x2b2a28)},      {"night", Color::Rgb(0x22363a)},   {"jade", Color::Rgb(0x3f6b66)},
    {"cinnabar", Color::Rgb(0xb23a27)}, {"gold", Color::Rgb(0xc9a45c)},
};

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too frequent for a call of lround.
uint8_t ToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0; }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) {
    // The match is exact, case included: "Red" is not found.
    const auto named = std::ranges::find(kNamedColors, text, [](const auto& entry) { return entry.first; });
    return named == std::end(kNamedColors) ? std::nullopt : std::optional(named->second);
  }
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
  const size_t digits = text.size() <= 4 ? 1 : 2;
  // With 3 or 6 digits the loop never reaches the fourth channel, so alpha stays 1.
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // from_chars stops at the first character that is not a digit, so "1g" ends one short and is
    // refused. It skips no spaces and takes no sign for an unsigned value.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, so "#f80" equals
    // "#ff8800".
    channels[i] = static_cast<float>(digits == 1 ? value * 17 : value) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Channels outside 0 to 1 are clamped and the rest rounded: 0.5 gives 128.
Color32 Color::ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace yx
