#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/config/config_enums.h"
#include "game/config/value_records.h"

namespace yx {

/// A story event: its text, the conditions under which it is drawn, and its effects. Scheduled events are built in code
/// as rows of this type too. A range of (0, 0) is no condition.
struct PlotDefine {
  int ID = 0;
  int mode = 0;                      ///< 0 for every difficulty, else the only one.
  int year = 0;                      ///< The founding year (1 to 20) in which it is drawn.
  int month = 0;                     ///< After the founding years, the sect's month count at which it is drawn.
  std::vector<std::string> content;  ///< The text, then optionally its line of effects.
  int pid = 0;                       ///< Not 0 for a follow-up, which is never drawn by itself.
  bool isHaveEvent = false;
  TypeEvent typeEvent = TypeEvent::SelectAB;
  std::vector<int> listEvent;           ///< The follow-up of each option.
  std::vector<std::string> listSelect;  ///< The text of each option.
  int idBattle = 0;                     ///< The rival that a battle event fights.
  Vec2 Revenge;                         ///< (rival, months since the player attacked it).
  int Talent = 0;                       ///< A talent that the master must have.
  int Period = 0;
  Vec2Long FightValue;  ///< The master's fight value: X <= value < Y.
  std::int64_t addXW = 0;
  Vec2Long MenPaiXW;          ///< The sect's total cultivation: X <= value <= Y.
  Vec2Long MenPaiFightValue;  ///< The sect's total fight value: X <= value <= Y.
  Vec2 Prestige;              ///< X <= value < Y.
  int addPretige = 0;
  int HaveFrairCount = 0;  ///< The least number of disciples besides the master.
  int countRemoveFrair = 0;
  std::vector<Vec2> AddFrair;  ///< (realm, count).
  int addStone = 0;
  Vec2 addTreasure;  ///< (item, count).
  int weight = 200;

  RECORD_FIELDS(ID, mode, year, month, content, pid, isHaveEvent, typeEvent, listEvent, listSelect, idBattle, Revenge,
                Talent, Period, FightValue, addXW, MenPaiXW, MenPaiFightValue, Prestige, addPretige, HaveFrairCount,
                countRemoveFrair, AddFrair, addStone, addTreasure, weight)
};

}  // namespace yx
