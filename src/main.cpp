/*
 * Builds the platform and the engine, starts the game and runs it, turning a standard exception
 * into a line on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/engine.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/notice_window.h"
#include "startup/scenes.h"
#include "startup/start_game.h"

int main() {
  try {
    yx::DecodeLoaderPicturesAhead();
    yx::DesktopPlatform platform("云岫录");
    // Declared after the platform it is given, so it is destroyed first, also when an exception
    // unwinds.
    yx::Engine engine(platform);
    yx::StartGame();
    engine.Run();
    return EXIT_SUCCESS;
  } catch (const yx::host::FolderHeld& error) {
    // Started from a menu, the player would see nothing of a line on the terminal.
    std::fprintf(stderr, "yunxiu: %s\n", error.what());
    yx::ShowNoticeWindow("云岫录", {"云岫录已经打开了。", "同一份存档只能由一个游戏使用，",
                                    "请回到已经打开的那个窗口继续游戏。", "（点击此窗口或按任意键关闭）"});
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "yunxiu: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
