#pragma once

#include "engine/scene/component.h"

namespace yx {

class Image;
class Text;

/// The sect's top bar: the master, his progress, the disciples and the stones. Its template, "UIMenPaiTopInfoView",
/// fills its parent and draws in the top 264 units.
class UIMenPaiTopInfoComponent : public Component {
 public:
  void Bind(TemplateBinder& binder) override;
  /// Keeps what it shows while the sect has no master.
  void RefreshUIInfo();

  Ref<Image> iconHeader, imageXW;
  Ref<Text> textPeriod, textNameMaster, textAge, textChanceBreak, textXW, textFriarCount, textStoneRoot;
};

}  // namespace yx
