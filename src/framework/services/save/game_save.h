#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "framework/core/json_mapper.h"

namespace yx {

/// Names one record of a cloud save. `data` is a snapshot: `JsonMapper::ToValue(record)`.
struct GameSaveInfo {
  std::string filename;
  Json data;

  RECORD_FIELDS(filename, data)
};

/// A record of any type on its way into a store.
struct OutgoingRecord {
  const std::type_info& type;
  JsonSource source;
};

/// Receives a record of one type from a store.
class IncomingRecord {
 public:
  virtual const std::type_info& Type() const = 0;
  /// Returns false for the text `null`. Throws `JsonError`, and then holds what it held before.
  virtual bool Read(std::string_view json) = 0;
  virtual void UseDefault() = 0;

 protected:
  ~IncomingRecord() = default;
};

/// Stores records under names.
class IStorage {
 public:
  virtual ~IStorage() = default;

  /// Stores a record, or what a shared pointer points to. Returns whether it was stored.
  template <class T>
  bool Serialize(const std::string& filename, const T& data) {
    return Store(filename, {typeid(T), JsonMapper::SourceOf(data)});
  }
  template <class T>
  bool Serialize(const std::string& filename, const std::shared_ptr<T>& data) {
    return Store(filename, {typeid(T), JsonMapper::SourceOf(data)});
  }

  /// The stored record, or null.
  template <class T>
  std::shared_ptr<T> Deserialize(const std::string& filename) {
    Incoming<T> incoming;
    Load(filename, incoming);
    return std::move(incoming.record);
  }

  virtual void Delete(const std::string& filename) = 0;
  virtual bool FileExists(const std::string& filename) = 0;
  virtual std::string GetFullPath(const std::string& filename) = 0;
  virtual void WriteToDisk() = 0;

 protected:
  virtual bool Store(const std::string& filename, const OutgoingRecord& record) = 0;
  virtual void Load(const std::string& filename, IncomingRecord& record) = 0;

 private:
  template <class T>
  struct Incoming final : IncomingRecord {
    const std::type_info& Type() const override { return typeid(T); }
    bool Read(std::string_view json) override {
      record = JsonMapper::ToObject<std::shared_ptr<T>>(json);
      return record != nullptr;
    }
    void UseDefault() override { record = std::make_shared<T>(); }

    std::shared_ptr<T> record;
  };
};

/// Why records could not be stored.
enum class SaveFault { DiskFull, NotWritable };

/// Hears of records that could not be stored. The layer that talks to the player implements it.
class ISaveFailureNotice {
 public:
  virtual ~ISaveFailureNotice() = default;
  virtual void SaveFailed(SaveFault why) = 0;
};

/// The save service: a store of named records with a folder per user.
class IGameSave : public IStorage {
 public:
  /// Told of each store that failed: of a record stored by itself, or of a whole set.
  void SetFailureNotice(std::shared_ptr<ISaveFailureNotice> notice) { failureNotice_ = std::move(notice); }

  virtual void SetUserFolder(const std::string& folderName) = 0;
  virtual std::string GetDirectory() = 0;

  /// Until the matching `EndSet`, records are held back and then stored as one set: whenever the game is killed, the
  /// next start finds all of them or none. Sets nest, and the outermost one stores. A store that keeps each record by
  /// itself stores them at once.
  virtual void BeginSet() {}
  /// Returns whether every record of the set was stored; an inner set tells only whether all went well so far.
  virtual bool EndSet() { return true; }

 protected:
  void TellFailure(SaveFault why) const {
    if (failureNotice_) failureNotice_->SaveFailed(why);
  }

 private:
  std::shared_ptr<ISaveFailureNotice> failureNotice_;
};

/// Stores the records written while it lives as one set (see `IGameSave::BeginSet`).
class RecordSet {
 public:
  explicit RecordSet(IGameSave& save) : save_(save) { save_.BeginSet(); }
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;
  ~RecordSet() { End(); }

  /// Stores the set now, and tells whether all of it was stored. Later calls change nothing.
  bool End() {
    if (std::exchange(isOpen_, false)) isStored_ = save_.EndSet();
    return isStored_;
  }

 private:
  IGameSave& save_;
  bool isOpen_ = true;
  bool isStored_ = false;
};

}  // namespace yx
