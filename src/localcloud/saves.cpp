#include "framework/core/bytes.h"
#include "framework/services/security/digests.h"
#include "localcloud/call.h"
#include "localcloud/objects.h"

namespace yx::localcloud {
namespace {

constexpr int kValidationFailed = 11;
constexpr int kFileNotExist = 13;
constexpr size_t kMaxSaveBytes = 16 << 20;

/// Each format has a slot of its own per user.
enum SaveFormat { kRecords = 1, kArchive = 2 };

std::string Decoded(const std::string& base64) {
  try {
    return Base64::DecodeText(base64);
  } catch (const std::invalid_argument&) {
    throw BadInput("data");
  }
}

template <SaveFormat format>
Json Upload(Call& call, const Json& arguments) {
  const int64_t user = RequireInt(arguments, "userId", 1);
  const bool is_keyed = CheckAccount(call, user);
  const std::string data = OptionalText(arguments, "data", kMaxSaveBytes);
  const std::string hash = RequireText(arguments, "hash");
  if (hash != MD5::GetHash(data, false)) throw Refusal(kValidationFailed, "校验失败");

  // A player who has saved before, with his key, takes the room that the store keeps for saves, and a newcomer's
  // first save takes a newcomer's share of it: strangers who fill the store keep neither from saving.
  const bool has_saved = call.db.First("SELECT 1 FROM saves WHERE user_id = ?", {user}).has_value();
  const Room room = !is_keyed ? Room::Open : has_saved ? Room::OwnSave : Room::Newcomer;
  call.db.Run("DELETE FROM files WHERE id = (SELECT file_id FROM saves WHERE format = ? AND user_id = ?)",
              {int64_t{format}, user});
  const std::string file = StoreFile(call, "save", format == kArchive ? Decoded(data) : data, user, room);
  call.db.Run("REPLACE INTO saves VALUES (?, ?, ?, ?, ?)",
              {int64_t{format}, user, file, hash, RequireInt(arguments, "progress", 0)});
  return Json::Object();
}

/// The address of the file is unguessable, and only the owner's game is given it.
template <SaveFormat format>
Json GetInfo(Call& call, const Json& arguments) {
  const int64_t user = RequireInt(arguments, "userId", 1);
  CheckAccount(call, user);
  const std::optional<Row> save = call.db.First(
      "SELECT file_id, hash, progress FROM saves WHERE format = ? AND user_id = ?", {int64_t{format}, user});
  if (!save) throw Refusal(kFileNotExist, "没有云存档");
  return Json::Object({{"url", FileUrl(call, save->Text(0))}, {"hash", save->Text(1)}, {"progress", save->Int(2)}});
}

}  // namespace

std::span<const Function> SaveFunctions() {
  static constexpr Function kFunctions[] = {
      {"UploadGameSave", Protocol::Newer, Upload<kRecords>},
      {"GetGameSaveInfo", Protocol::Newer, GetInfo<kRecords>},
      {"UploadGameSaveV2", Protocol::Newer, Upload<kArchive>},
      {"GetGameSaveInfoV2", Protocol::Newer, GetInfo<kArchive>},
  };
  return kFunctions;
}

}  // namespace yx::localcloud
