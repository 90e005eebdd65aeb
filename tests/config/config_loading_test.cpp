/*
 * Loads the shipped table asset through the game's own loader and compares it with the table
 * sources, then damages the asset and expects the load to fail.
 */
#include <fstream>

#include "engine/assets/assets.h"
#include "game/config/parse_excel_data.h"
#include "support/engine_test.h"
#include "tables/table_source.h"
#include "tables/table_writer.h"

namespace yx {
namespace {

using ConfigLoading = EngineTest;

TEST_F(ConfigLoading, TheGameReadsExactlyWhatTheSourcesSay) {
  ParseExcelData loader;
  const std::shared_ptr<Config> config = Await(loader.Init());
  EXPECT_NE(config->GetPeriodByID(2404), nullptr);
  // Both sides are written out by the same writer, so a difference in any field it writes shows
  // up.
  EXPECT_TRUE(WriteTables(*config) == WriteTables(TableSource(InstallFolder() / "table_sources").Tables()));
}

TEST_F(ConfigLoading, ADamagedAssetFailsTheLoad) {
  std::string bytes = Assets::Load<TextAsset>("tabtoyData")->Bytes();
  bytes.pop_back();
  std::filesystem::create_directories(DataFolder() / "update/tables");
  std::ofstream(DataFolder() / "update/tables/tabtoyData.bytes", std::ios::binary) << bytes;
  // The overlay puts the shortened copy in front of the installed asset, which stays untouched.
  Assets::AddOverlay(DataFolder() / "update");

  ParseExcelData loader;
  EXPECT_THROW(Await(loader.Init()), TableError);
}

}  // namespace
}  // namespace yx
