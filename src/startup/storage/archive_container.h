#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/bytes.h"
#include "framework/core/json_mapper.h"
#include "framework/core/type_registry.h"

namespace yx {

/// Marks a class of the type registry as a model of the per-user archive, and says how it maps to JSON.
struct StorageModelAttribute {
  JsonSource (*source)(const void* model);
  JsonTarget (*target)(void* model);
};

/// `fullName` is written into the archive, so it must never change.
template <class T>
void RegisterStorageModel(std::string fullName) {
  TypeRegistry::Register<T>(std::move(fullName))
      .With(StorageModelAttribute{[](const void* model) { return JsonMapper::SourceOf(*static_cast<const T*>(model)); },
                                  [](void* model) { return JsonMapper::TargetOf(*static_cast<T*>(model)); }});
}

/// One stored model, with the names that find its class.
struct ArchiveObject {
  std::shared_ptr<void> data;
  std::string assembly;
  std::string type;
};

/// The content of an archive file.
struct ArchiveContainer {
  int progress = 0;  ///< Grows by one with every write.
  int userId = 0;
  std::vector<ArchiveObject> archiveObjects;

  /// Enciphered JSON.
  Bytes EncodeData() const;
  /// Nothing for bytes that are no archive. A model that cannot be read is logged and left out.
  static std::optional<ArchiveContainer> DecodeData(ByteView bytes);
};

}  // namespace yx
