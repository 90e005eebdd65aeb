/*
 * Finds device records by device id or archive code, with one query per lookup.
 */
#include "cloud/archive/simple_user.h"

#include "engine/platform/platform.h"
#include "game/model/static_helper.h"

namespace yx::simple_user {
namespace {

constexpr const char* kClass = "SimpleUser";
constexpr const char* kDeviceId = "deviceId";
constexpr size_t kShortestDeviceId = 16;

}  // namespace

Task<std::optional<CloudObject>> OfPlatformDevice() {
  const std::string device = Platform::Current().DeviceId();
  // An identifier of 15 characters ends here without a query; one of 16 is looked up.
  if (device.size() < kShortestDeviceId) co_return std::nullopt;
  co_return co_await ObjectClient::FindFirst(kClass, kDeviceId, device);
}

Task<CloudObject> OfStoredDevice() {
  std::optional<CloudObject> user = co_await ObjectClient::FindFirst(kClass, kDeviceId, StaticHelper::GetDeviceID());
  if (!user) throw std::runtime_error("the backend has no record of this device");
  co_return std::move(*user);
}

Task<std::optional<CloudObject>> WithArchive(std::string code) {
  std::optional<CloudObject> user = co_await ObjectClient::FindFirst(kClass, kArchiveCode, std::move(code));
  // A matching record without its file counts as no match, so AdoptArchive can dereference the
  // file.
  co_return user && user->Find<CloudFile>(kArchive) ? user : std::nullopt;
}

Task<bool> IsArchiveHeld(std::string code) {
  // Asks for the code alone, so a record that lacks the file still counts as a holder and keeps it
  // from being deleted.
  co_return !(co_await ObjectClient::FindAll(kClass, kArchiveCode, std::move(code))).empty();
}

}  // namespace yx::simple_user
