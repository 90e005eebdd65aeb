/*
 * Plays with some foresight on top of IdlePlayer, which still finds the way between screens.
 * Choose avoids answers that lead to danger, and RunErrand tries its errands in a fixed order
 * until one of them acts. An errand may leave its screen open, as the next Act finds the way back.
 * Most errands weigh the game's data before they touch a button, and diary_ keeps the month of
 * their last try, so that IsDue can space them out.
 */
#include "autoplay/steady_player.h"

#include <algorithm>

#include "framework/ui/ui_manager.h"
#include "game/activities/automation/standing_orders.h"
#include "game/activities/store_house/item_store.h"
#include "game/activities/world_map/item_map.h"
#include "game/activities/world_map/map_view.h"
#include "game/activities/world_map/rivals.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/model/treasure/talisman_manager.h"
#include "kits/ads/ad_kit.h"

namespace yx {
namespace {

constexpr int kYear = 12;
constexpr int kStoreYears = 8;
constexpr int kSafeChance = 90;
/// From this ratio of forces it attacks, and accepts some losses.
constexpr int kClearlyStronger = 2;

UserDataManager& Data() { return UserDataManager::Instance(); }

/// Whether that many months have passed since the last try, which is then now.
bool IsDue(int& lastMonth, int months) {
  // A yes also books the try: after month 10 with a wait of 12, month 21 gives false, and month 22
  // gives true and becomes the new start. Callers that put this last do not use up the wait when
  // another condition fails.
  if (Sect().Month - lastMonth < months) return false;
  lastMonth = Sect().Month;
  return true;
}

// What is left above two years of costs: with 3000 stones and a monthly cost of 100 it is 600. It
// can be negative.
int64_t SpareStones() { return Sect().stone - 2 * kYear * Sect().GetMonthStoneCost(); }

// A squad of force 200 outmatches a rival of 100, one of 199 does not. An unknown rival gives
// false, so it counts as dangerous and is not attacked.
bool IsOutmatched(int idRival, const FriarList& squad) {
  int64_t force = 0;
  for (const FriarPtr& friar : squad) force += friar->GetFightValue();
  const MenPaiPtr rival = FindRival(idRival);
  return rival && force >= kClearlyStronger * rival->totalfightValue;
}

bool IsDangerous(const PlotDefine* plot) {
  if (!plot || !plot->isHaveEvent) return false;
  if (plot->typeEvent == TypeEvent::Battle) return !IsOutmatched(plot->idBattle, Sect().listFriar);
  // A union is judged by the first event it leads to, as deep as that goes.
  if (plot->typeEvent == TypeEvent::Union) return IsDangerous(Tables().GetPlotByID(plot->listEvent.front()));
  return plot->typeEvent == TypeEvent::Dead;
}

const XianMenDefine* WeakestBeatable() {
  std::vector<const XianMenDefine*> places = Data().listXianMenShow;
  if (const XianMenDefine* beast = RoamingBeast()) places.push_back(beast);
  const FriarList squad = StaticHelper::GetInitiativeBattleFriarList();
  // What stays has a rival, since IsOutmatched is false without one, so FindRival cannot give null
  // in the comparison below. That comparison also needs at least one place, hence the check for an
  // empty list.
  std::erase_if(places,
                [&](auto* place) { return Sect().IsAttackXianMen(place->ID) || !IsOutmatched(place->ID, squad); });
  if (places.empty()) return nullptr;
  return std::ranges::min(places, {}, [](auto* place) { return FindRival(place->ID)->totalfightValue; });
}

bool CanAnyoneUse(const TreasureDefine& item) {
  return std::ranges::any_of(Sect().listFriar, [&](const FriarPtr& friar) {
    if (item.typeTreasure == TypeTreasure::Pill) return StaticHelper::CheckIsCanUseDanyao(&item, friar);
    return item.typeTreasure == TypeTreasure::Equip && friar->GetCanEquipTreasureNum() > 0;
  });
}

// A copy of the ids, as handing out and selling change the sect's list while the caller goes
// through it.
std::vector<int> StoredItems() {
  std::vector<int> ids;
  for (const SVec2Ptr& stack : Sect().listTreasue) ids.push_back(stack->X);
  return ids;
}

/// The breakthrough pills that suit the master, while his chance is not yet safe.
SVec2List PillsForMaster() {
  const FriarPtr master = Sect().GetMaster();
  if (!master || master->GetChanceBreak() >= kSafeChance) return {};
  return StaticHelper::FilterPillByFrairAndType(TypePill::UpPeriod, master);
}

}  // namespace

size_t SteadyPlayer::Choose(const PlotDefine& question) {
  if (question.typeEvent == TypeEvent::MemberMeeting) return 1;
  // The pills have to be taken before the answer starts the attempt; the next line then gives
  // option 0.
  if (question.typeEvent == TypeEvent::MasterBreakSelect) ReadyMaster();
  if (question.typeEvent != TypeEvent::SelectAB) return 0;
  std::vector<size_t> safe;
  // If option 0 leads to a losing battle and 1 and 2 do not, one of the latter is drawn. When all
  // are dangerous, the first is taken.
  for (size_t i = 0; i < question.listEvent.size(); ++i) {
    if (!IsDangerous(Tables().GetPlotByID(question.listEvent[i]))) safe.push_back(i);
  }
  return safe.empty() ? 0 : safe[random_.Index(std::ssize(safe))];
}

void SteadyPlayer::Act() {
  // Has to happen before the base class leaves the screen. A try noted in month 300 would
  // otherwise hold back a yearly errand until month 312 of the next run.
  if (Hands::Top() == "UIFinishView") diary_ = {};
  IdlePlayer::Act();
}

void SteadyPlayer::OnTitle() {
  const auto canAwaken = [] {
    const RootAwakeningData& record = *Data().awakeningData;
    const RootAwakeningDefine* level = Tables().GetRootAwakeningByID(record.idAwakening);
    return level && Tables().GetRootAwakeningByID(record.idAwakening + 1) && record.spiritPoint >= level->Consume;
  };
  // Asked again after every press, since each level uses up points; it also ends at the highest
  // level, which has no successor. The game is entered on a later call, once the title is back and
  // nothing more can be raised.
  if (canAwaken()) {
    hands_.Press({"buttonStrength"});
    while (canAwaken()) hands_.Press({"btnUpgrade"});
    return;
  }
  IdlePlayer::OnTitle();
}

bool SteadyPlayer::RunErrand() {
  if (Sect().IsMasterDead) return false;
  if (VisitTower()) return true;
  if (Sect().Month == 0) return false;
  // The chain stops at the first errand that acts, so the later ones wait for another call.
  // VisitTower stands above the month check and can act in month 0 too.
  return IdlePlayer::RunErrand() || KeepOrders() || OpenChests() || March() || Shop() || RaiseTalisman() ||
         HandOutStore();
}

/// Newcomers all go into business while the sect spends more than it earns.
bool SteadyPlayer::KeepOrders() {
  MenPai& sect = Sect();
  if (sect.GetCurrMonth() == Tuning().monthAssignTask || !IsDue(diary_.orders, kYear + 1)) return false;
  // Practice is to be on exactly while the sect can pay for itself or has stones to spare. If the
  // rule and the switch already agree with that, no screen is opened.
  const bool isSolvent = sect.GetMonthStoneIncome() >= sect.GetMonthStoneCost() || SpareStones() > 0;
  const bool hasRule = Data().businessMatterData->exploreType == static_cast<int>(ExploreType::keep);
  if (hasRule && TaskSwitch(TypeTask::TaskPractice) == isSolvent) return false;
  hands_.Press({"buttonMaster", "businessMatterBtn"});
  if (!hasRule) hands_.Press({"保守策略"});
  if (TaskSwitch(TypeTask::TaskPractice) != isSolvent) hands_.Press({"修炼", "探险", "炼丹"});
  return true;
}

bool SteadyPlayer::OpenChests() {
  const MenPai& sect = Sect();
  if (!(sect.isHaveChest || sect.isHaveHeavenChest) || !IsDue(diary_.chest, kYear)) return false;
  // With both chests there, the ordinary one is opened and the other waits for the next year.
  hands_.Press({sect.isHaveChest ? "btnChest" : "btnHeavenChest", "btnPlay"});
  // The next action must not come before the video is over.
  hands_.Pause(AdKit::kVideoSeconds + 1);
  return true;
}

// False when no cell on the screen holds the item. Cells are told apart by the ItemStore above the
// button, as the button's name is the same for all of them.
bool SteadyPlayer::OpenStack(int itemId) {
  for (const Reachable& cell : ScreenReader().Find("btnClick")) {
    const ItemStore* store = cell.node->GetComponentInParent<ItemStore>();
    if (!store || store->item->X != itemId) continue;
    hands_.Press(cell);
    return true;
  }
  return false;
}

bool SteadyPlayer::CloseStack() { return Hands::Top() == "UIUseItemView" && hands_.Try("btnClose"); }

void SteadyPlayer::ReadyMaster() {
  // The question may be put to Choose again in the same month; the second time this returns at
  // once.
  if (PillsForMaster().empty() || !IsDue(diary_.masterPills, 1)) return;
  hands_.Press({"buttonWarehouse", "丹药"});
  for (const SVec2Ptr& stack : PillsForMaster()) {
    bool isTaken = true;
    // A stack is used pill by pill while the use view closes by itself. If it is still open,
    // CloseStack closes it and the next stack has its turn. PillsForMaster is asked each time
    // because it becomes empty once the chance reaches 90.
    while (isTaken && !PillsForMaster().empty() && OpenStack(stack->X)) {
      hands_.Press({"btnMasterClick"});
      isTaken = !CloseStack();
    }
  }
  hands_.Press({"closeBtn"});
}

/// Hands out what anyone can use, and sells the equipment that nobody has room for.
bool SteadyPlayer::HandOutStore() {
  if (!IsDue(diary_.store, kStoreYears * kYear)) return false;
  hands_.Press({"buttonWarehouse"});
  std::vector<int> ids = StoredItems();
  // The best first, while there are hands free for it.
  std::ranges::stable_sort(ids, std::greater(), [](int id) { return Tables().GetTreasureByID(id)->rank; });
  for (const int id : ids) {
    const TreasureDefine& item = *Tables().GetTreasureByID(id);
    const bool isUsable = CanAnyoneUse(item);
    // Things that nobody can use and that are not equipment stay in the store.
    if (!isUsable && item.typeTreasure != TypeTreasure::Equip) continue;
    if (!OpenStack(id)) continue;
    hands_.Press({"btnAllClick", isUsable ? "btnRandomClick" : "btnSellClick"});
    CloseStack();
  }
  return true;
}

bool SteadyPlayer::Shop() {
  const AuctionTreasureData& auction = *Data().auctionData;
  const auto isWanted = [](const CurAuctionTreasure& lot) { return lot.isBought && lot.curPrice < SpareStones(); };
  if (!auction.isHaveAuction || std::ranges::none_of(auction.curAuctionTreasureList, isWanted) ||
      !IsDue(diary_.auction, (Tuning().ageShowAuctionDuration + 1) * kYear)) {
    return false;
  }
  hands_.Press({"btnAuctionHouse"});
  const std::vector<Reachable> buttons = ScreenReader().Find("btnBuy");
  // Buttons and lots are paired by position, so with different counts nothing is bought. It is
  // still true, since the auction screen was opened.
  if (buttons.size() != auction.curAuctionTreasureList.size()) return true;
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Checked again for each lot, as every purchase leaves fewer stones to spare.
    if (isWanted(auction.curAuctionTreasureList[i])) hands_.Press(buttons[i]);
  }
  return true;
}

bool SteadyPlayer::RaiseTalisman() {
  // Asked first, so a try that fails for want of stones or fuel also waits two years.
  if (!IsDue(diary_.talisman, 2 * kYear)) return false;
  const TalismanDefine* talisman = TalismanManager::Instance().curTalismanDefine();
  if (!talisman || talisman->UpIDs.empty() || talisman->CostStone > SpareStones()) return false;
  int fuel = 0;
  for (const SVec2Ptr& stack : StaticHelper::FilterEquipByRankGoods(talisman->UpTreatureRank)) fuel += stack->Y;
  if (fuel < talisman->UpTreatureNum) return false;
  hands_.Press({"buttonMaster", "btnTailMan", "btnOneKey", "btnUP"});
  return true;
}

bool SteadyPlayer::March() {
  if (Sect().GetCurrMonth() <= Tuning().monthSettlement || !IsDue(diary_.march, kYear / 2)) return false;
  if (!WeakestBeatable()) return false;
  hands_.Press({"buttonMap"});
  // The month may have turned on the way.
  if (const XianMenDefine* place = WeakestBeatable()) {
    SelectPlace(*place);
    hands_.Press({"buttonAttack", "ButtonConfirm", "btnAllSelect", "btnSure", "ButtonConfirm"});
    hands_.Until("UIBattleResultView");
  }
  // True even if no place was left to attack, because the map is open and the next call has to
  // leave it.
  return true;
}

void SteadyPlayer::SelectPlace(const XianMenDefine& place) {
  const auto map = UIManager::GetSingletonView<UIMapView>();
  if (!map) throw DriveError("the map did not open");
  const Node* window = map->Ui().scrollMap->GetNode();
  const auto items = window->GetComponentsInChildren<ItemMap>();
  // Compared by address: the map's item and the place refer to the same row.
  const auto item = std::ranges::find(items, &place, &ItemMap::xianMenDefine);
  if (item == items.end()) throw DriveError(place.Name + " is not on the map");
  // Drags the map until the place is near the middle of the window, in six strokes at most. A
  // place 1000 to the right asks for a stroke of -400, the limit, and if the map follows fully,
  // the next brings it from 600 to 200, which is near enough.
  for (int stroke = 0; stroke < 6; ++stroke) {
    const Vector2 off = window->InverseTransformPoint((*item)->GetNode()->WorldPosition());
    if (std::abs(off.x) < 450 && std::abs(off.y) < 600) break;
    hands_.Drag("scrollMap", std::clamp(-off.x, -400.f, 400.f), std::clamp(off.y, -700.f, 700.f));
  }
  hands_.Press({(*item)->textName->PlainText()});
}

}  // namespace yx
