#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace yx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t Scale(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

std::optional<Bitmap> ReadPicture(SDL_RWops* source, const char* format) {
  Surface loaded(IMG_LoadTyped_RW(source, 1, format), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  // A large picture is converted straight into its bitmap: a third full-size copy would make the decoding of a map
  // the moment at which the game needs the most memory.
  Bitmap bitmap = Bitmap::Filled(loaded->w, loaded->h, {});
  const int pitch = bitmap.width * static_cast<int>(sizeof(Color32));
  // A transparent colour, or a palette, takes a converted surface.
  if (SDL_HasColorKey(loaded.get()) ||
      SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0) {
    loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!loaded) return std::nullopt;
    for (int y = 0; y < bitmap.height; ++y) {
      const auto* row = static_cast<const char*>(loaded->pixels) + static_cast<ptrdiff_t>(y) * loaded->pitch;
      std::memcpy(&bitmap.At(0, y), row, pitch);
    }
  }
  loaded.reset();
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Premultiplied);
  return bitmap;
}

}  // namespace

Color32 Premultiplied(Color32 color) {
  if (color.a == 255) return color;
  return {Scale(color.r, color.a), Scale(color.g, color.a), Scale(color.b, color.a), color.a};
}

Bitmap Bitmap::Filled(int width, int height, Color32 color) {
  return {width, height, std::vector<Color32>(static_cast<size_t>(width) * height, color)};
}

void Bitmap::PrepareDecoders() {
  static const bool prepared = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
  (void)prepared;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
  return ReadPicture(SDL_RWFromFile(file.c_str(), "rb"), "PNG");
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const char* format = bytes.starts_with("\x89PNG") ? "PNG" : bytes.starts_with("\xFF\xD8") ? "JPG" : nullptr;
  if (!format) return std::nullopt;
  return ReadPicture(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), format);
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Bitmap Bitmap::Halved() const {
  Bitmap half = Filled((width + 1) / 2, (height + 1) / 2, {});
  for (int y = 0; y < half.height; ++y) {
    const Color32 *upper = &At(0, 2 * y), *lower = &At(0, std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      const auto mean = [&](uint8_t Color32::* c) {
        return static_cast<uint8_t>((upper[left].*c + upper[right].*c + lower[left].*c + lower[right].*c + 2) / 4);
      };
      half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  return half;
}

}  // namespace yx
