#pragma once

#include <string_view>

namespace yx {

class Node;

/// What the player reads when a defect, and not the network, has stopped start-up.
inline constexpr const char* kStartFailedText = "游戏启动失败，请重新安装后再试。存档不受影响。";

/// The painting behind the loader and the game's name on it, the largest pictures of its first frame.
inline constexpr std::string_view kLoaderPictures[] = {"scenery/title_painting", "startup/logo"};

/// Begins decoding the loader's largest pictures on other threads. Called before the window opens, which takes about
/// as long.
void DecodeLoaderPicturesAhead();

/// Makes the game scene known to the content service, and starts the loader scene.
void StartLoaderScene();

/// Sets the frame rate and keeps the screen awake.
void PrepareDevice();
/// Tells the first safe-area adapter below `root` what the platform reports. `caller` names the error if there is none.
void FitToSafeArea(const Node* root, std::string_view caller);

}  // namespace yx
