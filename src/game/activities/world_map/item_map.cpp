/*
 * Draws the places of the world map and marks each with its owner. The two UIHelper functions
 * share DrawPlace and differ only in the owner shown until the place is taken. A node stores its
 * row and its view in ShowUI and then calls the virtual Draw, which is how the beast's node gets
 * its own look; taps go on to the map view.
 */
#include "game/activities/world_map/item_map.h"

#include "game/activities/world_map/map_view.h"
#include "game/activities/world_map/rivals.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {
namespace {

struct OwnerLook {
  uint32_t shadow;
  const char* plate;
  const char* flag;
};

/// In the order of `MapMark::Owner`.
constexpr OwnerLook kOwnerLooks[] = {{0x00FF2D, "world_map/plate_own", "world_map/flag_own"},
                                     {0x00FF2D, "world_map/plate_conquered", "world_map/flag_conquered"},
                                     {0xFF000C, "world_map/plate_rival", ""},
                                     {0xF89D4C, "world_map/plate_beast", ""}};

// Until IsAttackXianMen holds for the place, the caller's choice stands. After that it is the
// player's own if its map's row names it as SelfXianMenID, and conquered otherwise, also when the
// map's row is not found.
MapMark::Owner OwnerOf(const XianMenDefine& row, MapMark::Owner untilTaken) {
  if (!Sect().IsAttackXianMen(row.ID)) return untilTaken;
  const XianMenMapDefine* map = Tables().GetXianMenMapByID(row.CfgID);
  return map && map->SelfXianMenID == row.ID ? MapMark::Owner::Self : MapMark::Owner::Conquered;
}

void DrawPlace(Text* textName, Image* icon, const XianMenDefine& row, MapMark::Owner untilTaken) {
  textName->SetText(WithName(row.Name, Sect().NameGuild));
  icon->SetSprite("MapItemAtlas/Jianzhu_Ditu_1_" + row.icon);
  icon->SetNativeSize();
  // The mark is optional. It is looked for above the icon, and where there is none only the name
  // and the picture are drawn.
  if (auto* mark = icon->GetNode()->GetComponentInParent<MapMark>()) mark->Show(OwnerOf(row, untilTaken));
}

}  // namespace

void UIHelper::ShowMapItem(Text* textName, Image* icon, const XianMenDefine& xianMenDefine) {
  DrawPlace(textName, icon, xianMenDefine, MapMark::Owner::Rival);
}

void UIHelper::ShowMapMonsterItem(Text* textName, Image* icon, const XianMenDefine& xianMenDefine) {
  DrawPlace(textName, icon, xianMenDefine, MapMark::Owner::Beast);
}

void MapMark::Show(Owner owner) {
  // The enum value is the index: Beast is 3 and takes the fourth row. A new owner needs a row at
  // the matching place, or this reads past the table.
  const OwnerLook& look = kOwnerLooks[static_cast<int>(owner)];
  shadow->color = Color::Rgb(look.shadow);
  plate->SetSprite(look.plate);
  flag->SetSprite(look.flag);
}

void ItemMap::ShowUI(const XianMenDefine& row, UIMapView* view) {
  // Must be set before Draw, which dereferences it. Only the address is kept, so the row has to
  // outlive the node.
  xianMenDefine = &row;
  uiMapView = view;
  GetNode()->SetAnchoredPosition({static_cast<float>(row.pos.X), static_cast<float>(row.pos.Y)});
  buttonCollider->onClick.SetListener({this, &ItemMap::OnItemClick});
  Draw();
}

void ItemMap::Draw() { UIHelper::ShowMapItem(textName, icon, *xianMenDefine); }

void ItemMap::OnItemClick() {
  // A node shown with a null view ignores taps.
  if (uiMapView) uiMapView->Select(*this);
}

void ItemMonsterMap::Draw() { UIHelper::ShowMapMonsterItem(textName, icon, *xianMenDefine); }

}  // namespace yx
