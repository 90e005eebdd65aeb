/*
 * Draws an item from its table row, and falls back to the first frame with no icon or name when
 * the row is missing.
 */
#include "game/activities/items/item_cell.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {

void ItemCell::Bind(TemplateBinder& binder) {
  BIND_FIELDS(binder, imgIcon, imgQuality, spQualities, plainName);
  binder.OptionalField("txtName", txtName);
  binder.OptionalField("txtNum", txtNum);
  // ShowItem takes the last index as size() - 1, which would wrap around on an empty list.
  if (spQualities.empty()) binder.Fail("an item needs its rank frames: style=\"item\"");
}

void ItemCell::ShowItem(const TreasureDefine* row) {
  imgIcon->SetSprite(row && !row->icon.empty() ? "TreatureAtlas/" + row->icon : "");
  // A rank beyond the last frame uses the last one: with 5 frames, rank 7 draws frame 4.
  imgQuality->SetSprite(spQualities[row ? std::min(static_cast<size_t>(row->rank), spQualities.size() - 1) : 0]);
  if (!txtName) return;
  std::string name;
  if (row && plainName) name = row->Name;
  if (row && !plainName) StaticHelper::AddColorWithRank(row->rank, name, row->Name);
  txtName->SetText(std::move(name));
}

void ItemStoreNoBG::UpdateContent(Vec2 pair) {
  item = pair;
  const TreasureDefine* row = Tables().GetTreasureByID(pair.X);
  ShowItem(row);
  // The base treats txtNum as optional, but a template of this cell has to supply it.
  txtNum->SetText(row ? Format("×{0}", pair.Y) : "");
}

}  // namespace yx
