#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/figure/figure_data.h"
#include "engine/ui/graphic.h"

namespace yx {

/// An animated figure, drawn around the centre of its node. It plays in game time while its node is active.
class Figure : public Graphic {
 public:
  /// At the end of an animation, and of each turn of a looping one. An animation that does not exist is a fault and
  /// completes at the next update, so that nobody waits for ever.
  Event<> onComplete;

  void SetData(std::shared_ptr<FigureData> data) {
    data_ = std::move(data);
    animation_ = nullptr;
  }
  /// From its beginning. One that does not loop holds its last pose.
  void Play(std::string_view animation, bool loop = false);
  const std::string& AnimationName() const { return animationName_; }
  bool IsPlaying() const { return playing_; }
  /// The length of the present animation.
  float Seconds() const { return animation_ ? animation_->seconds : 0; }

  /// Shows the parts of that skin along with those of no skin. The empty name shows only the latter.
  void SetSkin(std::string_view skin);

  void Bind(TemplateBinder& binder) override;
  void Draw(Painter& painter) override;

 private:
  void Update() override;
  void DrawPart(const FigureData::Part& part, const Painter& painter, float time) const;
  FigureData::Pose PoseAt(const FigureData::Part& part, float time) const;

  std::shared_ptr<FigureData> data_;
  const FigureData::Animation* animation_ = nullptr;
  std::string animationName_, skin_;
  float time_ = 0;
  /// The time whose pose is drawn.
  float shown_ = 0;
  bool loop_ = false, playing_ = false;
};

}  // namespace yx
