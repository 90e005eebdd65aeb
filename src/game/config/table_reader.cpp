/*
 * Decodes little-endian values from the shared stream, with Take as the one place that enforces
 * the bounds and moves the position. A nested reader gets its own bound but advances the same
 * position, so the outer reader continues where the inner one stopped.
 */
#include "game/config/table_reader.h"

#include <bit>

#include "engine/core/utf8.h"

namespace yx {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied from the file as they stand");

template <class T>
T Decode(std::string_view bytes) {
  T value{};
  bytes.copy(reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

}  // namespace

bool TableReader::ReadHeader() {
  std::string magic;
  Read(magic);
  if (magic != kTableMagic) return false;
  std::int32_t version = 0;
  Read(version);
  return version == kTableVersion;
}

std::int32_t TableReader::ReadTag() {
  std::int32_t tag = kEndTag;
  // Fewer than four bytes left count as the end, not as an error.
  if (HasRoomFor(sizeof tag)) Read(tag);
  return tag;
}

void TableReader::Read(std::int32_t& value) { value = Decode<std::int32_t>(Take(sizeof value)); }
void TableReader::Read(std::int64_t& value) { value = Decode<std::int64_t>(Take(sizeof value)); }
void TableReader::Read(std::uint32_t& value) { value = Decode<std::uint32_t>(Take(sizeof value)); }
void TableReader::Read(std::uint64_t& value) { value = Decode<std::uint64_t>(Take(sizeof value)); }
void TableReader::Read(float& value) { value = Decode<float>(Take(sizeof value)); }
void TableReader::Read(bool& value) { value = Take(1).front() != 0; }

void TableReader::Read(std::string& value) {
  std::int32_t count = 0;
  Read(count);
  if (count < 0) throw TableError("Negative string length");
  value = utf8::Sanitize(Take(count));
}

TableReader TableReader::EnterRecord() {
  // The length itself is bounded only by the end of the data.
  std::int32_t length = 0;
  TableReader(stream_, std::ssize(stream_.bytes)).Read(length);
  // Reading the length has moved the position, so the bound counts from the first byte after it: a
  // length of 12 stored at 100 gives 104 + 12 = 116.
  return TableReader(*this, stream_.position + length);
}

std::string_view TableReader::Take(std::int64_t count) {
  // The bound may come from a record's length, which nothing has yet compared with the real size.
  if (!HasRoomFor(count) || stream_.position + count > std::ssize(stream_.bytes)) {
    throw TableError("Out of struct bound");
  }
  const std::string_view taken = stream_.bytes.substr(stream_.position, count);
  stream_.position += count;
  return taken;
}

}  // namespace yx
