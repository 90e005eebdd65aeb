#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/tasks/task.h"
#include "framework/ui/ui_manager_extension.h"

namespace yx {

class Figure;
class Image;

// What the tower's screens share.

inline constexpr const char* kPoorNetwork = "当前网络差，请稍后再试";

/// Whether the device is online; the player is told when it is not.
bool RequireNetwork();

/// A text that came from a player, on one line and unable to carry tags.
std::string PlainText(std::string_view text);

/// Shows the picture of a key that came from the cloud, or a blank emblem when the game has no such picture.
void ShowIcon(Image& image, const std::string& key);

/// Shows a figure for one run of an animation, hides it again and then calls `then`.
void PlayOnce(Figure& figure, std::string_view animation, Action<> then = {});

/// Of the figure of flying coins.
inline std::string CoinAnimation(bool isLarge) { return isLarge ? "fx_tongtianbi" : "fx_tongtianbi2"; }

/// Awaits a cloud call behind the busy mark, so that the screens below take no taps meanwhile.
template <class T>
Task<T> WhileBusy(Task<T> call) {
  co_await UIManagerExtension::ShowWait(0);
  co_await WaitUntil([&call] { return call.IsDone(); });
  UIManagerExtension::CloseWait();
  co_return call.Result();
}

}  // namespace yx
