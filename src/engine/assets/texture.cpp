#include "engine/assets/texture.h"

#include <SDL_thread.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/core/log.h"

namespace yx {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr uint32_t kLongestSide = 8192;
/// Enough for the glyphs that a screen's new text adds in one frame.
constexpr size_t kEditsRemembered = 256;

uint32_t ReadBigEndian(const char* bytes) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

/// Not valid when no thread can be had; the picture is then decoded when it is first wanted, as usual.
std::future<std::optional<Bitmap>> DecodeElsewhere(std::filesystem::path file) {
  Bitmap::PrepareDecoders();
  try {
    return std::async(std::launch::async, [file = std::move(file)] {
      std::optional<Bitmap> bitmap = Bitmap::LoadPng(file);
      // SDL keeps the message of a failed decoding for the thread, and frees it only for threads that it made itself.
      SDL_TLSCleanup();
      return bitmap;
    });
  } catch (const std::system_error&) {
    return {};
  }
}

/// The decodings that were begun before their texture was made, by file. Only the main thread touches it; it lives
/// outside the engine, since the first picture is begun before there is one.
std::map<std::filesystem::path, std::future<std::optional<Bitmap>>>& EarlyDecodings() {
  static std::map<std::filesystem::path, std::future<std::optional<Bitmap>>> decodings;
  return decodings;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : Texture(std::max(width, 1), std::max(height, 1)) {
  pixels.resize(static_cast<size_t>(width_) * height_, {0, 0, 0, 0});
  std::ranges::transform(pixels, pixels.begin(), Premultiplied);
  levels_.push_back({width_, height_, std::move(pixels)});
}

Texture::Texture(int width, int height, std::function<Bitmap()> remake)
    : Texture(std::max(width, 1), std::max(height, 1)) {
  remake_ = std::move(remake);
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
  if (const auto early = EarlyDecodings().find(file); early != EarlyDecodings().end()) {
    texture->ahead_ = std::move(early->second);
    EarlyDecodings().erase(early);
  }
  return texture;
}

void Texture::DecodeAhead(const std::filesystem::path& file) {
  auto& early = EarlyDecodings()[file];
  if (!early.valid()) early = DecodeElsewhere(file);
}

bool Texture::DecodeAhead() {
  // Pixels let go of are held by the graphics card: decoding them again would only keep a second copy here.
  if (file_.empty() || !levels_.empty() || ahead_.valid() || released_) return false;
  ahead_ = DecodeElsewhere(file_);
  return ahead_.valid();
}

bool Texture::IsReady() const {
  return !ahead_.valid() || ahead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Bitmap& Texture::Level(int level) {
  if (levels_.empty()) levels_.push_back(remake_ ? remake_() : Decode());
  while (std::ssize(levels_) <= level) levels_.push_back(levels_.back().Halved());
  return levels_[level];
}

Bitmap& Texture::Edit() {
  edits_.clear();
  return Edit(Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)});
}

Bitmap& Texture::Edit(const Rect& pixels) {
  Level(0);
  levels_.resize(1);
  edits_.emplace_back(++version_, pixels);
  if (edits_.size() > kEditsRemembered) edits_.pop_front();
  return levels_.front();
}

Bitmap& Texture::Redraw(const Rect& differing) {
  if (levels_.empty()) {
    levels_.push_back({width_, height_, std::vector<Color32>(static_cast<size_t>(width_) * height_)});
  }
  return Edit(differing);
}

Rect Texture::EditedSince(uint32_t version) const {
  const Rect all{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  if (version >= version_) return {};
  if (edits_.empty() || edits_.front().first > version + 1) return all;
  Vector2 min{all.Max()}, max{};
  for (const auto& [made, box] : edits_) {
    if (made <= version) continue;
    min = {std::min(min.x, box.x), std::min(min.y, box.y)};
    max = {std::max(max.x, box.Max().x), std::max(max.y, box.Max().y)};
  }
  return Rect::Between(min, max).Intersection(all);
}

bool Texture::ReleasePixels() {
  if (!remake_ && (file_.empty() || version_ != 0)) return false;
  levels_ = {};
  released_ = true;
  return true;
}

Bitmap Texture::Decode() {
  std::optional<Bitmap> decoded = ahead_.valid() ? ahead_.get() : Bitmap::LoadPng(file_);
  ahead_ = {};
  if (decoded) return std::move(*decoded);
  Log::Fault("the picture " + file_.filename().string() + " is damaged");
  return Bitmap::Filled(1, 1, {0, 0, 0, 0});
}

}  // namespace yx
