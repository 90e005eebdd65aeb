/*
 * Reads the YAML files under a folder into typed tables and remembers which file and line each
 * value came from. The constructor matches files to tables by name, gathers their rows as written,
 * then sizes each table and fills it field by field. Malformed content is added to a list of
 * problems instead of ending the read, so one run can show many. Lines are kept by the address of
 * a value, so tables must not be resized or copied if their lines are still to be found.
 */
#include "tables/table_source.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/number_parsing.h"
#include "framework/core/enum_names.h"

namespace yx {
namespace {

namespace fs = std::filesystem;

/// One row as written, before it is given a type.
struct WrittenRow {
  struct Entry {
    std::string name;
    YAML::Node value;
    int line = 0;
  };
  SourceLine where;
  std::vector<Entry> entries;
  // Set for rows built from columns, which may take their ID from their place in the table.
  bool numbered_by_position = false;

  bool Has(std::string_view name) const { return std::ranges::count(entries, name, &Entry::name) > 0; }
};

// yaml-cpp counts lines from zero.
int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

// Underscores may group digits, so 100_000 reads as 100000. Text that does not parse leaves 0 in
// number, and infinity and NaN are refused.
template <class Number>
bool ParseNumber(std::string text, Number& number) {
  std::erase(text, '_');
  const std::optional<Number> parsed = ParseExactly<Number>(text);
  number = parsed.value_or(0);
  return parsed && std::isfinite(number);
}

/// Fills one field from its YAML value.
class ValueParser {
 public:
  ValueParser(TableSource& source, std::string_view field, SourceLine where)
      : source_(source), field_(field), where_(std::move(where)) {}

  template <class T>
  void Parse(const YAML::Node& node, T& value) {
    // Comes before parsing, so a refused value has a line too. List elements and tuple parts pass
    // through here in turn and get their own entries.
    source_.Remember(&value, where_);
    if constexpr (kIsListField<T>) {
      ParseList(node, value);
    } else if constexpr (KindOf<T>() == FieldKind::Struct) {
      ParseTuple(node, value);
    } else if (node.IsScalar()) {
      ParseScalar(node.Scalar(), value);
    } else {
      Refuse("expected a single value (quote a text that starts with { or [)");
    }
  }

 private:
  // The shorthand turns 5 into [5]. It does not work for a list of tuples: [1, 2] is itself a
  // sequence, so it is read as two elements and each is refused; it must be written [[1, 2]]. An
  // empty value is refused as well, so an empty list needs [].
  template <class T>
  void ParseList(const YAML::Node& node, std::vector<T>& list) {
    // A list of one may be written without its brackets.
    if (!node.IsSequence()) return Parse(node, list.emplace_back());
    // Sized before any element is parsed, since growing the list later would move elements whose
    // addresses are already remembered.
    list.resize(node.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      where_.line = LineOf(node[i]);
      Parse(node[i], list[i]);
    }
  }

  template <class T>
  void ParseTuple(const YAML::Node& node, T& tuple) {
    const std::size_t size = tuple.VisitFields([](auto&... parts) { return sizeof...(parts); });
    // The length must match exactly. Parts keep the line of the whole tuple, even if it is written
    // over several lines.
    if (!node.IsSequence() || node.size() != size) return Refuse(fmt::format("expected [{}]", T::kFieldNames));
    ForEachIndexedField(tuple, [&](int index, auto& part) { Parse(node[index], part); });
  }

  template <class T>
  void ParseScalar(const std::string& text, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      value = text;
    } else if constexpr (std::is_same_v<T, bool>) {
      // Only the lower-case words true and false are accepted; anything else is reported and
      // leaves false.
      value = text == "true";
      if (!value && text != "false") Refuse(fmt::format("'{}' is neither true nor false", text));
    } else if constexpr (std::is_enum_v<T>) {
      const auto member = TryParseEnum<T>(text);
      if (!member) return Refuse(fmt::format("'{}' is not one of its names", text));
      value = *member;
    } else if (!ParseNumber(text, value)) {
      Refuse(fmt::format("'{}' is not a number that fits", text));
    }
  }

  void Refuse(std::string_view reason) { source_.Report(where_, fmt::format("{}: {}", field_, reason)); }

  TableSource& source_;
  std::string_view field_;
  SourceLine where_;
};

// A row that is not a mapping is reported but still returned, without entries. If a field is
// repeated, the first value stays.
WrittenRow RowFromMapping(TableSource& source, const std::string& file, const YAML::Node& mapping) {
  WrittenRow row{{file, LineOf(mapping)}};
  if (!mapping.IsMap()) {
    source.Report(row.where, "a row is a mapping of field names to values");
    return row;
  }
  for (const auto& entry : mapping) {
    const std::string name = entry.first.Scalar();
    if (row.Has(name)) {
      source.Report({file, LineOf(entry.first)}, fmt::format("{} is given twice", name));
    } else {
      row.entries.push_back({name, entry.second, LineOf(entry.first)});
    }
  }
  return row;
}

/// A pool is written by columns: the n-th values of all columns make the n-th row.
void AppendColumns(TableSource& source, const WrittenRow& columns, std::vector<WrittenRow>& rows) {
  // Columns go after the rows already gathered. Columns A: [1, 2, 3] and B: [4, 5] add three rows,
  // (1, 4), (2, 5) and (3), the last without a B.
  const std::size_t first = rows.size();
  for (const WrittenRow::Entry& column : columns.entries) {
    if (!column.value.IsSequence()) {
      source.Report({columns.where.file, column.line}, "a column is a list; a row starts with '- '");
      continue;
    }
    std::size_t position = first;
    for (const YAML::Node& value : column.value) {
      if (position == rows.size()) rows.push_back({{columns.where.file, LineOf(value)}, {}, true});
      rows[position++].entries.push_back({column.name, value, LineOf(value)});
    }
  }
}

// A list holds one row per item. A mapping is a single row if the table has just one, and
// otherwise a set of columns. Blank documents are passed over in the column form.
void AppendFile(TableSource& source, const std::string& file, bool single_row, std::vector<WrittenRow>& rows) {
  try {
    for (const YAML::Node& document : YAML::LoadAllFromFile(file)) {
      if (document.IsSequence()) {
        for (const YAML::Node& row : document) rows.push_back(RowFromMapping(source, file, row));
      } else if (single_row) {
        rows.push_back(RowFromMapping(source, file, document));
      } else if (!document.IsNull()) {
        AppendColumns(source, RowFromMapping(source, file, document), rows);
      }
    }
  } catch (const YAML::Exception& error) {
    // An error without a position has line -1, which would give 0, so the line is raised to 1.
    source.Report({file, std::max(error.mark.line + 1, 1)}, error.msg);
  }
}

/// The YAML files under a folder, in the order of their paths.
std::set<fs::path> FindYamlFiles(const fs::path& folder) {
  // Directory iteration has no fixed order; the sorted set keeps row order, and the IDs derived
  // from it, the same everywhere.
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".yaml") files.insert(entry.path());
  }
  return files;
}

/// Fields that follow from the others need not be written.
template <class Row>
void FillImpliedFields(const WrittenRow& written, int position, Row& row) {
  if constexpr (requires { row.ID; }) {
    // position counts through all files of the table: after two listed rows, the first row from
    // columns gets ID 3.
    if (written.numbered_by_position && !written.Has("ID")) row.ID = position + 1;
  }
  if constexpr (std::is_same_v<Row, XianMenDefine>) {
    // Must follow the step above, which may have just set the ID.
    if (!written.Has("Index")) row.Index = row.ID;
  }
  if constexpr (std::is_same_v<Row, PlotDefine>) {
    if (!written.Has("isHaveEvent")) row.isHaveEvent = written.Has("typeEvent") || written.Has("listSelect");
  }
}

template <class Row>
void FillRow(TableSource& source, const WrittenRow& written, Row& row) {
  // Gives each field the line of its row, so that a check on a field left unwritten still has a
  // place to point to.
  ForEachIndexedField(row, [&](int, auto& field) { source.Remember(&field, written.where); });
  for (const WrittenRow::Entry& entry : written.entries) {
    const SourceLine where{written.where.file, entry.line};
    bool known = false;
    ForEachNamedField(row, [&](std::string_view name, auto& field) {
      if (name != entry.name) return;
      known = true;
      ValueParser(source, name, where).Parse(entry.value, field);
    });
    if (!known) source.Report(where, fmt::format("unknown field '{}'", entry.name));
  }
}

}  // namespace

TableSource::TableSource(const fs::path& folder) : folder_{folder.string()} {
  std::set<fs::path> unread = FindYamlFiles(folder);
  ForEachNamedField(config_, [&]<class Row>(std::string_view table, std::vector<Row>& rows) {
    std::vector<WrittenRow> written;
    // Loops over a copy because the body erases from unread.
    for (const fs::path& file : std::set(unread)) {
      // Compares the first part of the path, so both Plot.yaml and any YAML file under Plot/ feed
      // the table Plot.
      if (file.lexically_relative(folder).begin()->stem() != table) continue;
      unread.erase(file);
      AppendFile(*this, file.string(), std::is_same_v<Row, VerticalDefine>, written);
    }
    // A table without rows gets the path where its file would be, so the report of an empty table
    // can name it.
    Remember(&rows, written.empty() ? SourceLine{fmt::format("{}.yaml", (folder / table).string())} : written[0].where);
    // Sized once, since values are remembered by address.
    rows.resize(written.size());
    for (int i = 0; i < std::ssize(rows); ++i) {
      FillRow(*this, written[i], rows[i]);
      FillImpliedFields(written[i], i, rows[i]);
    }
  });
  for (const fs::path& file : unread) Report({file.string()}, "no table has this name");
}

void TableSource::Report(const SourceLine& where, std::string_view reason) {
  problems_.push_back(fmt::format("{}:{}: {}", where.file, where.line, reason));
}

// An address that was never remembered, such as that of a copy, yields the folder instead of a
// line.
SourceLine TableSource::Where(const void* value) const {
  const auto found = lines_.find(value);
  return found == lines_.end() ? folder_ : found->second;
}

}  // namespace yx
