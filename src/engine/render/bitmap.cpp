#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/png_decoder.h"

namespace yx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Reads the bytes only as the one format that the caller has seen: left to guess, SDL_image tries every format that
/// it knows, vector drawings among them, before the one that it is told.
std::optional<Bitmap> ReadPicture(std::string_view bytes, SDL_Surface* (*read)(SDL_RWops*)) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  Surface loaded(source ? read(source.get()) : nullptr, SDL_FreeSurface);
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

Bitmap Bitmap::Filled(int width, int height, Color32 color) {
  return {width, height, std::vector<Color32>(static_cast<size_t>(width) * height, color)};
}

void Bitmap::PrepareDecoders() {
  static const bool prepared = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
  (void)prepared;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  std::string bytes(error ? 0 : size, '\0');
  if (error || !in.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  if (std::optional<Bitmap> decoded = DecodeSimplePng(bytes)) return decoded;
  // What the simple kind leaves is another kind.
  if (!IsPlausiblePng(bytes)) return std::nullopt;
  return ReadPicture(bytes, IMG_LoadPNG_RW);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xD8")) return ReadPicture(bytes, IMG_LoadJPG_RW);
  if (!bytes.starts_with("\x89PNG")) return std::nullopt;
  std::string copy(bytes);
  if (std::optional<Bitmap> decoded = DecodeSimplePng(copy)) return decoded;
  if (!IsPlausiblePng(copy)) return std::nullopt;
  return ReadPicture(copy, IMG_LoadPNG_RW);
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
