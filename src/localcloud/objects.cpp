#include "localcloud/objects.h"

#include <algorithm>
#include <vector>

#include "framework/core/bytes.h"
#include "framework/services/security/aes.h"

namespace yx::localcloud {
namespace {

constexpr size_t kObjectIdBytes = 12;
constexpr int kNoRoom = 507;
constexpr size_t kMaxAccountDigits = 10;

/// The player id that a file's name gives: the game names an archive after its player ("{id}_Archive"). 0 for none.
int64_t NamedPlayer(std::string_view name) {
  const size_t end = name.find('_');
  if (end == std::string_view::npos || end == 0 || end > kMaxAccountDigits) return 0;
  int64_t id = 0;
  for (const char digit : name.substr(0, end)) {
    if (digit < '0' || digit > '9') return 0;
    id = id * 10 + (digit - '0');
  }
  return id;
}

/// The player whose room an uploaded file takes: the one that its name gives, when the store knows him. Every other
/// file shares the room of one player, 0, so that naming made-up ids gains a caller no room.
int64_t OwnerOf(Call& call, std::string_view name) {
  const int64_t id = NamedPlayer(name);
  if (id == 0 || !call.db.First("SELECT 1 FROM players WHERE id = ?", {id})) return 0;
  return id;
}

/// A file that takes a player's room is uploaded and deleted only by his game, as the other calls that name him are.
void CheckOwner(Call& call, int64_t owner) {
  if (owner == 0) return;
  try {
    CheckPlayer(call, std::to_string(owner));
  } catch (const Refusal& refusal) {
    throw HttpError(403, refusal.what());
  }
}

Json FileReference(const Call& call, const std::string& id) {
  return Json::Object({{"__type", "File"}, {"objectId", id}, {"url", FileUrl(call, id)}});
}

Json FindPlayers(Call& call, const Json& where) {
  const bool by_device = where.Contains("deviceId");
  const std::string device = by_device ? RequireText(where, "deviceId") : "";
  const std::string archive = by_device ? "" : RequireText(where, "idArchive");
  Json found = Json::Array();
  // A device id is no secret: by it alone a player's rows are found only while no game holds his key, as a login by
  // device finds them.
  for (const Row& row : call.db.All("SELECT id, object_id, archive_id, archive_count, archive_time, archive_uploads "
                                    "FROM players WHERE (device_id = ?1 AND (key_hash = '' OR key_hash = ?3)) OR "
                                    "(archive_id = ?2 AND ?2 <> '')",
                                    {device, archive, call.key_hash})) {
    Json player = Json::Object({{"idArchive", row.Text(2)}, {"countArchiveUnique", row.Int(3)}});
    if (!row.Text(2).empty()) player["archive"] = FileReference(call, row.Text(2));
    // An archive code is meant to be passed on, so it must not give away the account behind it.
    if (by_device) {
      player["objectId"] = row.Text(1);
      player["deviceId"] = device;
      player["userId"] = row.Int(0);
      player["timeStampPreArchive"] = row.Int(4);
      player["timesArchive"] = row.Int(5);
    }
    found.Add(std::move(player));
  }
  return found;
}

/// The older text of a blacklist: entries apart by "|", each a channel's name and versions apart by ",". An entry
/// that names a channel alone locks it for every version, so every channel needs one of its own.
std::string OlderBlacklist(const std::vector<WorldBlacklistEntry>& entries) {
  std::vector<std::string> texts;
  for (const WorldBlacklistEntry& entry : entries) {
    std::vector<std::string> channels;
    for (const auto& [name, number] : ChannelNames()) {
      if (entry.channel == 0 || entry.channel == number) channels.push_back(name);
    }
    if (entry.versions.empty()) {
      texts.insert(texts.end(), channels.begin(), channels.end());
      continue;
    }
    std::string text;
    for (const std::string& part : channels) text += part + ",";
    for (const std::string& version : entry.versions) text += version + ",";
    texts.push_back(text.substr(0, text.size() - 1));
  }
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "|") + text;
  return joined;
}

/// A function without a switch object is open; the world's switches lock what they name.
Json FindSwitches(Call& call, const Json& where) {
  const int64_t id = RequireInt(where, "id", 0);
  Json found = Json::Array();
  for (const WorldSwitch& entry : call.world->Switches()) {
    if (entry.function != id || entry.blacklist.empty()) continue;
    found.Add(Json::Object({{"id", id}, {"blacklist", OlderBlacklist(entry.blacklist)}}));
  }
  return found;
}

}  // namespace

std::string NewObjectId() { return ToHex(SecureRandomBytes(kObjectIdBytes)); }

Json QueryObjects(Call& call, std::string_view class_name, std::string_view where) {
  const Json condition = Json::Parse(where);
  if (!condition.IsObject() || condition.Size() != 1) throw BadInput("where");
  if (class_name == "SimpleUser") return Json::Object({{"results", FindPlayers(call, condition)}});
  if (class_name == "FunctionTwo") return Json::Object({{"results", FindSwitches(call, condition)}});
  throw HttpError(404, "没有这个类");
}

Json UpdateObject(Call& call, std::string_view class_name, std::string_view object_id, const Json& fields) {
  if (class_name != "SimpleUser" || !call.db.First("SELECT 1 FROM players WHERE object_id = ?", {object_id})) {
    throw HttpError(404, "没有这个对象");
  }
  if (!fields.IsObject()) throw BadInput("body");
  for (const JsonMember& field : fields.Members()) {
    const auto set_number = [&](Sql sql) { call.db.Run(sql, {RequireInt(fields, field.name, 0), object_id}); };
    if (field.name == "archive" || field.name == "idArchive") {
      const std::string id =
          field.name == "archive" ? RequireText(field.value, "objectId") : RequireText(fields, field.name);
      if (!call.db.First("SELECT 1 FROM files WHERE id = ?", {id})) throw BadInput(field.name);
      call.db.Run("UPDATE players SET archive_id = ? WHERE object_id = ?", {id, object_id});
    } else if (field.name == "countArchiveUnique") {
      set_number("UPDATE players SET archive_count = ? WHERE object_id = ?");
    } else if (field.name == "timeStampPreArchive") {
      set_number("UPDATE players SET archive_time = ? WHERE object_id = ?");
    } else if (field.name == "timesArchive") {
      set_number("UPDATE players SET archive_uploads = ? WHERE object_id = ?");
    } else {
      throw HttpError(403, "不能修改这个字段");
    }
  }
  return Json::Object({{"objectId", object_id}});
}

void CheckRoom(Call& call, int64_t bytes, Room room, std::string_view player) {
  // A row costs this much beside its texts.
  constexpr int64_t kRowBytes = 64;
  const std::optional<Row> held = call.db.First(
      "SELECT coalesce(sum(CASE WHEN scope = 0 THEN bytes END), 0), coalesce(sum(CASE WHEN scope = 1 THEN bytes END), "
      "0), coalesce(sum(CASE WHEN scope = 2 THEN bytes END), 0) FROM store_use WHERE (scope = 0 AND name = '') OR "
      "(scope = 1 AND name = ?1) OR (scope = 2 AND name = ?2 AND ?2 <> '')",
      {call.peer, player});
  const int64_t in_all = held->Int(0), by_address = held->Int(1), by_player = held->Int(2);
  const int64_t needed = bytes + kRowBytes;
  const FileLimits& limits = call.file_limits;
  // However many players one machine makes, what it sends takes its share of the store at most.
  if (!call.peer.empty() && by_address + needed > limits.AddressRoom()) {
    throw HttpError(kNoRoom, "此处传来的数据已占满它的一份存储空间");
  }
  constexpr int64_t kMostKept = 16;
  const int64_t open = limits.bytes_in_all - std::min(limits.bytes_for_saves, limits.bytes_in_all / kMostKept);
  if (in_all + needed <= open) return;
  if (in_all + needed <= limits.bytes_in_all) {
    if (room == Room::OwnSave) return;
    if (room == Room::Newcomer && by_player + needed <= limits.bytes_for_newcomer) {
      // What newcomers took of the kept room is counted from the time the store last had room of its own, and each
      // address takes one newcomer's share of it: made-up players of many machines do not drain it.
      if (in_all <= open) call.db.Run("DELETE FROM newcomer_room");
      const std::optional<Row> taken = call.db.First("SELECT bytes FROM newcomer_room WHERE sender = ?", {call.peer});
      if (call.peer.empty() || (taken ? taken->Int(0) : 0) + needed <= limits.bytes_for_newcomer) {
        call.db.Run("INSERT INTO newcomer_room VALUES (?1, ?2) ON CONFLICT (sender) DO UPDATE SET bytes = bytes + ?2",
                    {call.peer, needed});
        return;
      }
    }
  }
  throw HttpError(kNoRoom, "服务器的存储空间已满");
}

std::string StoreFile(Call& call, std::string_view name, std::string_view content, int64_t owner, Room room) {
  CheckRoom(call, static_cast<int64_t>(content.size()), room, owner == 0 ? "" : std::to_string(owner));
  std::string id = NewObjectId();
  call.db.Run("INSERT INTO files (id, name, content, sender, owner) VALUES (?, ?, ?, ?, ?)",
              {id, name, Blob{content}, call.peer, owner});
  return id;
}

std::string UploadFile(Call& call, std::string_view name, std::string_view content) {
  const FileLimits& limits = call.file_limits;
  const int64_t owner = OwnerOf(call, name);
  CheckOwner(call, owner);
  const int64_t size = static_cast<int64_t>(content.size());
  struct Kept {
    std::string id;
    int64_t size;
    bool held;
  };
  std::vector<Kept> kept;
  // A save's file is bound by its slot, and is not counted here.
  for (const Row& row :
       call.db.All("SELECT id, length(content), EXISTS (SELECT 1 FROM players WHERE archive_id = files.id) FROM files "
                   "WHERE owner = ?1 AND (?1 <> 0 OR sender = ?2) AND NOT EXISTS (SELECT 1 FROM saves WHERE file_id = "
                   "files.id) "
                   "ORDER BY rowid",
                   {owner, call.peer})) {
    kept.push_back({row.Text(0), row.Int(1), row.Int(2) != 0});
  }
  int64_t count = static_cast<int64_t>(kept.size()), bytes = 0;
  for (const Kept& file : kept) bytes += file.size;
  // An upload whose player never took it up, as when the game was closed between the two, is let go first.
  for (const Kept& file : kept) {
    if (count < limits.files_per_account && bytes + size <= limits.bytes_per_account) break;
    if (file.held) continue;
    call.db.Run("DELETE FROM files WHERE id = ?", {file.id});
    --count;
    bytes -= file.size;
  }
  if (count >= limits.files_per_account || bytes + size > limits.bytes_per_account) {
    throw HttpError(kNoRoom, "云端文件已达上限");
  }
  // The archive of a player who has kept one before is his own save.
  const bool is_own_save = owner != 0 && std::ranges::any_of(kept, [](const Kept& file) { return file.held; });
  return StoreFile(call, name, content, owner, is_own_save ? Room::OwnSave : Room::Open);
}

std::string FileUrl(const Call& call, std::string_view id) { return call.origin + "/files/" + std::string(id); }

std::string ReadFile(Call& call, std::string_view id) {
  const std::optional<Row> file = call.db.First("SELECT content FROM files WHERE id = ?", {id});
  if (!file) throw HttpError(404, "没有这个文件");
  return file->Text(0);
}

void DeleteFile(Call& call, std::string_view id) {
  const std::optional<Row> file = call.db.First("SELECT name FROM files WHERE id = ?", {id});
  if (file) CheckOwner(call, OwnerOf(call, file->Text(0)));
  if (call.db.First("SELECT 1 FROM players WHERE archive_id = ?1 UNION SELECT 1 FROM saves WHERE file_id = ?1", {id})) {
    throw HttpError(403, "文件仍在使用");
  }
  call.db.Run("DELETE FROM files WHERE id = ?", {id});
}

}  // namespace yx::localcloud
