/*
 * Loads the table asset, keeps its bytes in the object and parses them into a new Config, in that
 * order, because InitData reads what Init has stored.
 */
#include "game/config/parse_excel_data.h"

#include "engine/assets/asset.h"
#include "framework/services/content/res_manager.h"
#include "game/config/table_reader.h"

namespace yx {
namespace {

constexpr char kTablesKey[] = "tabtoyData";

}  // namespace

Task<std::shared_ptr<Config>> ParseExcelData::Init() {
  config = std::make_shared<Config>();
  const auto asset = co_await ResManager::LoadAssetAsync<TextAsset>(kTablesKey);
  if (!asset) throw TableError("The configuration asset is missing");
  bytes = asset->Bytes();
  InitData();
  co_return config;
}

void ParseExcelData::InitData() {
  // The stream only views `bytes`, which must not change until parsing ends.
  TableStream stream{bytes};
  TableReader reader(stream, std::ssize(bytes));
  if (reader.ReadHeader()) Config::Deserialize(*config, reader);
}

}  // namespace yx
