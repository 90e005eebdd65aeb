/*
 * Maps typed fields to JSON and back and sends them to the backend over HTTP. Each public
 * operation builds a path and a body, and Send adds the address, the signature and the content
 * type, then checks the reply. Initialize must come first, since Send reads the one shared
 * connection.
 */
#include "kits/object_client/object_client.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/global.h"
#include "engine/platform/files.h"
#include "engine/web/url.h"
#include "engine/web/web_request.h"

namespace yx {
namespace {

using nlohmann::json;

struct Connection {
  std::string serverUrl;
  ObjectClient::HeaderSigner signHeaders;
};

// Chooses the JSON form by the type held: an empty value becomes null, and a file becomes a
// pointer with its id but without its url.
struct ValueWriter {
  json operator()(std::monostate) const { return nullptr; }
  json operator()(const CloudFile& file) const { return {{"__type", "File"}, {"objectId", file.objectId}}; }
  json operator()(const auto& value) const { return value; }
};

std::string ToText(const CloudFields& fields) {
  json object = json::object();
  for (const auto& [name, value] : fields) object[name] = std::visit(ValueWriter(), value);
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

CloudFile ToFile(const json& file) {
  return {file.at("objectId").get<std::string>(), file.at("url").get<std::string>()};
}

// Fractions, arrays, null and objects other than files all end as the empty value.
CloudValue ToValue(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_object() && value.value("__type", "") == "File") return ToFile(value);
  return {};
}

CloudFields ToFields(const json& object) {
  CloudFields fields;
  for (const auto& [name, value] : object.get_ref<const json::object_t&>()) fields[name] = ToValue(value);
  return fields;
}

// The text is taken by value, because the coroutine is suspended during the request and a caller's
// temporaries could be gone by then.
Task<json> Send(std::string method, std::string path, std::string body = "", std::string type = "application/json") {
  const Connection& connection = Global<Connection>();
  if (connection.serverUrl.empty()) throw std::runtime_error("the object client has not been initialised");
  WebRequest request{
      .method = std::move(method), .url = connection.serverUrl + "/1.1/" + path, .body = std::move(body)};
  connection.signHeaders(request);
  // The signer may have set a content type of its own. It is removed so that the header is not
  // sent twice, and an empty type sends none.
  std::erase_if(request.headers, [](const auto& header) { return header.first == "Content-Type"; });
  if (!type.empty()) request.headers.emplace_back("Content-Type", std::move(type));
  const WebResponse response = co_await Web::Send(std::move(request));
  if (!response.IsSuccess()) throw std::runtime_error(response.FailureText());
  // With exceptions off, a broken body parses to a discarded value, which the next check rejects
  // as no object.
  json reply = json::parse(response.body, nullptr, false);
  if (!reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
  co_return reply;
}

}  // namespace

int CloudObject::GetInt(const std::string& name) const {
  const int64_t* value = Find<int64_t>(name);
  // Stored numbers have 64 bits: 3000000000 is found but does not fit an int, so it throws like a
  // missing field.
  if (!value || !std::in_range<int>(*value)) throw std::runtime_error(className_ + " has no number " + name);
  return static_cast<int>(*value);
}

void ObjectClient::Initialize(std::string serverUrl, HeaderSigner signHeaders) {
  Global<Connection>() = {std::move(serverUrl), std::move(signHeaders)};
}

Task<std::vector<CloudObject>> ObjectClient::FindAll(std::string className, std::string key, CloudValue value) {
  // The condition is a JSON object in the query: key "code" and text "A1" give {"code":"A1"},
  // which is escaped for the URL.
  const json reply = co_await Send("GET", "classes/" + className + "?where=" + EscapeUrl(ToText({{key, value}})));
  std::vector<CloudObject> objects;
  for (const json& object : reply.at("results").get_ref<const json::array_t&>()) {
    objects.emplace_back(className, ToFields(object));
  }
  co_return objects;
}

Task<std::optional<CloudObject>> ObjectClient::FindFirst(std::string className, std::string key, CloudValue value) {
  // All matches are fetched and the first in the reply's order is kept.
  std::vector<CloudObject> objects = co_await FindAll(std::move(className), std::move(key), std::move(value));
  if (objects.empty()) co_return std::nullopt;
  co_return std::move(objects.front());
}

Task<> ObjectClient::Save(CloudObject object) {
  const std::string* id = object.Find<std::string>("objectId");
  if (!id) throw std::runtime_error(object.className_ + " has no objectId");
  // The object is a copy, so the caller's own keeps its changes and sends them again at the next
  // save.
  co_await Send("PUT", "classes/" + object.className_ + "/" + EscapeUrl(*id), ToText(object.changes_));
}

Task<CloudFile> ObjectClient::UploadFile(std::string name, std::filesystem::path path, std::string mimeType) {
  std::optional<std::string> content = ReadWholeFile(path);
  if (!content) throw std::runtime_error("cannot read " + path.string());
  // The reply must hold both objectId and url, or ToFile throws.
  co_return ToFile(co_await Send("POST", "files/" + EscapeUrl(name), std::move(*content), std::move(mimeType)));
}

Task<> ObjectClient::DeleteFile(CloudFile file) { co_await Send("DELETE", "files/" + EscapeUrl(file.objectId)); }

Task<CloudFields> ObjectClient::RunFunction(std::string name, CloudFields parameters) {
  co_return ToFields(co_await Send("POST", "functions/" + name, ToText(parameters)));
}

}  // namespace yx
