#include "localcloud/database.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace yx::localcloud {
namespace {

constexpr int kBusyTimeoutMs = 2000;

/// Binds one value. The values outlive their statement, so SQLite need not copy them.
struct Binder {
  sqlite3_stmt* statement;
  int index;

  // SQLite reads a null pointer as NULL, and an empty view may hold one.
  static const char* Data(std::string_view text) { return text.empty() ? "" : text.data(); }

  int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(std::string_view text) const {
    return sqlite3_bind_text64(statement, index, Data(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  int operator()(Blob blob) const {
    return sqlite3_bind_blob64(statement, index, Data(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
  }
};

/// A path as SQLite's file address, whose query and fragment would otherwise begin at the first '?' or '#'.
std::string FileUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr std::string_view kDigits = "0123456789ABCDEF";
      uri += {'%', kDigits[static_cast<unsigned char>(c) >> 4], kDigits[c & 0xF]};
    } else {
      uri += c;
    }
  }
  return uri;
}

Row ReadRow(sqlite3_stmt* statement) {
  std::vector<Row::Cell> cells;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
      cells.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
      continue;
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    cells.emplace_back(bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string());
  }
  return Row(std::move(cells));
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

Database::Database(const std::filesystem::path& file, Access access) : access_(access) {
  if (access == Access::ReadWrite) {
    Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    return;
  }
  Connect(file, SQLITE_OPEN_READONLY);
  try {
    // Reading a logged database needs the shared index beside it, which a full or read-only disk may not give.
    First("SELECT count(*) FROM sqlite_master");
  } catch (const DatabaseError& error) {
    if (error.IsCorruption()) throw;
    // Then the file alone is read, as it was at the last checkpoint.
    Connect(FileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
}

void Database::SetAccess(Access access) {
  if (access == Access::ReadOnly) {
    RunScript("PRAGMA query_only = 1");
  } else {
    RunScript("PRAGMA query_only = 0");
  }
  access_ = access;
}

void Database::Connect(const std::string& name, int flags) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  connection_.reset(connection);
  Check(status);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  // The store keeps its sums by triggers, which must also hear of the rows that a REPLACE pushes out.
  RunScript("PRAGMA recursive_triggers = ON");
}

void Database::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(status, sqlite3_errmsg(connection_.get()));
}

void Database::RunScript(Sql script) { Check(sqlite3_exec(connection_.get(), script.text, nullptr, nullptr, nullptr)); }

int Database::Run(Sql sql, Values values) {
  All(sql, values);
  return sqlite3_changes(connection_.get());
}

std::vector<Row> Database::All(Sql sql, Values values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  int index = 0;
  for (const auto& value : values) Check(std::visit(Binder{statement, ++index}, value));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  Check(status);
  return rows;
}

std::optional<Row> Database::First(Sql sql, Values values) {
  std::vector<Row> rows = All(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

DatabaseError DatabaseError::Corruption() { return {SQLITE_CORRUPT, "the database is damaged"}; }

bool DatabaseError::IsCorruption() const { return status_ == SQLITE_CORRUPT || status_ == SQLITE_NOTADB; }

bool DatabaseError::IsRefusedByTheDisk() const {
  switch (status_ & 0xFF) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

// A read-only store takes no write lock: what would write fails by itself.
Transaction::Transaction(Database& database) : database_(database) {
  if (database_.IsReadOnly()) {
    database_.Run("BEGIN");
  } else {
    database_.Run("BEGIN IMMEDIATE");
  }
}

Transaction::~Transaction() {
  if (committed_) return;
  try {
    database_.Run("ROLLBACK");
  } catch (const DatabaseError& error) {
    // After some failures SQLite has rolled back by itself.
    Log::Info(std::string("No rollback: ") + error.what());
  }
}

void Transaction::Commit() {
  database_.Run("COMMIT");
  committed_ = true;
}

}  // namespace yx::localcloud
