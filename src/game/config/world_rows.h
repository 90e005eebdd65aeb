#pragma once

#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/config/value_records.h"

namespace yx {

/// One map of rival sects.
struct XianMenMapDefine {
  int ID = 0;
  Vec2 StartPos;  ///< Where the map is scrolled to when it opens.
  Vec2 OffsetPos;
  std::string Res;        ///< Sprite key of the map picture.
  int SelfXianMenID = 0;  ///< The sect on this map that the player owns from the start.

  RECORD_FIELDS(ID, StartPos, OffsetPos, Res, SelfXianMenID)
};

/// A rival sect, the player's seat or a demon beast on one map.
struct XianMenDefine {
  int Index = 0;  ///< Unique across all maps.
  int ID = 0;     ///< Unique within its map.
  int CfgID = 0;  ///< The map.
  std::string Name;
  bool IsShowMap = true;
  std::vector<Vec2> LingMai;     ///< (vein, count), gained by owning the sect.
  std::vector<Vec2> ListXiuShi;  ///< Its disciples: (realm, count).
  int CountCommonPerson = 0;     ///< Population gained by owning the sect.
  std::string MaiPai;            ///< Fills {0} of Desc until the player owns the sect.
  std::string Desc;
  Vec2 pos;
  std::string icon;
  std::vector<Vec3> RobGet;     ///< Drops: (item, count, chance in percent).
  std::vector<Vec3> AttackGet;  ///< Likewise.

  RECORD_FIELDS(Index, ID, CfgID, Name, IsShowMap, LingMai, ListXiuShi, CountCommonPerson, MaiPai, Desc, pos, icon,
                RobGet, AttackGet)
};

/// An expedition site. The table runs from the weakest site to the strongest.
struct ExploreDefine {
  int ID = 0;
  std::string Name;
  std::vector<Vec2> ListXiuShi;  ///< Its guardians: (realm, count).
  std::vector<Vec3> RobGet;      ///< Drops: (item, count, chance in percent).
  std::string Desc;

  RECORD_FIELDS(ID, Name, ListXiuShi, RobGet, Desc)
};

/// A kind of spirit vein. Owning one raises the sect's limits.
struct LingMaiDefine {
  int ID = 0;
  std::string Name;
  int countFriarLimit = 0;   ///< Disciples that one such vein supports.
  int periodFriarLimit = 0;  ///< The highest realm it allows.

  RECORD_FIELDS(ID, Name, countFriarLimit, periodFriarLimit)
};

}  // namespace yx
