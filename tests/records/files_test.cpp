/*
 * Checks what the file writers, the folder copy and the settings loader do on success and on
 * failure, using real files below the test's data folder.
 */
#include "engine/core/log.h"
#include "framework/services/files/file_util.h"
#include "framework/services/files/game_util.h"
#include "framework/services/settings/settings.h"
#include "support/engine_test.h"

namespace yx {
namespace {

namespace fs = std::filesystem;
using FilesTest = EngineTest;

TEST_F(FilesTest, WritersReportWhetherTheyWrote) {
  const std::string path = DataFolder() / "file";
  EXPECT_TRUE(FileUtil::WriteFileWithMD5(path, "a longer text"));
  // Six bytes replace thirteen, so a writer that did not cut the old file would leave a tail
  // behind.
  EXPECT_TRUE(Await(FileUtil::WriteFileWithMD5Async(path, AsBytes("灵石"))));
  EXPECT_EQ(ReadWholeFile(path), "灵石");

  const std::string nowhere = DataFolder() / "missing/file";
  EXPECT_FALSE(FileUtil::WriteFileWithMD5(nowhere, "a"));
  EXPECT_FALSE(Await(FileUtil::WriteFileAsync(nowhere, "a")));
  // This Linux device can be opened but fails its writes as a full disk does, so success may not
  // be judged by the opening alone.
  EXPECT_FALSE(FileUtil::WriteFile("/dev/full", "a"));
}

TEST_F(FilesTest, CopyDirectoryFollowsItsSwitches) {
  const fs::path from = DataFolder() / "from", to = DataFolder() / "to";
  EXPECT_THROW(GameUtil::CopyDirectory(from, to, true, true, true), std::runtime_error);
  fs::create_directories(from / "sub");
  for (const char* name : {"a.txt", "a.txt.meta", "sub/b.txt"}) FileUtil::WriteFile(from / name, name);

  // The switches are, in order, subfolders, overwriting and leaving out .meta files. Here only
  // a.txt arrives; the next call throws because a.txt is already there and may not be overwritten.
  GameUtil::CopyDirectory(from, to, false, false, true);
  EXPECT_EQ(std::distance(fs::directory_iterator(to), {}), 1);
  EXPECT_THROW(GameUtil::CopyDirectory(from, to, true, false, true), fs::filesystem_error);
  GameUtil::CopyDirectory(from, to, true, true, false);
  EXPECT_EQ(ReadWholeFile(to / "sub/b.txt"), "sub/b.txt");
  EXPECT_TRUE(fs::exists(to / "a.txt.meta"));
}

struct PortSetting {
  int port = 80;

  RECORD_FIELDS(port)
};

TEST_F(FilesTest, ASettingIsReadOncePerLaunch) {
  platform.contentFolder = DataFolder();
  fs::create_directories(DataFolder() / "settings");
  FileUtil::WriteFile(DataFolder() / "settings/Port.json", R"({"port":1})");
  EXPECT_EQ(LoadSetting<PortSetting>("Port").port, 1);
  FileUtil::WriteFile(DataFolder() / "settings/Port.json", R"({"port":2})");
  // The second text is on disk, but the value read first is kept until the engine is relaunched.
  EXPECT_EQ(LoadSetting<PortSetting>("Port").port, 1);
  Relaunch();
  EXPECT_EQ(LoadSetting<PortSetting>("Port").port, 2);
  // An absent file gives the defaults of the record and leaves one fault in the log.
  EXPECT_EQ(LoadSetting<PortSetting>("Missing").port, 80);
  EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace yx
