#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace yx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t Scale(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

std::optional<Bitmap> ReadPicture(SDL_RWops* source, const char* format) {
  const Surface loaded(IMG_LoadTyped_RW(source, 1, format), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  Bitmap bitmap = Bitmap::Filled(rgba->w, rgba->h, {});
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = reinterpret_cast<const Color32*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
    std::transform(row, row + bitmap.width, &bitmap.At(0, y), Premultiplied);
  }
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
