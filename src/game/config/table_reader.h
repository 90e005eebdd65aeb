#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/config/table_format.h"

namespace yx {

/// The bytes of a configuration file and the one read position that all its readers share.
struct TableStream {
  std::string_view bytes;
  std::int64_t position = 0;
};

/// Reads values from a stream up to a bound. A read past the bound, or past the real end of the data whatever a
/// record's length claims, throws TableError.
class TableReader {
 public:
  static constexpr std::int32_t kEndTag = -1;

  TableReader(TableStream& stream, std::int64_t bound) : stream_(stream), bound_(bound) {}
  TableReader(const TableReader& outer, std::int64_t bound) : TableReader(outer.stream_, bound) {}

  /// Whether the data starts with this format's name and version.
  bool ReadHeader();
  /// The next tag, or kEndTag where the record or the file ends.
  std::int32_t ReadTag();

  void Read(std::int32_t& value);
  void Read(std::int64_t& value);
  void Read(std::uint32_t& value);
  void Read(std::uint64_t& value);
  void Read(float& value);
  void Read(bool& value);
  void Read(std::string& value);

  /// Reads an enumeration, a record or one more element of a list.
  template <class T>
  void Read(T& value) {
    if constexpr (kIsListField<T>) {
      Read(value.emplace_back());
    } else if constexpr (std::is_enum_v<T>) {
      std::int32_t number = 0;
      Read(number);
      value = static_cast<T>(number);
    } else {
      value = T();
      EnterRecord().ReadEntries(value, []<class Field>(const Field&) { return KindOf<Field>(); });
    }
  }

  /// Appends each row up to the bound to the list that its tag names.
  template <class Tables>
  void ReadTables(Tables& tables) {
    ReadEntries(tables, [](const auto&) { return FieldKind::Row; });
  }

 private:
  /// An unknown tag is ignored. Its value cannot be skipped, since nothing says how long it is.
  template <class Record, class Kind>
  void ReadEntries(Record& record, Kind kind_of) {
    for (std::int32_t tag = ReadTag(); tag != kEndTag; tag = ReadTag()) {
      ForEachIndexedField(record, [&](int index, auto& field) {
        if (tag == MakeTag(kind_of(field), index)) Read(field);
      });
    }
  }

  TableReader EnterRecord();
  bool HasRoomFor(std::int64_t count) const { return stream_.position + count <= bound_; }
  std::string_view Take(std::int64_t count);

  TableStream& stream_;
  std::int64_t bound_;
};

}  // namespace yx
