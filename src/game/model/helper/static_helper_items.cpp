/*
 * Selects stored items for the player to choose from and decides whether a pill would help a given
 * disciple. The filters take the sect's stacks of one kind and drop those that fail a test on
 * their table row.
 */
#include <algorithm>

#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

constexpr int kCertain = 100;

bool IsBreakthroughPill(TypePill type) { return type == TypePill::UpPeriod || type == TypePill::UpListRange; }

template <class Test>
SVec2List StoredWhere(TypeTreasure type, Test passes) {
  SVec2List stacks = Sect().GetItemListByType(type);
  // The row is dereferenced, so every stored id must exist in the treasure table.
  std::erase_if(stacks, [&](const SVec2Ptr& stack) { return !passes(*Tables().GetTreasureByID(stack->X)); });
  return stacks;
}

}  // namespace

bool StaticHelper::CheckIsCanUseDanyao(const TreasureDefine* pill, const FriarPtr& friar) {
  switch (pill->typePill) {
    case TypePill::AddXW:
      return friar->xw < friar->GetLimitUpXW();
    case TypePill::UpPeriod: {
      const PeriodDefine* realm = Tables().GetPeriodByID(friar->idPeriod);
      // UpPeriod pills match a whole class of realms, while UpListRange pills name exact realm
      // ids. Both are refused once the chance has reached 100.
      return realm && realm->typePeriod == pill->TypePeriod && friar->GetChanceBreak() < kCertain;
    }
    case TypePill::UpListRange:
      return std::ranges::count(pill->listPeriodRange, friar->idPeriod) > 0 && friar->GetChanceBreak() < kCertain;
    default:
      return true;
  }
}

SVec2List StaticHelper::FilterPillByFrairAndType(TypePill typePill, const FriarPtr& friar) {
  return StoredWhere(TypeTreasure::Pill, [&](const TreasureDefine& pill) {
    // Asking for either breakthrough type returns both, limited to what the disciple can use;
    // other types are matched by type alone.
    if (!IsBreakthroughPill(typePill)) return pill.typePill == typePill;
    return IsBreakthroughPill(pill.typePill) && CheckIsCanUseDanyao(&pill, friar);
  });
}

SVec2List StaticHelper::FilterEquipByRankGoods(RankGoods rankGoods) {
  return StoredWhere(TypeTreasure::Equip, [=](const TreasureDefine& item) { return item.rank == rankGoods; });
}

SVec2List StaticHelper::FilterZhenFa() { return Sect().GetItemListByType(TypeTreasure::ZhenFa); }

}  // namespace yx
