#pragma once

#include "engine/tasks/task.h"
#include "engine/widgets/recycling_list.h"
#include "framework/ui/components/button_effect.h"
#include "game/config/config_enums.h"
#include "game/sim/disciples/friar_cell.h"

namespace yx {

/// What the disciple list was opened for.
enum class ShowDiscipleType { None = 0, Show = 1, Give = 2, AttackSelect = 3, SpySelect = 4, LayOff = 5 };

inline bool IsPicking(ShowDiscipleType type) { return type > ShowDiscipleType::Give; }

/// A row of the disciple list. What it offers, and what a tap does, follow the list's mode.
class ItemDisciple : public FriarCell {
 public:
  ShowDiscipleType kShowDiscipleType = ShowDiscipleType::None;
  Ref<Node> objMask, objGive, objSelectPar;
  Ref<Button> btnClick, btnHurt, buttonXWUsePill, buttonAgeUsePill, buttonHeader;
  Ref<ButtonEffect> kButtonEffect;

  void Bind(TemplateBinder& binder) override;

  void UpdateContent(FriarPtr friar);
  void RefreshWhenUsePill();
  void SetType(ShowDiscipleType type);
  /// Opens the list of pills for this row's disciple beside a button.
  void OfferPills(const Button& button, TypePill typePill);

 private:
  void SetMask();
  void OnClick();
  void OnHurtClick();
  Task<> ShowDetail();
};

/// Shows disciples in a recycling list of `ItemDisciple` rows.
class DiscipleListAdapter : public ListAdapter<FriarPtr, ItemDisciple> {
 public:
  void OnDataRetrieved(FriarList friars) { SetItems(std::move(friars)); }

 protected:
  void BindCell(ItemDisciple& cell, const FriarPtr& friar, int /*index*/) override { cell.UpdateContent(friar); }
};

}  // namespace yx
