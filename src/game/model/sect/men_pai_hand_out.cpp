/*
 * Hands out a stack of one item to randomly drawn disciples. TryRandomGiveUseItem checks the
 * request, picks a method by item type and afterwards takes the used amount from the sect's stack.
 * Each method lets HandOut deal the portions, applies them to the disciples and records in the
 * shares what was really taken. Announce comes last and reports those shares to the callbacks.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"

namespace yx {
namespace {

/// A larger hand-out gives more at each draw instead of drawing more often.
constexpr int kMostDraws = 500;

/// One random hand-out of an item, and who got how much of it.
class HandOut {
 public:
  // Says who gets what an even split leaves over: the first draw gets all of it, or the earliest
  // draws get one more each.
  enum class Remainder { ToFirstDraw, OneEach };

  // Both arguments are kept as references and have to outlive the object.
  HandOut(const TreasureDefine& item, const FriarList& takers) : item_(item), takers_(takers) {}

  /// Calls `give(disciple, share, portion)` for each draw; it adds to `share.Z` what the disciple really took.
  template <class Give>
  void Deal(int count, Remainder remainder, Give give) {
    // With no items there would be zero draws to divide by, and with no takers nobody to draw.
    if (count <= 0 || takers_.empty()) return;
    // Up to 500 items go out one per draw. For 1203 there are 500 draws of 2 with 203 left over:
    // OneEach gives 3 to the first 203 draws, while ToFirstDraw gives 205 to the first. A disciple
    // may be drawn repeatedly.
    const int draws = std::min(count, kMostDraws);
    int left = count % draws;
    for (int i = 0; i < draws; ++i) {
      const int extra = remainder == Remainder::OneEach ? std::min(left, 1) : left;
      left -= extra;
      const size_t position = Random::Shared().Index(takers_.size());
      give(takers_[position], ShareAt(static_cast<int>(position)), count / draws + extra);
    }
  }

  // Counts what was taken, which can be less than what was dealt.
  int Given() const {
    int given = 0;
    for (const Vec3& share : shares_) given += share.Z;
    return given;
  }

  void Announce(const FriarList& roster, const MenPai::GiveCallback& callBack,
                const MenPai::ShowInfoAction& showInfoAction) {
    for (Vec3& share : shares_) {
      // Until here X is a position in the takers; now it becomes the position in the roster,
      // matched by id, or -1 if absent. A second Announce, or a Deal after it, would misread X.
      const auto found = std::ranges::find(roster, takers_[share.X]->id, &Friar::id);
      share.X = found == roster.end() ? -1 : static_cast<int>(found - roster.begin());
    }
    if (callBack) callBack(item_.ID, shares_);
    if (showInfoAction) showInfoAction(Format("成功随机赏赐{0}，数量: {1}", item_.Name, Given()));
  }

 private:
  // Keeps one share per disciple however often he is drawn. The reference holds only until another
  // share is added, since the vector may then move its elements.
  Vec3& ShareAt(int position) {
    const auto found = std::ranges::find(shares_, position, &Vec3::X);
    return found != shares_.end() ? *found : shares_.emplace_back(Vec3{position, item_.ID, 0});
  }

  const TreasureDefine& item_;
  const FriarList& takers_;
  std::vector<Vec3> shares_;
};

}  // namespace

bool MenPai::TryRandomGiveUseItem(int itemId, int useNum, const FriarList& friarList, const GiveCallback& callBack,
                                  const ShowInfoAction& showInfoAction) {
  const TreasureDefine* row = nullptr;
  if (friarList.empty() || !TryUseItem(itemId, useNum, listTreasue, row)) return false;
  if (row->typeTreasure == TypeTreasure::Equip) {
    // The full useNum is still taken from the stack below, so RamdonEquipToFriar puts back what
    // nobody could carry.
    RamdonEquipToFriar(row, useNum, friarList, callBack, showInfoAction);
  } else if (row->typeTreasure == TypeTreasure::Pill && row->typePill == TypePill::UpLimitLife) {
    // Tested before the general pill case, which would otherwise catch these pills too.
    RamdonLifePillToFriar(row, useNum, friarList, callBack, showInfoAction);
  } else if (row->typeTreasure == TypeTreasure::Pill) {
    // Passes useNum by reference and gets back the amount recorded as given, which is then what
    // leaves the stack.
    RamdonPillToFriar(row, useNum, friarList, callBack, showInfoAction);
  }
  TakeFromStack(listTreasue, itemId, useNum);
  return true;
}

void MenPai::RamdonLifePillToFriar(const TreasureDefine* treasureDefine, int useNum, const FriarList& friarList,
                                   const GiveCallback& callBack, const ShowInfoAction& showInfoAction) {
  HandOut handOut(*treasureDefine, friarList);
  // Each portion counts as taken in full, so the shares add up to useNum.
  handOut.Deal(useNum, HandOut::Remainder::ToFirstDraw, [&](const FriarPtr& friar, Vec3& share, int portion) {
    friar->UseItem(treasureDefine, portion);
    share.Z += portion;
  });
  handOut.Announce(listFriar, callBack, showInfoAction);
}

void MenPai::RamdonPillToFriar(const TreasureDefine* treasureDefine, int& useNum, const FriarList& friarList,
                               const GiveCallback& callBack, const ShowInfoAction& showInfoAction) {
  HandOut handOut(*treasureDefine, friarList);
  handOut.Deal(useNum, HandOut::Remainder::OneEach, [&](const FriarPtr& friar, Vec3& share, int portion) {
    if (treasureDefine->typePill == TypePill::AddXW) {
      RealAddDiZiXW(portion, friar, treasureDefine);
    } else {
      friar->UseItem(treasureDefine, portion);
    }
    share.Z += portion;
  });
  // Has to precede the caller's TakeFromStack, which uses this number.
  useNum = handOut.Given();
  handOut.Announce(listFriar, callBack, showInfoAction);
}

void MenPai::RamdonEquipToFriar(const TreasureDefine* treasureDefine, int useNum, const FriarList& friarList,
                                const GiveCallback& callBack, const ShowInfoAction& showInfoAction) {
  HandOut handOut(*treasureDefine, friarList);
  handOut.Deal(useNum, HandOut::Remainder::ToFirstDraw, [&](const FriarPtr& friar, Vec3& share, int portion) {
    // SetItemNum reads the free places before UseItem fills them, so a disciple drawn again is
    // measured afresh. The difference is what he can carry.
    friar->UseItem(treasureDefine, portion - SetItemNum(treasureDefine, friar, share, portion));
  });
  // If 10 are dealt and 7 carried, 3 go back here and the caller then takes 10, a net cost of 7.
  if (const int leftover = useNum - handOut.Given(); leftover > 0) AddTreasure(Vec2{treasureDefine->ID, leftover});
  handOut.Announce(listFriar, callBack, showInfoAction);
}

// Records what the disciple takes and returns what he cannot. With 2 free places and 5 offered, Z
// grows by 2 and 3 is returned. Pills are taken whole; other types record nothing and return 0.
int MenPai::SetItemNum(const TreasureDefine* treasureDefine, const FriarPtr& friar, Vec3& itemInfo, int num) {
  if (treasureDefine->typeTreasure == TypeTreasure::Pill) itemInfo.Z += num;
  if (treasureDefine->typeTreasure != TypeTreasure::Equip) return 0;
  // A negative number of free places counts as none.
  const int carried = std::min(std::max(friar->GetCanEquipTreasureNum(), 0), num);
  itemInfo.Z += carried;
  return num - carried;
}

}  // namespace yx
