#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/widgets/selectable.h"

namespace yx {

class Sprite;
class Text;
class ToggleGroup;

/// On or off, switched by a tap. From a template it joins the nearest group above it.
class Toggle : public Selectable {
 public:
  enum class Transition { None, Fade };

  Event<bool> onValueChanged;
  /// The check mark, if any, which is drawn only while the toggle is on.
  Ref<Graphic> graphic;
  Transition toggleTransition = Transition::None;

  bool IsOn() const { return isOn_; }
  /// The only toggle that is on in a group stays on, unless the group allows otherwise.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const;
  void SetGroup(ToggleGroup* group);

  void Bind(TemplateBinder& binder) override;
  void OnPointerClick(const PointerData& pointer) override { SetIsOn(!isOn_); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// How the toggle looks in one of its states.
  struct Look {
    std::vector<Ref<Node>> shown;
    std::shared_ptr<Sprite> background;
    Color textColor;
  };

  void Set(bool on, bool notify);
  void ShowState(bool animate);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  std::array<Look, 2> looks_;  ///< Off, then on.
  std::vector<Ref<Text>> tintedTexts_;
};

/// Keeps at most one of its enabled toggles on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  /// Switches the others off.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  /// The one that is on, or null.
  Toggle* ActiveToggle() const;

  void Bind(TemplateBinder& binder) override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace yx
