#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/config/config_enums.h"
#include "game/model/sect/sect_types.h"

namespace yx {

struct XianMenDefine;

/// Heads per major realm, in the order in which each realm first occurs.
using RealmCounts = std::vector<std::pair<TypePeriod, int>>;

RealmCounts CountByRealm(const FriarList& friars);
RealmCounts CountByRealm(const XianMenDefine& row);

/// The sect generated for a row of the map, or null.
MenPaiPtr FindRival(int idMenPai);
bool IsBeast(const XianMenDefine& row);
bool IsSpiedOn(int idMenPai);
/// Whether it was robbed less than ten years ago.
bool IsRecoveringFromRobbery(int idMenPai);
/// The beast of the present fifty years, or null when there is none or it has been beaten.
const XianMenDefine* RoamingBeast();
/// A text of the tables with each "{0}" replaced.
std::string WithName(std::string text, const std::string& name);

}  // namespace yx
