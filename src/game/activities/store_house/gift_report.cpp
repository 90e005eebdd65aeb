/*
 * Gathers random gifts and turns them into one text. Add merges the shares into one entry per item
 * and, inside it, one per disciple. Text regroups these by disciple when few enough received
 * something, and otherwise gives a total and a head count for each item.
 */
#include "game/activities/store_house/gift_report.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

constexpr size_t kMostNamed = 9;  ///< More disciples than this are only counted.

// Entries keep the order in which their keys first came. The returned reference holds only until
// the next append to the same vector.
template <class Entry>
Entry& FindOrAppend(std::vector<Entry>& entries, int Entry::* key, int value) {
  const auto found = std::ranges::find(entries, value, key);
  if (found != entries.end()) return *found;
  entries.emplace_back().*key = value;
  return entries.back();
}

std::string ItemName(int itemId) {
  const TreasureDefine* row = Tables().GetTreasureByID(itemId);
  return row ? row->Name : "";
}

}  // namespace

void GiftReport::Add(int treatrueID, const std::vector<Vec3>& shares) {
  const FriarList& roster = Sect().listFriar;
  for (const Vec3& share : shares) {
    // One who was drawn but had no room received nothing.
    if (share.Z <= 0 || share.X < 0 || std::cmp_greater_equal(share.X, roster.size())) continue;
    // The position is good only for the roster as it stands now, so the id and a copy of the name
    // are what is kept.
    const Friar& friar = *roster[share.X];
    names_[friar.id] = friar.name;
    RewardInfo& info = FindOrAppend(rewardInfoList, &RewardInfo::treatrueID, treatrueID);
    // Gifts of 2 and then 3 of one item to the same disciple end as a single entry of 5.
    FindOrAppend(info.discipleList, &Vec2::X, friar.id).Y += share.Z;
  }
}

// A disciple counts once in names_ however many items he got: nine receivers are named, ten are
// only counted.
std::string GiftReport::Text() const {
  const FriarPtr master = Sect().GetMaster();
  return "掌门" + (master ? master->name : "") + "大开宗门宝库，问于天道，随缘赐赏弟子。" +
         (names_.size() <= kMostNamed ? DisReward2Str(MakeDisReward()) : MakeTreatureStr()) + "宗门兴盛。";
}

// Turns the grouping round: item 7 to disciples 1 and 2 and item 8 to disciple 1 become 1 with 7
// and 8, and 2 with 7.
std::vector<DisReward> GiftReport::MakeDisReward() const {
  std::vector<DisReward> rewards;
  for (const RewardInfo& info : rewardInfoList) {
    for (const Vec2 share : info.discipleList)
      FindOrAppend(rewards, &DisReward::discipleId, share.X).treatrueList.push_back({info.treatrueID, share.Y});
  }
  return rewards;
}

std::string GiftReport::DisReward2Str(const std::vector<DisReward>& rewards) const {
  std::string text;
  for (const DisReward& reward : rewards) {
    text += "弟子" + names_.at(reward.discipleId);
    for (const Vec2 gift : reward.treatrueList) text += Format("，得{0}{1}", ItemName(gift.X), gift.Y);
    text += "。";
  }
  return text;
}

std::string GiftReport::MakeTreatureStr() const {
  std::string text;
  for (const RewardInfo& info : rewardInfoList) {
    // Wider than the counts it adds, so that a sum over many disciples does not overflow.
    int64_t total = 0;
    for (const Vec2 share : info.discipleList) total += share.Y;
    text += Format("{0}枚{1}赏于{2}名弟子，", total, ItemName(info.treatrueID), info.discipleList.size());
  }
  return StaticHelper::DeleteComma(std::move(text));
}

}  // namespace yx
