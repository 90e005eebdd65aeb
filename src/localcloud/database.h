#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace yx::localcloud {

/// One row of a query's answer.
class Row {
 public:
  using Cell = std::variant<int64_t, std::string>;

  explicit Row(std::vector<Cell> cells) : cells_(std::move(cells)) {}

  int64_t Int(size_t column) const { return std::get<int64_t>(cells_.at(column)); }
  const std::string& Text(size_t column) const { return std::get<std::string>(cells_.at(column)); }

 private:
  std::vector<Cell> cells_;
};

/// A statement's text. Only a literal converts to it, so a value can reach the database only by being bound.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

/// Bytes to be bound as they are, where a plain string is bound as text.
struct Blob {
  std::string_view bytes;
};

/// A SQLite file. Every failure is thrown as a `DatabaseError`.
class Database {
 public:
  using Values = std::initializer_list<std::variant<int64_t, std::string_view, Blob>>;

  /// Whether the database may be changed.
  enum class Access { ReadWrite, ReadOnly };

  /// Opens or creates the file. ":memory:" gives a database that lasts as long as this object. A file opened only to
  /// be read is never written, not even its log beside it; a statement that would change it fails.
  explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);

  bool IsReadOnly() const { return access_ == Access::ReadOnly; }
  /// Lets statements change the database or makes them fail, until it is called again.
  void SetAccess(Access access);

  /// Runs several statements that take no values.
  void RunScript(Sql script);
  /// Runs one statement and tells how many rows it changed.
  int Run(Sql sql, Values values = {});
  std::vector<Row> All(Sql sql, Values values = {});
  std::optional<Row> First(Sql sql, Values values = {});

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Check(int status) const;
  void Connect(const std::string& name, int flags);

  std::unique_ptr<sqlite3, Closer> connection_;
  Access access_;
};

/// A failure of the database, with SQLite's status code.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}

  static DatabaseError Corruption();
  /// Whether the file itself is unreadable, as opposed to busy, full or out of reach.
  bool IsCorruption() const;
  /// Whether the disk refuses to take a change: it is full, read-only or failing.
  bool IsRefusedByTheDisk() const;

 private:
  int status_;
};

/// Undoes everything since its creation unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& database_;
  bool committed_ = false;
};

}  // namespace yx::localcloud
