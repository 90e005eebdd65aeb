/*
 * Keeps an on/off state, its looks and an optional group in step. A change goes through Set, which
 * stores the state, settles it with the group, updates the looks and then tells the listeners.
 * OnEnable joins the group's list, and OnDisable leaves it but keeps group_ so that the toggle can
 * rejoin. The group stores no record of which toggle is on; it asks its members.
 */
#include "engine/widgets/toggle.h"

#include "engine/templates/template_binder.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace yx {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

ToggleGroup* Toggle::Group() const { return group_; }

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->UnregisterToggle(this);
  group_ = group;
  // A toggle that is not running just remembers the group; OnEnable calls this again to register
  // it.
  if (!group || !IsRunning()) return;
  group->RegisterToggle(this);
  if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::OnEnable() {
  SetGroup(group_);
  ShowState(false);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (group_) group_->UnregisterToggle(this);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  if (group_ && IsRunning()) {
    // isOn_ is already false here, so a null ActiveToggle means this was the last one on. It is
    // put back without any event.
    if (!on && !group_->allowSwitchOff && !group_->ActiveToggle()) {
      isOn_ = true;
      return;
    }
    // Relies on isOn_ being set already. When B replaces A, A's own Set finds B active and may go
    // off; A's listeners hear before B's.
    if (on) group_->NotifyToggleOn(this, notify);
  }
  ShowState(true);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState(bool animate) {
  for (bool on : {false, true}) {
    for (const Ref<Node>& node : looks_[on].shown) {
      if (node) node->SetActive(on == isOn_);
    }
  }
  const Look& look = looks_[isOn_];
  if (auto* image = GetNode()->GetComponent<Image>(); image && looks_[true].background) {
    image->SetSprite(look.background);
  }
  for (const Ref<Text>& text : tintedTexts_) {
    if (text) text->color = look.textColor;
  }
  if (!graphic) return;
  // A fade still running would go on changing the alpha set below.
  Tween::KillAll(graphic);
  if (animate && toggleTransition == Transition::Fade) {
    Tween::Fade(graphic, isOn_, kFadeSeconds).SetClock(Clock::Real);
  } else {
    graphic->color.a = isOn_;
  }
}

void Toggle::Bind(TemplateBinder& binder) {
  Selectable::Bind(binder);
  binder.Read("on", isOn_);
  binder.ReadChoice("transition", toggleTransition, {{"none", Transition::None}, {"fade", Transition::Fade}});
  graphic = binder.Part<Graphic>("check");
  // The group "none" opts out; without a usable reference, the nearest group above is taken.
  if (binder.Attribute("group") != "none" && !binder.ReadReference("group", group_)) {
    group_ = GetNode()->GetComponentInParent<ToggleGroup>();
  }

  auto& [off, on] = looks_;
  for (Node* node : binder.Marked("when", "off")) off.shown.push_back(node);
  for (Node* node : binder.Marked("when", "on")) on.shown.push_back(node);
  if (binder.Read("onBackground", on.background) && on.background) {
    const auto* image = GetNode()->GetComponent<Image>();
    if (!image) binder.Fail("onBackground needs a background");
    off.background = image->GetSprite();
  }
  off.textColor = *Color::Parse("ink");
  binder.Inherited("textColor").Read("textColor", off.textColor);
  if (binder.Read("onTextColor", on.textColor)) {
    // A text with a colour of its own keeps it.
    for (Text* text : GetNode()->GetComponentsInChildren<Text>(true)) {
      if (text->color == off.textColor) tintedTexts_.push_back(text);
    }
  }
  ShowState(false);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  UnregisterToggle(toggle);
  toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Dead references are dropped along the way, so the list needs no other cleaning.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& held) { return !held || held == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Walks a copy, since listeners called from here may enable, disable or regroup toggles and so
  // change the list.
  for (const Ref<Toggle>& other : std::vector(toggles_)) {
    if (!other || other == toggle) continue;
    notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
  }
}

Toggle* ToggleGroup::ActiveToggle() const {
  const auto on = std::ranges::find_if(toggles_, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
  return on == toggles_.end() ? nullptr : on->Get();
}

void ToggleGroup::Bind(TemplateBinder& binder) { BIND_FIELDS(binder, allowSwitchOff); }

}  // namespace yx
