#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/web/web_request.h"

namespace yx {

/// A file kept by the backend.
struct CloudFile {
  std::string objectId;
  std::string url;
};

/// A field of a stored object. Nested values other than files read as empty.
using CloudValue = std::variant<std::monostate, bool, int64_t, std::string, CloudFile>;
using CloudFields = std::map<std::string, CloudValue>;

/// A stored object as it was fetched, with the changes made to it since.
class CloudObject {
 public:
  CloudObject(std::string className, CloudFields fields)
      : className_(std::move(className)), fields_(std::move(fields)) {}

  /// Null when the field is missing or of another type.
  template <class T>
  const T* Find(const std::string& name) const {
    const auto field = fields_.find(name);
    return field == fields_.end() ? nullptr : std::get_if<T>(&field->second);
  }
  /// Throws when the field is not a 32-bit number.
  int GetInt(const std::string& name) const;
  void Set(const std::string& name, CloudValue value) { changes_[name] = fields_[name] = std::move(value); }

 private:
  friend class ObjectClient;

  std::string className_;
  CloudFields fields_;
  CloudFields changes_;
};

/// The backend's object kit: queries, objects, files and functions over its REST interface. Every operation throws on
/// a failed request or a reply that it cannot read, and while the kit has not been initialised.
class ObjectClient {
 public:
  /// Sets the application's id, its signature and the environment on a request, as the REST clients do.
  using HeaderSigner = std::function<void(WebRequest&)>;

  static void Initialize(std::string serverUrl, HeaderSigner signHeaders);

  /// The objects of a class whose field `key` equals `value`.
  static Task<std::vector<CloudObject>> FindAll(std::string className, std::string key, CloudValue value);
  static Task<std::optional<CloudObject>> FindFirst(std::string className, std::string key, CloudValue value);
  /// Sends the fields that were set.
  static Task<> Save(CloudObject object);

  /// An empty `mimeType` leaves the type unstated.
  static Task<CloudFile> UploadFile(std::string name, std::filesystem::path path, std::string mimeType);
  static Task<> DeleteFile(CloudFile file);

  static Task<CloudFields> RunFunction(std::string name, CloudFields parameters);
};

}  // namespace yx
