#include "engine/assets/texture.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"

namespace yx {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr uint32_t kLongestSide = 8192;

uint32_t ReadBigEndian(const char* bytes) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : Texture(std::max(width, 1), std::max(height, 1)) {
  pixels.resize(static_cast<size_t>(width_) * height_, {0, 0, 0, 0});
  std::ranges::transform(pixels, pixels.begin(), Premultiplied);
  levels_.push_back({width_, height_, std::move(pixels)});
}

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& file) {
  char header[kPngStart.size() + 8];
  if (!std::ifstream(file, std::ios::binary).read(header, sizeof(header))) return nullptr;
  if (std::string_view(header, kPngStart.size()) != kPngStart) return nullptr;
  const uint32_t width = ReadBigEndian(header + kPngStart.size());
  const uint32_t height = ReadBigEndian(header + kPngStart.size() + 4);
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return nullptr;
  std::shared_ptr<Texture> texture(new Texture(static_cast<int>(width), static_cast<int>(height)));
  texture->file_ = file;
  return texture;
}

const Bitmap& Texture::Level(int level) {
  if (levels_.empty()) levels_.push_back(Decode());
  while (std::ssize(levels_) <= level) levels_.push_back(levels_.back().Halved());
  return levels_[level];
}

Bitmap& Texture::Edit() {
  Level(0);
  levels_.resize(1);
  ++version_;
  return levels_.front();
}

bool Texture::ReleasePixels() {
  if (file_.empty() || version_ != 0) return false;
  levels_ = {};
  return true;
}

Bitmap Texture::Decode() const {
  if (std::optional<Bitmap> decoded = Bitmap::LoadPng(file_)) return std::move(*decoded);
  Log::Fault("the picture " + file_.filename().string() + " is damaged");
  return Bitmap::Filled(1, 1, {0, 0, 0, 0});
}

}  // namespace yx
