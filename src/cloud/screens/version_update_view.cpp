/*
 * Chooses the download address once, when the view opens, and sets the labels and the close button
 * by whether the update is forced.
 */
#include "cloud/screens/version_update_view.h"

#include <algorithm>

#include "cloud/platform/plugin_bridge_service.h"
#include "framework/services/files/game_util.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

/// This channel's own address, or else everybody's.
std::string ChooseDownloadUrl() {
  const auto& server = StaticHelper::versionInfoServer;
  if (!server) return "";
  // The channel's enum name must equal the listed channelName exactly, or the default address is
  // used.
  const auto own = std::ranges::find(server->listUrlTargetChannel, EnumName(PluginBridgeService::GetChannel()),
                                     &web::ChannelCommom::channelName);
  // An entry with an empty address counts as no entry.
  const bool hasOwn = own != server->listUrlTargetChannel.end() && !own->urlSpecial.empty();
  return hasOwn ? own->urlSpecial : server->urlDefaultDownload;
}

}  // namespace

void UIVersionUpdateView::OnShow() {
  const bool isForced = Args().state == web::stateUpdate::ForceUpdate;
  UrlDownload = ChooseDownloadUrl();
  UIVersionUpdateController& ui = Ui();
  ui.textForced->SetActive(isForced);
  ui.textRecommended->SetActive(!isForced);
  ui.textCancel->SetText(isForced ? "取消" : "跳过");
  // A skip does only what the caller's actionCancel does; nothing here closes the view.
  ui.buttonClose->onClick.SetListener(isForced ? Action<>(PluginBridgeService::ExitGame) : Args().actionCancel);
  ui.buttonDownLoad->onClick.SetListener([this] {
    // The address is empty when no version info was there at opening, and the tap then does
    // nothing.
    if (!UrlDownload.empty()) GameUtil::OpenURL(UrlDownload);
  });
}

}  // namespace yx
