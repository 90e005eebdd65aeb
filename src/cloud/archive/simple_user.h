#pragma once

#include <optional>
#include <string>

#include "kits/object_client/object_client.h"

/// The backend's record of a device: its account and its zipped archive. The backend creates it; the game only reads
/// and changes it. Every lookup throws when its query fails.
namespace yx::simple_user {

inline constexpr const char* kUserId = "userId";
inline constexpr const char* kArchive = "archive";
inline constexpr const char* kArchiveCode = "idArchive";
inline constexpr const char* kArchiveCount = "countArchiveUnique";
inline constexpr const char* kLastUploadTime = "timeStampPreArchive";
inline constexpr const char* kUploadsToday = "timesArchive";

/// By the platform's device identifier; nothing when that is too short to tell devices apart.
Task<std::optional<CloudObject>> OfPlatformDevice();
/// By the device id stored with the player's settings. Throws when there is no such record.
Task<CloudObject> OfStoredDevice();
/// The first record that holds the archive of that code; nothing when there is none, or its file is gone.
Task<std::optional<CloudObject>> WithArchive(std::string code);
/// Whether any record still holds the archive of that code.
Task<bool> IsArchiveHeld(std::string code);

}  // namespace yx::simple_user
