#pragma once

#include "cloud/protocol/web_game_records.h"
#include "framework/ui/ui.h"

namespace yx {

struct UIVersionUpdateViewParam : UIViewParam {
  web::stateUpdate state = web::stateUpdate::ForceUpdate;
  Action<> actionCancel;  ///< Skips an update that is not forced.
};

class UIVersionUpdateController : public UIController {
 public:
  WIDGETS(UIController, buttonClose, buttonDownLoad, textCancel, textForced, textRecommended)

  Ref<Button> buttonClose, buttonDownLoad;
  Ref<Text> textCancel, textForced, textRecommended;
};

/// Offers the download of a newer version. Declining a forced update quits the game.
class UIVersionUpdateView : public UIViewOf<UIVersionUpdateController, UIVersionUpdateViewParam> {
 public:
  std::string UrlDownload;

 protected:
  void OnShow() override;
};

}  // namespace yx
