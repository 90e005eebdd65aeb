#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "framework/ui/view/arg_list.h"
#include "game/config/config_enums.h"
#include "game/model/sect/sect_types.h"

namespace yx {

class Image;
class ItemDisciple;
class Node;
class Text;
class UIBabelTowerTopInfoView;
class UIMenPaiTopInfoComponent;
struct XianMenDefine;

/// Small pieces of interface that many screens share. Each section is defined by the feature that it belongs to.
class UIHelper {
 public:
  // ---- Toasts and explanations (ui_helper.cpp) ----
  static void ShowToast(const std::string& content);
  static void ToastLanguageTextWithCountent(const std::string& content) { ShowToast(content); }
  /// One floating number: `list` is [name, signed value].
  static void ShowFlutter(const ArgList& list, int order);
  /// Raises or lowers the input blocker.
  static void ShowBlock(bool show, bool canAutoHide);
  static void ShowTaskTipInfo(TypeTask typeTask);

  // ---- Top bars and the master's figure (ui_helper_top_bars.cpp) ----
  /// A new bar, stretched over `parent`. A view that is reused keeps the one it has.
  static Task<Ref<UIMenPaiTopInfoComponent>> CreateUIMenPaiInfo(Node* parent);
  static Task<Ref<UIBabelTowerTopInfoView>> CreateUITowerInfo();
  // These do nothing while the main screen is closed.
  static void RefreshMainUIInfo();
  static void RefreshMapTopUIInfo() { RefreshMainUIInfo(); }
  static void RefreshMasterSpine();

  // ---- Quick-use lists (defined in game/activities) ----
  /// Lists the stored pills of that kind at a point of the world. The cell is redrawn after a pill.
  static void ShowUsePillList(TypePill typePill, FriarPtr friar, float pos_x, float pos_y, ItemDisciple* itemDisciple);
  static void ShowUseInjectEquilList(RankGoods rankGoods, float pos_x, float pos_y);
  static void ShowUseZhenFaList(float pos_x, float pos_y);

  // ---- World map (defined in game/activities) ----
  /// Draws a sect's name and picture, and marks it as the player's seat, as conquered or as a rival.
  static void ShowMapItem(Text* textName, Image* icon, const XianMenDefine& xianMenDefine);
  static void ShowMapMonsterItem(Text* textName, Image* icon, const XianMenDefine& xianMenDefine);
};

}  // namespace yx
