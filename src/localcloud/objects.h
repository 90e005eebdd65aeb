#pragma once

#include <string>
#include <string_view>

#include "localcloud/call.h"

namespace yx::localcloud {

/// A new identifier that nobody can guess.
std::string NewObjectId();

/// Finds the objects of a class by one equality condition, given as JSON text.
Json QueryObjects(Call& call, std::string_view class_name, std::string_view where);
/// Writes the archive fields of a "SimpleUser"; nothing else can be changed from outside.
Json UpdateObject(Call& call, std::string_view class_name, std::string_view object_id, const Json& fields);

/// Refuses what the store as a whole has no room for: a row or a file of that many bytes. The saves of players who
/// have saved before may take the room that the store keeps for them; nothing else may.
void CheckRoom(Call& call, int64_t bytes, bool is_own_save = false);
/// Keeps the bytes and gives the file's identifier, when the store has room for them.
std::string StoreFile(Call& call, std::string_view name, std::string_view content, bool is_own_save = false);
/// Keeps a file that a caller uploads, within the bounds of the player that its name gives: to make room, his oldest
/// files that nothing refers to are let go, and when that is not enough the file is refused. A file named after a
/// player is taken only from his game.
std::string UploadFile(Call& call, std::string_view name, std::string_view content);
std::string FileUrl(const Call& call, std::string_view id);
std::string ReadFile(Call& call, std::string_view id);
/// Refuses a file that a player or a save still refers to, and one named after a player from another's game.
void DeleteFile(Call& call, std::string_view id);

}  // namespace yx::localcloud
