/*
 * Plays a named animation over a tree of parts and draws it about the node's centre. Update
 * advances the clock and chooses the time to show, and Draw walks the tree with that time, working
 * out each pose afresh, so no pose is kept between frames. The data has to be set before a skin or
 * an animation is chosen, because both are looked up in it.
 */
#include "engine/figure/figure.h"

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/templates/template_binder.h"
#include "engine/time/time.h"
#include "engine/ui/presence.h"

namespace yx {
namespace {

/// A looping figure, which goes on while nobody does anything, takes a new pose at most this often, however often
/// frames come: the frames between show it as it was, and cost nothing to draw. A frame a little early still counts.
constexpr float kLoopPoseSeconds = 1.f / 30, kEarlyShare = 0.75f;

}  // namespace

void Figure::Bind(TemplateBinder& binder) {
  std::string key, animation, skin;
  bool loop = false;
  BIND_FIELDS(binder, key, animation, skin, loop, color);
  SetData(Assets::Load<FigureData>(key));
  if (!data_) binder.Fail("cannot load the figure \"" + key + "\"");
  SetSkin(skin);
  if (!animation.empty()) Play(animation, loop);
}

void Figure::Play(std::string_view animation, bool loop) {
  animationName_ = animation;
  animation_ = data_ ? data_->FindAnimation(animation) : nullptr;
  if (!animation_) Log::Fault(Format("\"{}\" has no animation \"{}\"", GetNode()->Name(), animation));
  // A missing animation has a length of 0, which fmod in Update could not take, so it is played
  // without looping and ends at the next update.
  time_ = shown_ = 0;
  loop_ = loop && animation_;
  playing_ = true;
}

void Figure::SetSkin(std::string_view skin) {
  skin_ = skin;
  if (!skin.empty() && !(data_ && data_->HasSkin(skin)))
    Log::Fault(Format("\"{}\" has no skin \"{}\"", GetNode()->Name(), skin));
}

void Figure::Update() {
  // While the player is away a loop's clock stands still, but a single run goes on, so that those
  // waiting for its end still hear of it.
  if (!playing_ || (loop_ && Presence::IsPlayerAway())) return;
  time_ += Time::Delta();
  const bool turned = time_ >= Seconds();
  if (turned) {
    playing_ = loop_;
    // A loop keeps the surplus: at 2.1 of 2 seconds it goes on from 0.1.
    time_ = loop_ ? std::fmod(time_, Seconds()) : Seconds();
  }
  // The step comes to 0.025 seconds, so at 60 frames a second a loop takes a new pose every second
  // frame. A time below the shown one means that the loop has wrapped.
  if (!loop_ || time_ < shown_ || time_ - shown_ >= kLoopPoseSeconds * kEarlyShare) shown_ = time_;
  // Last, so that a listener may call Play without its fresh times being overwritten here.
  if (turned) onComplete.Invoke();
}

void Figure::Draw(Painter& painter) {
  if (data_) DrawPart(data_->root, painter.Nested({.origin = GetNode()->GetRect().Center()}), shown_);
}

void Figure::DrawPart(const FigureData::Part& part, const Painter& painter, float time) const {
  if (part.hidden && !(animation_ && animation_->tracks[part.index].used)) return;
  if (!part.skins.empty() && std::ranges::find(part.skins, skin_) == part.skins.end()) return;
  if (!part.sprite && !part.spriteKey.empty()) part.sprite = Assets::Load<Sprite>(part.spriteKey);

  for (int copy = 0; copy < part.copies; ++copy) {
    using enum FigureData::Channel;
    // The lag passes on to the children and adds up with theirs.
    const float copyTime = time - part.stagger * static_cast<float>(copy);
    const FigureData::Pose pose = PoseAt(part, copyTime);
    if (pose[kAlpha] <= 0) continue;
    const Transform2D turned = Transform2D::From({}, part.turn * static_cast<float>(copy), {1, 1});
    const Transform2D posed =
        Transform2D::From({pose[kX], pose[kY]}, pose[kRotate], Vector2{pose[kScaleX], pose[kScaleY]} * pose[kScale]);
    Painter inner = painter.Nested(turned * posed, part.color.WithAlpha(part.color.a * pose[kAlpha]));
    if (part.sprite) {
      const Vector2 size = part.sprite->Size();
      inner.DrawRect(part.sprite->GetTexture(), Rect::Between(-size * part.pivot, size - size * part.pivot));
    }
    for (const FigureData::Part& child : part.children) DrawPart(child, inner, copyTime);
  }
}

FigureData::Pose Figure::PoseAt(const FigureData::Part& part, float time) const {
  FigureData::Pose pose = part.rest;
  if (!animation_) return pose;
  const FigureData::Track& track = animation_->tracks[part.index];
  // With a delay of 0.3 in a loop of 2 seconds, time 0.1 becomes -0.2 and wraps to 1.8. Without a
  // loop it stays negative, and the curves hold their first value.
  time -= track.delay;
  // In a loop, what lags behind is still finishing the turn before.
  if (loop_) time -= std::floor(time / Seconds()) * Seconds();
  for (size_t channel = 0; channel < pose.size(); ++channel) {
    if (!track.curves[channel].keys.empty()) pose[channel] = track.curves[channel].At(time);
  }
  return pose;
}

}  // namespace yx
