/*
 * Fills the promotion panel with one item per entry of the current provider. The view pulls the
 * feed in OnPreload and reads it in OnShow. Each item shares its entry's record and stores the
 * downloaded texture there, so showing that record again needs no second request. A tap goes over
 * the global bus to the view, which sets the list scrolling again.
 */
#include "monetisation/promotion/game_push_view.h"

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/web/web_request.h"
#include "framework/core/events/type_event_system.h"
#include "framework/core/extensions/string_extension.h"
#include "framework/services/download/download_manager.h"

namespace yx {

void GamePushItem::Start() { _button->onClick.SetListener({this, &GamePushItem::OnClickIcon}); }

// Runs twice for a picture not yet loaded: first to start the download, then from DownloadTexture
// with the texture set, which ends the cycle.
void GamePushItem::SetData(std::shared_ptr<GamePushData> data) {
  _navigationData = {data->appid, data->page};
  if (data->texture) return _icon->SetSprite(std::make_shared<Sprite>(data->texture));
  if (!StringExtension::IsNullOrEmptyOrWhiteSpace(data->resUrl)) Spawn(this, DownloadTexture(std::move(data)));
}

Task<> GamePushItem::DownloadTexture(std::shared_ptr<GamePushData> data) {
  const WebResponse response = co_await Web::Send({.url = data->resUrl});
  if (response.IsSuccess()) data->texture = DownloadManager::Result(response).CreateTextureFromReceivedData();
  // A successful response can still yield no texture; if it carries no error text, the address is
  // logged instead.
  if (!data->texture) co_return Log::Error(response.error.empty() ? "no picture at " + data->resUrl : response.error);
  SetData(std::move(data));
}

void GamePushItem::OnClickIcon() {
  TypeEventSystem::Global().Send<GamePushItemClickedEvent>();
  if (_navigationData) IGamePush::Current()->NavigateToMiniProgram(*_navigationData);
}

void GamePushView::OnCreate() {
  _controller = dynamic_cast<GamePushViewController*>(Controller.Get());
  if (!_controller) return Log::Error("Could not found GamePushViewController");
  Ui().btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  UnregisterWhenSceneObjectDestroyed(
      TypeEventSystem::Global().Register<GamePushItemClickedEvent>({this, &GamePushView::OnItemClicked}), ViewObject);
}

void GamePushView::RefreshList() {
  if (!_controller) return;
  for (Node* item : Ui().content->Children()) {
    // The prefab is the source of the clones below, so it must survive if it sits among the
    // children.
    if (item != Ui().itemPrefab) item->DestroyImmediate();
  }
  for (const auto& entry : IGamePush::Current()->GetData()) {
    Template::Clone(Ui().itemPrefab, Ui().content)->GetComponent<GamePushItem>()->SetData(entry);
  }
  Ui().scrollRect->ScrollToTop();
}

}  // namespace yx
