#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <numbers>
#include <optional>

#include "engine/render/window_renderer.h"
#include "framework/ui/ui_manager.h"
#include "game/model/tables.h"
#include "game/sim/run/finish_view.h"
#include "support/main_screen_test.h"
#include "tower/babel_tower_manager.h"

// After the game's headers, whose names the X library's macros would take.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

// The graphics driver and the X libraries keep some of what they allocate to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus\nleak:libGL\nleak:libGLX\nleak:libX11\nleak:libxcb\nleak:libgallium\nleak:swrast\nleak:libLLVM\n"
         "leak:libSDL2\nleak:libdrm\nleak:libglapi\n";
}

namespace yx {
namespace {

#if defined(__has_feature) && __has_feature(address_sanitizer)
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {};
#endif

constexpr int kWidth = 270, kHeight = 540;
/// Room for either window at its largest.
constexpr int kWindowsApart = 320;
/// Where a window on the display shows more than the game's screen: one that a player might open, large enough that
/// the faces are filled as bands.
constexpr int kLargeWidth = 558, kLargeHeight = 1116;

/// A display of its own, drawn by Mesa's software rasteriser, for as long as the test runs.
class OwnDisplay {
 public:
  OwnDisplay() {
    int ends[2];
    if (pipe(ends) != 0) return;
    const std::string fd = std::to_string(ends[1]);
    std::vector<std::string> words{"Xvfb", "-displayfd", fd, "-screen", "0", "1200x1200x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const bool spawned = posix_spawnp(&server_, "Xvfb", nullptr, nullptr, argv.data(), environ) == 0;
    close(ends[1]);
    std::string number;
    pollfd ready{ends[0], POLLIN, 0};
    for (char c = 0; spawned && poll(&ready, 1, 20'000) == 1 && read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
    close(ends[0]);
    if (!spawned) server_ = 0;
    if (number.empty()) return;
    display_ = ":" + number;
  }
  ~OwnDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  /// Empty when no display could be started.
  const std::string& Name() const { return display_; }

 private:
  pid_t server_ = 0;
  std::string display_;
};

/// Each of the window's paths, through SDL's OpenGL renderer or, for the path without a graphics card, its software
/// one: each picture that it shows, held against the same frame drawn whole, every shape, in a second window.
class WindowDrawingTest : public MainScreenTest, public testing::WithParamInterface<WindowPath> {
 protected:
  std::optional<DriverAllocations> driver_;

  /// The path of the second window, which draws every shape when `referenceSparing_` is off. The game's own
  /// rasteriser and the card's differ in their last bits, so by default each is held against itself.
  WindowPath reference_ = GetParam() == WindowPath::Software ? WindowPath::Software : WindowPath::Whole;
  bool referenceSparing_ = false;
  /// How far a channel of the first window's pixel may be from the second's, and that pixel still alike.
  int tolerance_ = 0;

  void SetUp() override {
    static OwnDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "Xvfb could not be started";
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The driver that the windows load is let go of when the test ends, and what it kept to the end can then be
    // named by no library: what is allocated while the windows are open is not held to account. Every other test
    // plays the same game code with the leak check on.
    driver_.emplace();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no window can be opened: " << SDL_GetError();
    platform.screenSize = {static_cast<float>(windowWidth_), static_cast<float>(windowHeight_)};
    area_ = {0, 0, static_cast<float>(windowWidth_), static_cast<float>(windowHeight_)};
    // Side by side, so that neither hides the other's picture.
    const int apart = std::max(kWindowsApart, windowWidth_ + 10);
    for (int i = 0; i < std::ssize(windows_); ++i) {
      windows_[i] = SDL_CreateWindow("test", i * apart, 0, windowWidth_, windowHeight_, 0);
      ASSERT_NE(windows_[i], nullptr) << SDL_GetError();
    }
    const auto driverFor = [](WindowPath path) { return path == WindowPath::Software ? "software" : "opengl"; };
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driverFor(GetParam()));
    shown_.emplace(windows_[0], GetParam());
    ASSERT_EQ(shown_->Path(), GetParam()) << "as the driver offers, and the log names";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driverFor(reference_));
    whole_.emplace(windows_[1], reference_);
    ASSERT_EQ(whole_->Path(), reference_);
    whole_->SetSparing(referenceSparing_);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(windows_[1]), &info), 0) << SDL_GetError();
    ASSERT_STREQ(info.name, driverFor(reference_));
    shown_->beforeShowing = [this] {
      shownPicture_ = shown_->ReadBack();
      ++presented_;
    };
    whole_->beforeShowing = [this] { wholePicture_ = whole_->ReadBack(); };
  }

  void TearDown() override {
    Quit();
    shown_.reset();
    whole_.reset();
    for (SDL_Window* window : windows_) {
      if (window) SDL_DestroyWindow(window);
    }
    SDL_Quit();
    driver_.reset();
  }

  /// What the display shows of the first window, by the connection that draws it, so that all it was sent is there.
  Bitmap OnDisplay() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const int width = windowWidth_, height = windowHeight_;
    Bitmap picture = Bitmap::Filled(width, height, {});
    if (!SDL_GetWindowWMInfo(windows_[0], &info) || info.subsystem != SDL_SYSWM_X11) return picture;
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return picture;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        picture.At(x, y) = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                            static_cast<uint8_t>(pixel), 255};
      }
    }
    XDestroyImage(image);
    return picture;
  }

  /// Shows the frame that has just been run in both windows, as the game would, and compares the picture that the
  /// first window was about to show, and what the display shows of it then, with the second's.
  void Compare() {
    DrawList list;
    engine->BuildDrawList(list);
    whole_->Present(list, area_);
    const bool lost = frames_ == 0 || std::exchange(exposed_, false);
    if (list != last_ || lost) shown_->Present(list, area_, lost);
    last_ = std::move(list);
    ++frames_;
    ASSERT_EQ(shownPicture_.pixels.size(), wholePicture_.pixels.size());
    const Bitmap displayed = OnDisplay();
    int differing = 0, differingOnDisplay = 0;
    const auto off = [this](Color32 a, Color32 b) {
      return std::abs(a.r - b.r) > tolerance_ || std::abs(a.g - b.g) > tolerance_ || std::abs(a.b - b.b) > tolerance_;
    };
    for (size_t i = 0; i < shownPicture_.pixels.size(); ++i) {
      const Color32 whole = wholePicture_.pixels[i], seen = displayed.pixels[i];
      differing += off(shownPicture_.pixels[i], whole) || std::abs(shownPicture_.pixels[i].a - whole.a) > tolerance_;
      differingOnDisplay += off(seen, whole);
    }
    lastDiffering_ = std::max(differing, differingOnDisplay);
    if (differing > 0 && differingFrames_++ < 3) ADD_FAILURE() << differing << " pixels differ in frame " << frames_;
    if (differingOnDisplay > 0 && differingOnDisplay_++ < 3) {
      ADD_FAILURE() << differingOnDisplay << " pixels on the display differ in frame " << frames_;
    }
    mostDiffering_ = std::max({mostDiffering_, differing, differingOnDisplay});
  }
  /// Both windows, as a player or the desktop resizes the game's, and the game with them: in a window too wide for it,
  /// the game's screen stands in the middle, and the backdrop around it.
  void Resize(int width, int height) {
    for (SDL_Window* window : windows_) SDL_SetWindowSize(window, width, height);
    for (int tries = 0; tries < 500; ++tries) {
      SDL_PumpEvents();
      int seenWidth = 0, seenHeight = 0;
      SDL_GetWindowSize(windows_[0], &seenWidth, &seenHeight);
      if (seenWidth == width && seenHeight == height) break;
      SDL_Delay(2);
    }
    windowWidth_ = width;
    windowHeight_ = height;
    const float screenWidth = std::min(static_cast<float>(width), std::floor(static_cast<float>(height) / 2));
    area_ = {std::floor((static_cast<float>(width) - screenWidth) / 2), 0, screenWidth, static_cast<float>(height)};
    platform.screenSize = area_.Size();
  }
  /// The desktop lost the window's picture, as when another window lay over it, and what the back buffer held with
  /// it: the game is told, and the next frame is compared.
  void ExposeAndCompare() {
    SDL_Renderer* renderer = SDL_GetRenderer(windows_[0]);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);
    SDL_RenderClear(renderer);
    // What the display showed of the window is gone too, as under a window that lay over it: a path that drew only
    // what changed would leave it so.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(windows_[0], &info) && info.subsystem == SDL_SYSWM_X11);
    Display* display = info.info.x11.display;
    GC context = XCreateGC(display, info.info.x11.window, 0, nullptr);
    XSetForeground(display, context, 0x00ff00);
    XFillRectangle(display, info.info.x11.window, context, 0, 0, windowWidth_, windowHeight_);
    XFreeGC(display, context);
    XSync(display, False);
    exposed_ = true;
    Compare();
  }
  void Compare(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      Compare();
    }
  }
  void TapAndCompare(std::string_view button, int frames) {
    Tap(button);
    Compare(frames);
  }
  /// Round and round, a step a frame.
  void DragAndCompare(std::string_view target, int frames) {
    const Vector2 seen = Where(target), from{seen.x, platform.screenSize.y - seen.y};
    const auto at = [&from](int frame) {
      const float turn = static_cast<float>(frame) * 2 * std::numbers::pi_v<float> / 60;
      return from + Vector2{std::sin(turn), 1 - std::cos(turn)} * 60.f;
    };
    platform.Queue({.kind = InputEvent::Kind::PointerDown, .position = from});
    Compare(1);
    for (int frame = 1; frame <= frames; ++frame) {
      platform.Queue({.kind = InputEvent::Kind::PointerMove, .position = at(frame)});
      Compare(1);
    }
    platform.Queue({.kind = InputEvent::Kind::PointerUp, .position = at(frames)});
    Compare(30);
  }

  std::array<SDL_Window*, 2> windows_{};
  std::optional<WindowRenderer> shown_, whole_;
  Bitmap shownPicture_, wholePicture_;
  DrawList last_;
  int windowWidth_ = kWidth, windowHeight_ = kHeight;
  Rect area_;  ///< Where the game's screen lies in the windows.
  bool exposed_ = false;
  int frames_ = 0, presented_ = 0, differingFrames_ = 0, differingOnDisplay_ = 0, mostDiffering_ = 0;
  /// Of the last frame compared, on the display or before it was shown, whichever is more.
  int lastDiffering_ = 0;
};

TEST_P(WindowDrawingTest, TheWindowShowsWhatAWholeRedrawWouldFromTheLoaderToAPopUp) {
  // The loader's painting and bar, and the loading screen's.
  Quit();
  WriteSave(DataFolder());
  Relaunch();
  Compare();
  ASSERT_TRUE(RunUntil([this] {
    Compare();
    const auto views = Views();
    return std::ranges::count(views, "UIMainView") > 0 && std::ranges::count(views, "UILoadingView") == 0;
  }));
  Compare(60);
  TapAndCompare("buttonMap", 90);
  // The main screen's figures play on under the map, where nobody sees them; only the path that draws the window
  // whole draws them.
  const int presentedBefore = presented_;
  Compare(120);
  if (GetParam() != WindowPath::Whole) EXPECT_LT(presented_ - presentedBefore, 12);
  DragAndCompare("scrollMap", 120);
  ExposeAndCompare();
  TapAndCompare("buttonClose", 40);
  Resize(300, 240);
  Compare(20);
  ExposeAndCompare();
  Resize(260, 500);
  Compare(20);
  TapAndCompare("buttonMaster", 40);
  TapAndCompare("btnClose", 40);
  EXPECT_EQ(differingFrames_, 0) << "of " << frames_ << ", by up to " << mostDiffering_ << " pixels";
  EXPECT_EQ(differingOnDisplay_, 0) << "of " << frames_ << " on the display";
  // The window was spared what did not change, and but on the path that draws it whole, what did not change within it.
  EXPECT_LT(presented_, frames_);
  if (GetParam() != WindowPath::Whole) EXPECT_LT(shown_->Drawn().pixels, whole_->Drawn().pixels / 2);
}

/// Each of the window's paths through the graphics card, held against the path without one in a window as large as
/// a player's: the card's rasteriser and the game's differ only in their last bits, so a picture that one leaves out
/// shows.
class WindowAgainstSoftwareTest : public WindowDrawingTest {
 protected:
  WindowAgainstSoftwareTest() {
    reference_ = WindowPath::Software;
    referenceSparing_ = true;
    tolerance_ = kTolerance;
    windowWidth_ = kLargeWidth;
    windowHeight_ = kLargeHeight;
  }

  /// Of a channel, beyond which a pixel differs: smoothing on the card rounds otherwise than the game's own.
  static constexpr int kTolerance = 24;

  /// Shows a screen for a while, comparing each frame, and gives how many pixels differed in the last of them.
  int Settle(std::string_view screen) {
    Compare(kFramesOnEachScreen);
    std::cout << screen << ": " << lastDiffering_ << " pixels differ\n";
    return lastDiffering_;
  }
  static constexpr int kFramesOnEachScreen = 40;
};

TEST_P(WindowAgainstSoftwareTest, EachScreenShowsWhatTheWindowWithoutACardShows) {
  OpenRun(RunSetup::MidGame());
  Compare();
  struct Screen {
    const char* name;
    std::function<void()> open;
  };
  const auto tap = [this](std::string_view button, std::string_view view) {
    return [this, button, view] {
      Tap(button);
      Until(view);
    };
  };
  const auto open = [this](std::string_view view) { return [this, view] { Open(view); }; };
  for (const Screen& screen : {
           Screen{"the main screen", [] {}},
           Screen{"the disciples", tap("buttonFollower", "UIDiscipleView")},
           Screen{"the map", tap("buttonMap", "UIMapView")},
           Screen{"the tower",
                  [&] {
                    // A tower of the player's own, as a won run leaves it.
                    BabelTowerManager& tower = BabelTowerManager::Instance();
                    tower.MakeMenPaiSoarData();
                    tower.curBabelTowerData.menPaiSoarDatas = {tower.GetMenPaiSoarData()};
                    SafeTowerData made;
                    made.name = "摘星塔";
                    made.icon = Tables().TowerIcon.front().ResName;
                    tower.curBabelTowerData.safeTowerData = made;
                    tap("buttonBabel", "UIBabelTowerView")();
                  }},
           Screen{"the founding", open("UICreateMenPaiView")},
           Screen{"a run's end", [this] { Await(UIManager::OpenView<UIFinishView>({})); }},
       }) {
    screen.open();
    EXPECT_EQ(Settle(screen.name), 0) << screen.name;
    UIManager::CloseAllView({"UIMainView"}, true);
  }
  EXPECT_EQ(differingFrames_, 0) << "of " << frames_ << ", by up to " << mostDiffering_ << " pixels";
  EXPECT_EQ(differingOnDisplay_, 0) << "of " << frames_ << " on the display";
}

INSTANTIATE_TEST_SUITE_P(, WindowAgainstSoftwareTest,
                         testing::Values(WindowPath::InPart, WindowPath::KeptFrame, WindowPath::Whole),
                         [](const testing::TestParamInfo<WindowPath>& info) {
                           std::string name(NameOf(info.param));
                           std::erase(name, '-');
                           return name;
                         });

INSTANTIATE_TEST_SUITE_P(, WindowDrawingTest,
                         testing::Values(WindowPath::InPart, WindowPath::KeptFrame, WindowPath::Whole,
                                         WindowPath::Software),
                         [](const testing::TestParamInfo<WindowPath>& info) {
                           std::string name(NameOf(info.param));
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace yx
