#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/config/config.h"
#include "game/config/table_format.h"

namespace yx {

/// A place in the YAML sources.
struct SourceLine {
  std::string file;
  int line = 1;
};

/// Calls `visit(name, field)` for each field of a record, in declaration order.
template <class Record, class Visitor>
void ForEachNamedField(Record& record, Visitor visit) {
  std::string_view names = Record::kFieldNames;
  ForEachIndexedField(record, [&](int, auto& field) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    visit(name, field);
  });
}

/// The tables as read from a folder of YAML. It remembers, by address, where each table, row and value was written,
/// so a rule only has to point at the value that it dislikes.
class TableSource {
 public:
  TableSource() = default;
  /// Reads `<Table>.yaml` and `<Table>/*.yaml` for every table. What cannot be read becomes a problem.
  explicit TableSource(const std::filesystem::path& folder);
  TableSource(const TableSource&) = delete;
  TableSource& operator=(const TableSource&) = delete;

  Config& Tables() { return config_; }

  /// One "file:line: reason" each, in the order found.
  const std::vector<std::string>& Problems() const { return problems_; }

  void Report(const SourceLine& where, std::string_view reason);
  void Remember(const void* value, SourceLine where) { lines_[value] = std::move(where); }
  /// Where a value of Tables() was written; for a field left at its default, where its row begins.
  SourceLine Where(const void* value) const;

 private:
  Config config_;
  SourceLine folder_;
  std::unordered_map<const void*, SourceLine> lines_;
  std::vector<std::string> problems_;
};

}  // namespace yx
