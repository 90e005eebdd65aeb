/*
 * Offers candidate towers as cards and hands the picked one to the manager. Both views fill their
 * cards through ShowCandidates and differ in what follows a pick. The attack view closes at once,
 * while the rob view raises a mask and waits for an event that tells how the theft went.
 */
#include "tower/seek/seek_select_views.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/format.h"
#include "framework/core/events/event_listener_manager.h"
#include "framework/services/audio/audio_manager.h"
#include "game/model/game_toast.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"
#include "tower/tower_widgets.h"

namespace yx {

void ItemSeekSelect::ShowUI(web::SeekType type, const web::TowerSeekData& candidate,
                            Action<web::TowerSeekData> seekAction) {
  // The listener copies the candidate and the action, as both parameters may be gone by the time
  // of the tap.
  btnClick->onClick.SetListener([seekAction, candidate] { seekAction(candidate); });
  objAttack->SetActive(type == web::SeekType::attack);
  objRob->SetActive(type != web::SeekType::attack);
  // Each candidate must carry its tower data, because value() throws when it is absent.
  const web::TowerData& tower = candidate.towerData.value();
  // When no row comes back, the sprite stays as it was.
  if (const BabelTowerDefine* level = Tables().GetBabelTowerByID(tower.lvl, &Tables().BabelTower.front())) {
    imgTowerTop->SetSprite(Assets::Load<SpriteAtlas>("TowerTopAtlas")->GetSprite(level->TowerTop));
  }
  ShowIcon(*imgIcon, tower.icon);
  txtTowerName->SetText(PlainText(tower.name));
}

void UISeekSelectAttackController::ShowCandidates(web::SeekType type, const std::vector<web::TowerSeekData>& candidates,
                                                  const Action<web::TowerSeekData>& onPick) {
  BindTopMenPai();
  // Three cards and two candidates leave the third card hidden. Candidates beyond the last card
  // are not shown.
  for (size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetActive(i < candidates.size());
    if (i < candidates.size()) cards[i]->ShowUI(type, candidates[i], onPick);
  }
}

void UISeekSelectAttackView::OnShow() {
  // The pick arrives by value, so it outlives the view's closing and can still be moved to the
  // manager.
  Ui().ShowCandidates(web::SeekType::attack, Args().towerSeekDataList, [this](web::TowerSeekData picked) {
    Close();
    BabelTowerManager::Instance().SetSelecTowerSeekData(std::move(picked));
  });
}

void UISeekSelectRobView::OnShow() {
  EventListenerManager::AddEventListener<bool, int, std::string>(
      BabelTowerManager::kRobResult,
      {Showing(), [this](bool isMax, int coin, const std::string& userId) { PlayResult(isMax, coin, userId); }});
  EventListenerManager::AddEventListener<>(BabelTowerManager::kRobFailed, {Showing(), [this] { OnReportFailed(); }});
  Ui().ShowCandidates(web::SeekType::rob, Args().towerSeekDataList, [this](web::TowerSeekData picked) {
    // The mask goes up before the manager learns of the pick, so it is already there if the answer
    // comes at once.
    Ui().my_Mask->SetActive(true);
    BabelTowerManager::Instance().SetSelecTowerSeekData(std::move(picked));
  });
  // A view that is shown again may still have the mask up from its last pick.
  Ui().my_Mask->SetActive(false);
}

void UISeekSelectRobView::PlayResult(bool isMax, int coin, const std::string& userId) {
  const std::vector<web::TowerSeekData>& candidates = Args().towerSeekDataList;
  // Cards are filled in the order of the candidates, so the position found here is also the card's
  // index. A third candidate, at position 2, sends the coin to cards.at(2).
  const auto robbed = std::ranges::find(candidates, userId, &web::TowerSeekData::userId);
  // A result for a user who is not among the candidates changes nothing.
  if (robbed == candidates.end()) return;
  Ui().seekCoin->GetNode()->SetWorldPosition(Ui().cards.at(robbed - candidates.begin())->GetNode()->WorldPosition());
  // The view closes through the animation's callback, while the toast, the sound and the new bar
  // values do not wait for it.
  PlayOnce(*Ui().seekCoin, CoinAnimation(isMax), {this, &UIView::CloseSelf});
  ShowGameToast(Format(isMax ? "恭喜选中最富门派，通天币增加：{0}" : "盗取成功，通天币增加：{0}", coin));
  if (isMax) AudioManager::PlayEffect("battle_win");
  Ui().RefreshTopUIInfo();
}

void UISeekSelectRobView::OnReportFailed() {
  // Nobody waits for a second pick.
  ShowGameToast(kPoorNetwork);
  Close();
}

}  // namespace yx
