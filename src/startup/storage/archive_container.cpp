/*
 * Turns an archive into enciphered JSON and back. Encoding finds each model's class by its two
 * stored names and lets the mapping registered with that class describe the untyped data; decoding
 * creates an object for each entry and fills it the same way. A bad model costs only itself, while
 * bytes that cannot be deciphered give no archive at all. Both directions take the password from
 * SaveSetting, so a changed password makes the archives already written unreadable.
 */
#include "startup/storage/archive_container.h"

#include "engine/core/log.h"
#include "framework/core/json.h"
#include "framework/services/save/save_setting.h"
#include "framework/services/security/aes.h"

namespace yx {
namespace {

// ReadModel catches this throw and drops the one model. EncodeData does not, so every model in a
// container must belong to a registered class.
const StorageModelAttribute& MappingOf(const TypeInfo* type) {
  const auto* mapping = TypeExtension::GetAttribute<StorageModelAttribute>(type);
  if (!mapping) throw std::runtime_error("it is not a storage model");
  return *mapping;
}

std::optional<ArchiveObject> ReadModel(const Json& stored) {
  ArchiveObject model{nullptr, stored["assembly"].AsString(), stored["type"].AsString()};
  try {
    const TypeInfo* type = TypeExtension::GetType(model.assembly, model.type);
    const StorageModelAttribute& mapping = MappingOf(type);
    model.data = type->create();
    JsonMapper::Read(stored["data"].ToString(), mapping.target(model.data.get()));
    return model;
  } catch (const std::exception& error) {
    Log::Error(model.type + "存档数据存在错误：" + error.what());
    return std::nullopt;
  }
}

Json Decipher(ByteView bytes) {
  try {
    return Json::Parse(AsText(AES::Decrypt(bytes, SaveSetting::Instance().PASSWORD)));
  } catch (const std::exception& error) {
    Log::Warning(std::string("An archive cannot be read: ") + error.what());
    return {};
  }
}

}  // namespace

Bytes ArchiveContainer::EncodeData() const {
  Json models = Json::Array();
  for (const ArchiveObject& model : archiveObjects) {
    const JsonSource source = MappingOf(TypeExtension::GetType(model.assembly, model.type)).source(model.data.get());
    // Write returns text, which is parsed again so that the model nests as JSON and not as a
    // quoted string. ReadModel undoes this with ToString.
    models.Add(Json::Object(
        {{"data", Json::Parse(JsonMapper::Write(source))}, {"assembly", model.assembly}, {"type", model.type}}));
  }
  const Json root = Json::Object({{"progress", progress}, {"userId", userId}, {"archiveObjects", models}});
  return AES::Encrypt(AsBytes(root.ToString()), SaveSetting::Instance().PASSWORD);
}

std::optional<ArchiveContainer> ArchiveContainer::DecodeData(ByteView bytes) {
  const Json root = Decipher(bytes);
  // This also catches the empty value that Decipher returns after a failure.
  if (!root["progress"].IsInteger() || !root["userId"].IsInteger()) return std::nullopt;
  ArchiveContainer container{root["progress"].AsInt(), root["userId"].AsInt()};
  for (const Json& stored : root["archiveObjects"].Items()) {
    if (std::optional<ArchiveObject> model = ReadModel(stored)) container.archiveObjects.push_back(std::move(*model));
  }
  return container;
}

}  // namespace yx
