/*
 * Serialises a Config into one byte string: a magic text, a version, then a tagged entry for each
 * table row. Rows are encoded recursively, because a struct value becomes a length-framed block of
 * its own tagged entries. Numbers are copied straight from memory, so their byte order is that of
 * the machine running the tool.
 */
#include "tables/table_writer.h"

#include "game/config/table_format.h"

namespace yx {
namespace {

template <class Record>
std::string EncodeEntries(const Record& record);

template <class T>
void AppendValue(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    AppendValue(out, static_cast<std::int32_t>(value.size()));
    out += value;
  } else if constexpr (KindOf<T>() == FieldKind::Struct) {
    // A record is framed like a text: its length, then its bytes.
    AppendValue(out, EncodeEntries(value));
  } else {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
}

template <class T>
void AppendField(std::string& out, std::int32_t tag, const T& value) {
  if constexpr (kIsListField<T>) {
    // Each element repeats the tag, so an empty list writes nothing and a list of three writes
    // three entries in order.
    for (const auto& element : value) AppendField(out, tag, element);
  } else {
    AppendValue(out, tag);
    AppendValue(out, value);
  }
}

template <class Record>
std::string EncodeEntries(const Record& record) {
  std::string out;
  int index = 0;
  const auto append = [&]<class T>(const T& value, const T& fallback) {
    if (value != fallback) AppendField(out, MakeTag(KindOf<T>(), index), value);
    // Counts skipped fields too: with field 0 at its default, field 1 is still tagged with index
    // 1.
    ++index;
  };
  record.VisitFields([&](const auto&... values) {
    Record().VisitFields([&](const auto&... defaults) { (append(values, defaults), ...); });
  });
  return out;
}

}  // namespace

std::string WriteTables(const Config& config) {
  std::string out;
  AppendValue(out, std::string(kTableMagic));
  AppendValue(out, kTableVersion);
  ForEachIndexedField(config,
                      [&](int table, const auto& rows) { AppendField(out, MakeTag(FieldKind::Row, table), rows); });
  return out;
}

}  // namespace yx
