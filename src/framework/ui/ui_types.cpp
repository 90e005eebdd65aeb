/*
 * Ties the framework's views and components to the names by which they are looked up while the
 * program runs. `RegisterUITypes` is the one entry and covers both the dialogs and the components,
 * so it has to run before a view is opened or a template is loaded that uses one of these names.
 */
#include "framework/ui/ui_types.h"

#include "engine/templates/template_registry.h"
#include "framework/ui/components/button_effect.h"
#include "framework/ui/components/byte_dance_input.h"
#include "framework/ui/components/display_adapters.h"
#include "framework/ui/components/long_press.h"
#include "framework/ui/components/panel_drag.h"
#include "framework/ui/components/radar_chart.h"
#include "framework/ui/components/rect_transform_size_fitter.h"
#include "framework/ui/components/render_order.h"
#include "framework/ui/components/safe_area_adapter.h"
#include "framework/ui/components/text_hyperlink.h"
#include "framework/ui/components/text_spacing_one_line.h"
#include "framework/ui/components/time_count_down_component.h"
#include "framework/ui/components/typewriter.h"
#include "framework/ui/dialogs/alert_view.h"
#include "framework/ui/dialogs/block_view.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "framework/ui/dialogs/common_select_view.h"
#include "framework/ui/dialogs/message_view.h"
#include "framework/ui/dialogs/wait_views.h"
#include "framework/ui/tabs/tabs.h"
#include "framework/ui/view/view_registry.h"

namespace yx {
namespace {

void RegisterDialogs() {
  // The text is the key by which `UIManager` is asked for a view, not a label, so a renamed class
  // needs its text changed here too, and the spelling counts.
  RegisterView<UIAlertView>("UIAlertView");
  RegisterView<UIMessageView>("UIMessageView");
  RegisterView<UIComomPopView>("UIComomPopView");
  RegisterView<UIComomSelectView>("UIComomSelectView");
  RegisterView<UIBlockView>("UIBlockView");
  // The two busy views have one class name, and a template carries only one controller.
  RegisterView<Tarn::Game::UI::UIWaitView>(Tarn::Game::UI::UIWaitView::kClassName, "UIWaitView");
  // The first text is the class name and the second the template: `UIWaitView` as a class name
  // leads to the template `UIGameWaitView`, while the template `UIWaitView` belongs to the view in
  // the other namespace.
  RegisterView<UIWaitView>("UIWaitView", "UIGameWaitView");
}

void RegisterBehaviours() {
  // The base class is registered too, so a template can carry it without a derived controller.
  RegisterComponent<UIController>("UIController");
  RegisterComponent<ButtonEffect>("ButtonEffect");
  RegisterComponent<ParentButtonEffect>("ParentButtonEffect");
  RegisterComponent<UILongPress>("UILongPress");
  RegisterComponent<UIPanelDrag>("UIPanelDrag");
  RegisterComponent<UIPassScrollEvent>("UIPassScrollEvent");
  RegisterComponent<SafeAreaAdapter>("SafeAreaAdapter");
  RegisterComponent<RectTransformSizeFitter>("RectTransformSizeFitter");
  RegisterComponent<RadarChart>("RadarChart");
  RegisterComponent<UICanvasAdapter>("UICanvasAdapter");
  RegisterComponent<UISkeletonAdapter>("UISkeletonAdapter");
  RegisterComponent<RenderSort>("RenderSort");
  RegisterComponent<UIOrder>("UIOrder");
  RegisterComponent<TextHyperlink>("TextHyperlink");
  RegisterComponent<TextSpacingOneLine>("TextSpacingOneLine");
  RegisterComponent<TimeCountDownComponent>("TimeCountDownComponent");
  RegisterComponent<Typewriter>("Typewriter");
  RegisterComponent<ByteDanceInput>("ByteDanceInput");
  RegisterComponent<Page>("Page");
  // The tag differs from the class name here: `tabs` stands for a `TabGroup`.
  RegisterTag<TabGroup>("tabs");
  RegisterTag<Tab>("tab");
}

}  // namespace

void RegisterUITypes() {
  RegisterDialogs();
  RegisterBehaviours();
}

}  // namespace yx
