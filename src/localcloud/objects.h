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

/// What a write may take of the store. The store keeps a part of itself from what strangers fill.
enum class Room {
  Open,      ///< What the store does not keep.
  Newcomer,  ///< A player's first tower or first save: what the store keeps too, within a newcomer's bound.
  OwnSave,   ///< The save of a player who has saved before: all that the store keeps.
};

/// Refuses what the store has no room for: a row or a file of that many bytes, for the player whose it is (his id, as
/// text). What the store holds is kept as its rows change, so the check costs the same however full it is.
void CheckRoom(Call& call, int64_t bytes, Room room = Room::Open, std::string_view player = "");
/// Keeps the bytes as a file of the player `owner` (0 for nobody's) and gives its identifier, when the store has
/// room for them.
std::string StoreFile(Call& call, std::string_view name, std::string_view content, int64_t owner,
                      Room room = Room::Open);
/// Keeps a file that a caller uploads, within the bounds of the player that its name gives: to make room, his oldest
/// files that nothing refers to are let go, and when that is not enough the file is refused. A file named after a
/// player is taken only from his game. Files named after nobody are bounded the same way by the address that sent
/// them, so that one caller's uploads never push out another's.
std::string UploadFile(Call& call, std::string_view name, std::string_view content);
std::string FileUrl(const Call& call, std::string_view id);
std::string ReadFile(Call& call, std::string_view id);
/// Refuses a file that a player or a save still refers to, and one named after a player from another's game.
void DeleteFile(Call& call, std::string_view id);

}  // namespace yx::localcloud
