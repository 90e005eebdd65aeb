#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/recycling_list.h"
#include "engine/widgets/widgets.h"
#include "game/config/value_records.h"

namespace yx {

struct TreasureDefine;

/// Base of all that shows one item: its icon in the frame of its rank, and a name and a count where the template has
/// them. Give its element `style="item"`; the pieces are in content/views/theme/items.xml.
class ItemCell : public Component {
 public:
  Ref<Image> imgIcon, imgQuality;
  Ref<Text> txtName, txtNum;
  std::vector<std::shared_ptr<Sprite>> spQualities;  ///< One frame for each rank.
  bool plainName = false;                            ///< Leaves out the rank's colour.

  void Bind(TemplateBinder& binder) override;

  /// Draws all but the count. Without a row the frame is empty.
  void ShowItem(const TreasureDefine* row);
};

/// A reward or a piece of loot, which takes no taps: `<lootcell>` in a template.
class ItemStoreNoBG : public ItemCell {
 public:
  Vec2 item;  ///< (item id, count).

  void UpdateContent(Vec2 pair);
};

/// Shows (item id, count) pairs in a list of `<lootcell>`.
class LootGridAdapter : public ListAdapter<Vec2, ItemStoreNoBG> {
 public:
  void OnDataRetrieved(std::vector<Vec2> newItems) { SetItems(std::move(newItems)); }

 protected:
  void BindCell(ItemStoreNoBG& cell, const Vec2& pair, int /*index*/) override { cell.UpdateContent(pair); }
};

}  // namespace yx
