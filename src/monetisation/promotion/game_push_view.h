#pragma once

#include "framework/ui/ui.h"
#include "monetisation/promotion/auto_scroll_rect.h"
#include "monetisation/promotion/game_push.h"

namespace yx {

/// On the global bus when a promoted entry is tapped.
struct GamePushItemClickedEvent {};

/// One promoted entry: its picture, which leads to it.
class GamePushItem : public Component {
 public:
  WIDGETS(Component, _icon, _button)

  void SetData(std::shared_ptr<GamePushData> data);

 private:
  void Start() override;
  Task<> DownloadTexture(std::shared_ptr<GamePushData> data);
  void OnClickIcon();

  Ref<Image> _icon;
  Ref<Button> _button;
  std::optional<NavigationData> _navigationData;
};

class GamePushViewController : public UIController {
 public:
  Ref<Node> content, itemPrefab;
  Ref<Button> btnClose;
  Ref<AutoScrollRect> scrollRect;
  WIDGETS(UIController, content, itemPrefab, btnClose, scrollRect)
};

/// The panel of promoted games.
class GamePushView : public UIViewOf<GamePushViewController> {
 protected:
  Task<> OnPreload() override { return IGamePush::Current()->PullData(); }
  void OnCreate() override;
  void OnShow() override { RefreshList(); }
  void OnDestroy() override { IGamePush::Current()->ClearRes(); }

 private:
  void RefreshList();
  void OnItemClicked(const GamePushItemClickedEvent& evt) { Ui().scrollRect->SetAutoMove(true); }

  Ref<GamePushViewController> _controller;
};

}  // namespace yx
