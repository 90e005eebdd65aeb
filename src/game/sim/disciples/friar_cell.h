#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/model/sect/friar.h"

namespace yx {

/// A disciple's head in a frame that tells the master from the others: `<portrait>` in a template.
class FriarPortrait : public Component {
 public:
  Ref<Image> imgIcon, imgFram;
  std::vector<std::shared_ptr<Sprite>> framSprites;  ///< The master's, then everybody else's.
  WIDGETS(Component, imgIcon, imgFram, framSprites)

  void Show(const Friar& friar);
};

/// Base of the rows that show one disciple: `<disciplerow>` in a template. It fills those of its widgets that the
/// template has.
class FriarCell : public Component {
 public:
  FriarPtr fFriar;
  Ref<FriarPortrait> portrait;
  Ref<Text> txtName, txtPeriod, txtTask, txtRoot, txtBirth, txtAge, txtXiuwei, txtFight;
  Ref<Image> imgHurt;                                ///< Hidden for one who is well.
  std::vector<std::shared_ptr<Sprite>> hurtSprites;  ///< Light, then heavy.
  Ref<Node> objSelect, objNotSelect;                 ///< Of a `<tick>`.

  void Bind(TemplateBinder& binder) override;

  void ShowFriar(FriarPtr friar);
  void SetSelect(bool isSelected);
  /// Shows the disciple's own mark.
  void UpdateSelectStatus() { SetSelect(fFriar && fFriar->isSelected); }

  static std::string PeriodText(const Friar& friar);
  static std::string RootText(const Friar& friar);
  static std::string GenerationText(const Friar& friar);
  /// Age and cultivation, each against its limit.
  static std::string AgeText(const Friar& friar);
  static std::string XiuweiText(const Friar& friar);
};

}  // namespace yx
