/*
 * Registers the developer screens and their components by name, and defines the demonstration
 * view. In that view two sliders drive the loading bar and a button instantiates the TestTask
 * template. RegisterDeveloperTypes also calls RegisterDeveloperRows and RegisterDemos, so one call
 * covers them.
 */
#include "startup/developer/developer_types.h"

#include "cloud/archive/archive_view.h"
#include "engine/templates/template_registry.h"
#include "engine/widgets/slider.h"
#include "framework/ui/view/view_registry.h"
#include "startup/developer/demos.h"
#include "startup/developer/frame_show.h"
#include "startup/developer/gm_rows.h"
#include "startup/developer/gm_view.h"
#include "startup/loader/scene_loading_bar.h"
#include "startup/settings/framework_setting_view.h"

namespace yx {

class UIDemoController : public UIController {
 public:
  Ref<Button> buttonClose, buttonRunTask;
  Ref<Slider> sliderReal, sliderFrame;
  Ref<UISceneLoadingPreComponent> loadingBar;
  WIDGETS(UIController, buttonClose, buttonRunTask, sliderReal, sliderFrame, loadingBar)
};

/// Carries the components that no screen of the game does, so that they can be seen at work.
class UIDemoView : public UIViewOf<UIDemoController> {
 protected:
  void OnCreate() override {
    UIDemoController& ui = Ui();
    ui.buttonClose->onClick.SetListener({this, &UIView::CloseSelf});
    // Each press makes a further instance, so several can exist side by side.
    ui.buttonRunTask->onClick.SetListener([] { Template::Load("TestTask")->Instantiate(); });
    // The sliders take the place of a real load: each hands its value straight to one handler of
    // the bar, so real and frame progress can be moved apart by hand.
    ui.sliderReal->onValueChanged.SetListener({ui.loadingBar.Get(), &UISceneLoadingPreComponent::OnRealProgress});
    ui.sliderFrame->onValueChanged.SetListener({ui.loadingBar.Get(), &UISceneLoadingPreComponent::OnFrameProgress});
  }
};

void RegisterDeveloperTypes() {
  RegisterView<UIGMView>("UIGMView");
  RegisterDeveloperRows();
  RegisterView<UIDemoView>("UIDemoView");
  RegisterDemos();
  RegisterComponent<UIFrameShowComponent>("UIFrameShowComponent");
  // UIDemoView holds references to this component and to Slider, so it relies on both
  // registrations.
  RegisterComponent<UISceneLoadingPreComponent>("UISceneLoadingPreComponent");
  RegisterView<UIArchiveView>("UIArchiveView");
  RegisterView<UISettingView>("UISettingView");
  RegisterComponent<Slider>("Slider");  // For its switches, which have not the theme's look.
}

}  // namespace yx
