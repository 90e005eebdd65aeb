#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace yx {

/// Decodes the kind of PNG that nearly all of the game's pictures are, eight bits a channel in colour with or without
/// alpha and not interlaced, about twice as fast as SDL_image. Null for any other kind, which SDL_image reads, and for
/// a damaged file.
/// Works in the file's bytes, and uses them up unless they are of another kind.
std::optional<Bitmap> DecodeSimplePng(std::string& bytes);
/// Whether SDL_image may be given the bytes: every chunk lies whole within them with a checksum that holds, and the
/// data could hold the pixels that the header claims. A damaged length would have it read on for gigabytes.
bool IsPlausiblePng(std::string_view bytes);

}  // namespace yx
