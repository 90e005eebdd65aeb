/*
 * Shows a few lines of text in a plain SDL window, drawn on the CPU into the window's own surface
 * without a renderer. The text is decoded once, measured to size the window, and drawn before the
 * event loop starts and again whenever the window is uncovered. SDL is started and shut down
 * within the one call, so it must not run while other code is using SDL.
 */
#include "engine/platform/notice_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/text/font.h"

namespace yx {
namespace {

constexpr float kTextPixels = 26;
constexpr int kLineHeight = 40, kMargin = 32;
constexpr SDL_Color kPaper{0xef, 0xe6, 0xd0, 0xff}, kInk{0x2b, 0x2a, 0x28, 0xff};

// Sums the same advances that Draw moves its pen by, rounded up so that the last character still
// fits.
int WidthOf(const std::u32string& line) {
  float width = 0;
  for (const char32_t character : line) width += Font::Advance(character, false) * kTextPixels;
  return static_cast<int>(std::ceil(width));
}

/// Lays the shape's coverage over the paper, in ink.
void Paint(SDL_Surface& surface, const GlyphShape& shape, int penX, int baseline) {
  auto* pixels = static_cast<uint8_t*>(surface.pixels);
  for (int row = 0; row < shape.height; ++row) {
    const int y = baseline - shape.top + row;
    for (int column = 0; column < shape.width; ++column) {
      const int x = penX + shape.left + column;
      // Glyphs may reach past the window's edge, and a write there would land outside the
      // surface's memory.
      if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) continue;
      const int cover = shape.coverage[static_cast<size_t>(row * shape.width + column)];
      auto* pixel = reinterpret_cast<uint32_t*>(pixels + y * surface.pitch) + x;
      // Coverage runs from 0 for paper to 255 for ink. Red at 128 is (43 * 128 + 239 * 127) / 255
      // = 140.
      const auto mix = [cover](uint8_t ink, uint8_t paper) {
        return static_cast<uint8_t>((ink * cover + paper * (255 - cover)) / 255);
      };
      *pixel = SDL_MapRGB(surface.format, mix(kInk.r, kPaper.r), mix(kInk.g, kPaper.g), mix(kInk.b, kPaper.b));
    }
  }
}

void Draw(SDL_Window* window, const std::vector<std::u32string>& lines) {
  // The surface belongs to the window, so it is fetched for each drawing and not freed here.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kPaper.r, kPaper.g, kPaper.b));
  SDL_LockSurface(surface);
  int baseline = kMargin + static_cast<int>(kTextPixels);
  for (const std::u32string& line : lines) {
    float pen = kMargin;
    for (const char32_t character : line) {
      // The pen keeps its fraction between characters and is cut to a whole pixel only for
      // painting, so the rounding does not add up along the line.
      Paint(*surface, Font::Rasterize(character, false, kTextPixels, 0), static_cast<int>(pen), baseline);
      pen += Font::Advance(character, false) * kTextPixels;
    }
    baseline += kLineHeight;
  }
  SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window);
}

}  // namespace

bool ShowNoticeWindow(const std::string& title, const std::vector<std::string>& lines) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) return false;
  if (!SDL_getenv("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  std::vector<std::u32string> characters;
  int width = 0;
  for (const std::string& line : lines) {
    characters.push_back(utf8::Decode(line));
    width = std::max(width, WidthOf(characters.back()));
  }
  // Three lines give 2 * 32 + 3 * 40 = 184 pixels.
  const int height = 2 * kMargin + static_cast<int>(lines.size()) * kLineHeight;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width + 2 * kMargin, height, SDL_WINDOW_SHOWN);
  if (!window) {
    SDL_Quit();
    return false;
  }
  Draw(window, characters);
  for (bool isOpen = true; isOpen;) {
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) break;
    switch (event.type) {
      case SDL_QUIT:
      case SDL_KEYDOWN:
      // The release of the button closes the window, not the press.
      case SDL_MOUSEBUTTONUP:
        isOpen = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) isOpen = false;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Draw(window, characters);
        break;
      default:
        break;
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return true;
}

}  // namespace yx
