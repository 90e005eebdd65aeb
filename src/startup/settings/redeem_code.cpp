#include "startup/settings/redeem_code.h"

#include "cloud/client/old_client.h"
#include "cloud/protocol/web_game_records.h"
#include "engine/core/saturate.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "game/config/config.h"
#include "game/model/game_toast.h"
#include "game/model/helper/debug_log.h"
#include "game/model/player/record_store.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "startup/settings/reward_bar_view.h"

namespace yx {
namespace {

/// Reads "id,count|id,count". A piece that is no pair is skipped, and one that is no number ends the list.
std::vector<Vec2> ParseRewards(std::string_view text) {
  std::vector<Vec2> rewards;
  for (const std::string& piece : Split(text, '|')) {
    const std::vector<std::string> parts = Split(piece, ',');
    if (parts.size() != 2) continue;
    const std::optional<int> id = TryParseInt(parts[0]), count = TryParseInt(parts[1]);
    if (!id || !count) {
      DebugLine("The reward {0} cannot be read.", piece);
      break;
    }
    rewards.push_back({*id, *count});
  }
  return rewards;
}

/// Whether the sect may be written now: not while a turn runs, waits for an answer or has left an outcome for the next
/// tap, since a save then would bring the month back with its question gone.
bool IsSectSettled() {
  const UIMainView* main = UIManager::GetSingletonView<UIMainView>();
  return !main || main->IsRunSettled() || Sect().IsMasterDead;
}

Task<> GrantAndSave(std::vector<Vec2> rewards) {
  UserDataManager& data = UserDataManager::Instance();
  bool hasPoints = false, hasItems = false;
  for (const Vec2& reward : rewards) {
    const auto* item = Tables().GetTreasureByID(reward.X);
    if (!item) continue;
    if (item->typeTreasure == TypeTreasure::Zhenyuan) {
      data.awakeningData->spiritPoint = SaturatingAdd32(data.awakeningData->spiritPoint, reward.Y);
      hasPoints = true;
    } else {
      data.meipaiData->AddTreasure(reward);
      hasItems = true;
    }
  }
  // A turn that began while the code was on its way is let end first; the quit keeps the sect if it comes before.
  if (hasItems) co_await WaitUntil([] { return IsSectSettled() || Engine::Current().IsQuitRequested(); });
  // The code is spent at the server, so a kill must not leave half of what it gave.
  const RecordSet together(RecordStore());
  if (hasPoints) data.UpdateRootAwakeningData();
  if (hasItems && IsSectSettled()) data.UpdateMenPaiData(/*OldRightNow=*/true, /*isRightNow=*/true);
}

}  // namespace

Task<> RedeemCode(std::string code) {
  // The code would be spent at the server before its gift could be kept.
  if (!IsSectSettled()) {
    ShowGameToast("请先处理完眼前的事，再来兑换");
    co_return;
  }
  const web::RedeemCodeUseRequest request{TryParseInt(StaticHelper::uid).value_or(0), std::move(code)};
  const std::optional<ResponseInfo> reply =
      co_await Tarn::OldService::TapTapService::Call("UseRedeemCode", JsonMapper::ToJson(request));
  const std::string result = reply ? reply->result : "";
  if (result.find("服务器错误信息") != std::string::npos) {
    ShowGameToast("兑换码不存在！");
  } else if (result.find("reward") != std::string::npos) {
    const auto response = JsonMapper::TryToObject<web::RedeemCodeUseResponse>(result);
    const std::vector<Vec2> rewards = ParseRewards(response ? response->reward : "");
    UIManager::ShowView<UIRewardBarView>({.lists = rewards});
    co_await GrantAndSave(rewards);
  }
}

}  // namespace yx
