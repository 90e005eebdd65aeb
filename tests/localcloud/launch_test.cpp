/*
 * Plays whole launches of the game through its buttons and checks what the player is shown when
 * the disk is full or the backend announces an update. The update tests write a world file, start
 * a server on its folder and point the game at that server, in this order, before they launch.
 * From there they only tap and look, so they cover the path from the file through the server to
 * the dialog.
 */
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "framework/core/json.h"
#include "localcloud/backend.h"
#include "localcloud/world.h"
#include "support/cloud_server.h"
#include "support/file_size_limit.h"
#include "support/founding_steps.h"
#include "support/game_test.h"

namespace yx {
namespace {

using testing::ElementsAre;

class BackendLaunchTest : public GameTest {};

TEST_F(BackendLaunchTest, ADiskThatIsFullFromTheFirstLaunchStillLetsTheGameStartAndPlay) {
  // Set before Launch and held to the end of the test, so that no write of the launch or of the
  // run gets past it.
  const FileSizeLimit full(0);
  Launch();
  // The first save of a new player fails as the account is made. He has no save to fall back on, so he is told once
  // his run begins that this play cannot be kept, and not before, over the screens that lead to it.
  for (const char* button : {"_btnPrivacyOk", "_btnLoginVisitor", "btnAgree"}) {
    Until(button);
    Tap(button);
  }
  UntilLoaded("UIStarView");
  EXPECT_FALSE(Shows("存档失败"));
  Tap("buttonEnter");
  ConfirmNames(*this);
  PickTalents(*this);
  Until("buttonConfirm");
  EXPECT_TRUE(Shows("存档失败：磁盘已满"));
  Tap("buttonConfirm");
  Wait(0.5);  // The pop-up fades out.
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
}

TEST_F(BackendLaunchTest, AForcedUpdateInTheWorldsFileHoldsALaunchAtTheUpdateDialog) {
  const std::filesystem::path folder = DataFolder() / "server";
  std::filesystem::create_directories(folder);
  // The forced list names the version that is running, so the case holds for whatever version the
  // build carries. The minimum of 1.0.0 is not what forces the update.
  const Json world =
      Json::Object({{"version", Json::Object({{"latest", "9.0.0"},
                                              {"minimum", "1.0.0"},
                                              {"forced", Json::Array({Engine::ApplicationVersion()})},
                                              {"download", "https://example.org/yunxiu"},
                                              {"message", "此版本已停用，请更新。"}})},
                    // The server reads times without a clock of local time.
                    {"giftCodes", Json::Array({Json::Object({{"code", "SPRING"},
                                                             {"name", "新春贺礼"},
                                                             {"rewards", "10001,5"},
                                                             {"until", "2027-02-01T00:00:00+08:00"}})})}});
  ASSERT_TRUE(WriteFileAtomically(folder / localcloud::World::kFileName, world.ToString()));
  const CloudServer server(folder);
  options.cloudUrl = server.Url();
  Launch();
  Until("_btnPrivacyOk");
  Tap("_btnPrivacyOk");
  Until("_btnConfirmOk");
  EXPECT_TRUE(Shows("此版本已停用，请更新。"));
  EXPECT_FALSE(TakesTaps("_btnConfirmCancel"));
  Tap("更新");
  EXPECT_THAT(platform.openedUrls, ElementsAre("https://example.org/yunxiu"));
  // Opening the download page must not close the dialog. Half a minute later it still takes taps,
  // and the login behind it does not.
  Wait(30);
  EXPECT_TRUE(TakesTaps("_btnConfirmOk"));
  EXPECT_FALSE(TakesTaps("_btnLoginVisitor"));
}

TEST_F(BackendLaunchTest, AnUpdateThatTheWorldsFileOffersCanBeSkippedAtBothChecks) {
  const std::filesystem::path folder = DataFolder() / "server";
  std::filesystem::create_directories(folder);
  // Without "forced" the dialog can be skipped, and without "message" it shows the game's own
  // text.
  const Json world = Json::Object(
      {{"version",
        Json::Object({{"latest", "9.0.0"}, {"minimum", "1.0.0"}, {"download", "https://example.org/yunxiu"}})}});
  ASSERT_TRUE(WriteFileAtomically(folder / localcloud::World::kFileName, world.ToString()));
  const CloudServer server(folder);
  options.cloudUrl = server.Url();
  Launch();
  Until("_btnPrivacyOk");
  Tap("_btnPrivacyOk");
  Until("_btnConfirmCancel");
  EXPECT_TRUE(Shows("发现新版本，赶快下载吧！"));
  Tap("跳过");
  for (const char* button : {"_btnLoginVisitor", "btnAgree"}) {
    Until(button);
    Tap(button);
  }
  // The second check comes after the login and has a view of its own. Skipping the first dialog
  // does not silence it.
  Until("UIVersionUpdateView");
  Tap("buttonClose");
  UntilLoaded("UIStarView");
}

}  // namespace
}  // namespace yx
