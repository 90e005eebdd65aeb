#include "engine/render/png_decoder.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace yx {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr uint32_t kLongestSide = 16384;
/// No deflate stream grows by more than this, so shorter data cannot hold the picture that a header claims.
constexpr uint64_t kMostInflation = 1032;
constexpr uint8_t kColour = 2, kColourWithAlpha = 6;

uint32_t BigEndian(std::string_view bytes, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

uint8_t Paeth(int left, int up, int upLeft) {
  // The distances of left + up - upLeft from each of the three, worked out without the sum.
  const int toLeft = std::abs(up - upLeft), toUp = std::abs(left - upLeft), toUpLeft = std::abs(left + up - 2 * upLeft);
  return static_cast<uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

/// Undoes each row's filter in place: the rows follow one another, each after its filter's byte. False for a filter
/// that does not exist.
bool Unfilter(std::vector<uint8_t>& rows, size_t rowBytes, size_t pixelBytes) {
  const std::vector<uint8_t> none(rowBytes, 0);
  const uint8_t* up = none.data();
  for (size_t start = 0; start < rows.size(); start += rowBytes + 1) {
    uint8_t* row = rows.data() + start + 1;
    switch (rows[start]) {
      case 0:
        break;
      case 1:
        for (size_t i = pixelBytes; i < rowBytes; ++i) row[i] += row[i - pixelBytes];
        break;
      case 2:
        for (size_t i = 0; i < rowBytes; ++i) row[i] += up[i];
        break;
      case 3:
        for (size_t i = 0; i < pixelBytes; ++i) row[i] += up[i] / 2;
        for (size_t i = pixelBytes; i < rowBytes; ++i) row[i] += (row[i - pixelBytes] + up[i]) / 2;
        break;
      case 4:
        for (size_t i = 0; i < pixelBytes; ++i) row[i] += up[i];
        for (size_t i = pixelBytes; i < rowBytes; ++i) {
          row[i] += Paeth(row[i - pixelBytes], up[i], up[i - pixelBytes]);
        }
        break;
      default:
        return false;
    }
    up = row;
  }
  return true;
}

/// What the chunks of a PNG say, once each lies whole within the file and its checksum holds.
struct Chunks {
  uint32_t width = 0, height = 0;
  uint8_t depth = 0, colour = 0, method = 0, filtering = 0, interlace = 0;
  /// A colour made transparent, or a chunk that must be understood and is not.
  bool hasMore = false;
  /// The compressed picture, in pieces.
  std::vector<std::string_view> data;
  size_t dataSize = 0;
};

std::optional<Chunks> ReadChunks(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  std::optional<Chunks> chunks;
  for (size_t at = kSignature.size();;) {
    if (bytes.size() - at < 12) return std::nullopt;
    const uint32_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4), body = bytes.substr(at + 8, length);
    if (libdeflate_crc32(0, type.data(), length + 4) != BigEndian(bytes, at + 8 + length)) return std::nullopt;
    at += 12 + length;
    if (!chunks) {
      if (type != "IHDR" || length != 13) return std::nullopt;
      chunks.emplace(Chunks{.width = BigEndian(body, 0),
                            .height = BigEndian(body, 4),
                            .depth = static_cast<uint8_t>(body[8]),
                            .colour = static_cast<uint8_t>(body[9]),
                            .method = static_cast<uint8_t>(body[10]),
                            .filtering = static_cast<uint8_t>(body[11]),
                            .interlace = static_cast<uint8_t>(body[12])});
      if (chunks->width == 0 || chunks->height == 0 || chunks->width > kLongestSide || chunks->height > kLongestSide) {
        return std::nullopt;
      }
    } else if (type == "IDAT") {
      chunks->data.push_back(body);
      chunks->dataSize += body.size();
    } else if (type == "IEND") {
      return chunks;
    } else if (type == "tRNS" || !(type[0] & 0x20)) {
      chunks->hasMore = true;
    }
  }
}

}  // namespace

bool IsPlausiblePng(std::string_view bytes) {
  const std::optional<Chunks> chunks = ReadChunks(bytes);
  // At least a bit for each pixel.
  return chunks && static_cast<uint64_t>(chunks->width) * chunks->height <= chunks->dataSize * kMostInflation * 8;
}

std::optional<Bitmap> DecodeSimplePng(std::string& bytes) {
  const std::optional<Chunks> chunks = ReadChunks(bytes);
  if (!chunks || chunks->depth != 8 || (chunks->colour != kColour && chunks->colour != kColourWithAlpha) ||
      chunks->method || chunks->filtering || chunks->interlace || chunks->hasMore) {
    return std::nullopt;
  }
  const uint32_t width = chunks->width, height = chunks->height;
  const size_t pixelBytes = chunks->colour == kColourWithAlpha ? 4 : 3;
  const size_t rowBytes = width * pixelBytes;
  const uint64_t size = static_cast<uint64_t>(height) * (rowBytes + 1);
  if (size > chunks->dataSize * kMostInflation) return std::nullopt;
  // The pieces move together at the front of the file, each to no later than where it was.
  size_t compressed = 0;
  for (const std::string_view piece : chunks->data) {
    std::memmove(bytes.data() + compressed, piece.data(), piece.size());
    compressed += piece.size();
  }
  std::vector<uint8_t> rows(size);
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  const bool inflated = inflater && libdeflate_zlib_decompress(inflater.get(), bytes.data(), compressed, rows.data(),
                                                               rows.size(), nullptr) == LIBDEFLATE_SUCCESS;
  // Used up either way, and not held beside the bitmap.
  bytes = std::string();
  if (!inflated) return std::nullopt;
  if (!Unfilter(rows, rowBytes, pixelBytes)) return std::nullopt;

  Bitmap bitmap = Bitmap::Filled(static_cast<int>(width), static_cast<int>(height), {});
  Color32* pixel = bitmap.pixels.data();
  for (size_t start = 1; start < rows.size(); start += rowBytes + 1) {
    const uint8_t* const end = &rows[start] + rowBytes;
    for (const uint8_t* source = &rows[start]; source != end; source += pixelBytes) {
      *pixel++ = pixelBytes == 3 ? Color32{source[0], source[1], source[2]}
                                 : Premultiplied({source[0], source[1], source[2], source[3]});
    }
  }
  return bitmap;
}

}  // namespace yx
