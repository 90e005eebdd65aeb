#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/engine.h"
#include "engine/platform/desktop_platform.h"
#include "startup/scenes.h"
#include "startup/start_game.h"

int main() {
  try {
    yx::DecodeLoaderPicturesAhead();
    yx::DesktopPlatform platform("云岫录");
    yx::Engine engine(platform);
    yx::StartGame();
    engine.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "yunxiu: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
