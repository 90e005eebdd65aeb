/*
 * Carries a view through its life: `Init` loads the template and leaves it hidden, `Show` runs the
 * hook and the animation before it lets taps in, and `Close` leads to `FinishClosing`, which hands
 * the view back to `UIManager`. Hooks may close or reopen the view they run in, so the code checks
 * `state_` or a lifetime again after them. `untilClose_` stands for one opening, and cancelling it
 * stops a waiting `Show` from touching the view.
 */
#include "framework/ui/view/ui_view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "framework/core/events/type_event_system.h"
#include "framework/core/extensions/node_extensions.h"
#include "framework/core/type_registry.h"
#include "framework/services/content/res_manager.h"
#include "framework/ui/components/rect_transform_size_fitter.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/view/ui_setting.h"
#include "framework/ui/view/view_registry.h"

namespace yx {
namespace {

// Names the template and its node alike; `MaskObject` and `TakeAnimatedChildren` recognise the
// mask by it.
constexpr char kMaskName[] = "UIMask";
constexpr float kAnimationSeconds = 0.3f;
constexpr float kShrunkScale = 0.5f;

}  // namespace

const std::string& UIView::ClassName() const { return info_->Name; }

bool UIView::TakesTaps() const {
  return IsOpen() && Controller && Controller->IsActive() && Controller->canvas->IsEnabled() &&
         Controller->canvasGroup->interactable;
}

void UIView::SetParam(AnyViewParam param) {
  // A handler that opens its own view again may still be reading the old record.
  if (Param.record_) World::Get().Bury(std::move(Param.record_));
  Param = std::move(param);
}

void UIView::SetSortingOrder(int order) {
  SortingOrder = order;
  // Before the controller is found only the number is kept; `UpdateSortingLayerAndOrder` applies
  // it during `Init`.
  if (Controller) Controller->canvas->sortingOrder = order;
}

Node* UIView::MaskObject() const { return ViewObject->Find(kMaskName); }

void UIView::ThrowNotFound(const std::type_info& type) {
  throw std::runtime_error(SimpleTypeName(type) + " not found");
}

Task<> UIView::OnPreload() { co_await EndOfFrame(); }

Task<> UIView::Init(std::string name, std::string path) {
  Name = std::move(name);
  // Runs before the template exists, so an override cannot use `ViewObject` or `Controller` yet.
  co_await OnPreload();
  ViewObject = co_await ResManager::InstantiateAsync(path, UIManager::Instance().SafeAreaRT);
  if (!ViewObject) throw std::runtime_error("the template \"" + path + "\" could not be instantiated");
  SceneObjectExtension::SetLayerRecursively(ViewObject, kUIObjectLayer);
  TransformExtension::ResetTRS(ViewObject);
  ViewObject->Stretch();
  ViewObject->SetName(Name);

  Controller = ViewObject->GetComponent<UIController>();
  if (!Controller || !info_->acceptsController(*Controller)) ThrowNotFound(*info_->controllerType);
  Controller->EnsureCanvas();
  // Stays unseen and untouchable while the mask loads and `OnCreate` runs; `Reveal` undoes both.
  Controller->canvasGroup->alpha = 0;
  Controller->canvasGroup->interactable = false;
  UpdateSortingLayerAndOrder();
  if (Controller->mask != UIMask::None) co_await ShowMask();
  OnCreate();
  TypeEventSystem::Global().Send(OnViewCreatedEvent{this});
}

Task<> UIView::ShowMask() {
  const Ref<Node> mask = co_await ResManager::InstantiateAsync(kMaskName, ViewObject);
  mask->SetName(kMaskName);
  mask->SetAsFirstSibling();
  // The view is stretched inside `SafeAreaRT`, so the mask is fitted to the root instead of its
  // parent.
  SceneObjectExtension::GetOrAddComponent<RectTransformSizeFitter>(mask)->target = UIManager::Instance().UIRoot;

  using enum UIMask;
  const UIMask kind = Controller->mask;
  const bool isDark = kind == Custom || kind == CustomInteractable;
  SceneObjectExtension::GetOrAddComponent<Image>(mask)->color =
      isDark ? UISetting::Instance().maskColor : Color{0, 0, 0, 0};
  Button* button = SceneObjectExtension::GetOrAddComponent<Button>(mask);
  button->pressedLook = button->disabledLook = false;
  // The listener is set for each kind and this flag decides: `Transparency` gives a clear sheet
  // without a tap action, `CustomInteractable` a dark one with it.
  button->SetInteractable(kind == TransparencyInteractable || kind == CustomInteractable);
  button->onClick.SetListener({this, &UIView::OnClickMaskArea});
}

void UIView::UpdateSortingLayerAndOrder() {
  SortingLayer = static_cast<int>(Controller->sortingLayer);
  Canvas& canvas = *Controller->canvas;
  canvas.overrideSorting = true;
  canvas.sortingLayer = SortingLayer;
  canvas.sortingOrder = SortingOrder;
}

Task<> UIView::Show() {
  // Taken before the hook, which may close the view. If it does, or a close comes 0.1 s into a 0.3
  // s animation, this token is dead and the rest of the call leaves the view alone, even when it
  // was reopened meanwhile.
  const Lifetime stillOpen = untilClose_.Life();
  showing_.Cancel();
  // Set before the hook, so that a close from inside it still runs `OnClose`.
  shown_ = true;
  try {
    OnShow();
  } catch (...) {
    // Left open, the view would be an invisible sheet that swallows every tap.
    if (IsAlive()) ImmediateDestroy();
    throw;
  }
  if (stillOpen.IsAlive() && Controller->useOpenAnimation) co_await Delay(OnShowAnimation(), Clock::Real);
  if (stillOpen.IsAlive()) Reveal();
}

void UIView::Reveal() {
  Controller->canvasGroup->alpha = 1;
  Controller->canvasGroup->interactable = true;
  ViewObject->SetLocalScale(1);
}

// Ends running tweens first, so an opening and a closing animation never pull at the same child.
// The mask is left out and keeps its full size.
std::vector<Node*> UIView::TakeAnimatedChildren() const {
  std::vector<Node*> children = ViewObject->Children();
  for (const Node* child : children) Tween::KillAll(child);
  std::erase_if(children, [](const Node* child) { return child->Name().starts_with(kMaskName); });
  return children;
}

// Makes the view visible at once and grows its children from 0.5 to 1, while taps stay blocked
// until `Reveal`. The result is the time `Show` waits, so an override has to return its own
// length.
float UIView::OnShowAnimation() {
  Controller->canvasGroup->alpha = 1;
  for (Node* child : TakeAnimatedChildren()) {
    child->SetLocalScale(kShrunkScale);
    Tween::Scale(child, 1, kAnimationSeconds).SetEase(Ease::OutBack).SetClock(Clock::Real);
  }
  return kAnimationSeconds;
}

float UIView::OnCloseAnimation() {
  for (Node* child : TakeAnimatedChildren()) {
    Tween::Scale(child, kShrunkScale, kAnimationSeconds).SetEase(Ease::InBack).SetClock(Clock::Real);
  }
  return kAnimationSeconds;
}

void UIView::OnClose() {
  CloseSubviews();
  Controller->canvasGroup->alpha = 0;
}

// Runs the answer, then closes the view unless the answer has reopened it under another order.
// Asked at order 4 and reopened at 5, it shows a new question and stays.
void UIView::AnswerWith(Action<> answer) {
  const int question = SortingOrder;
  Guarded(Name, answer);
  if (SortingOrder == question) Close();
}

// A close during opening is only remembered. A second one during the closing animation replaces
// the timer, so the later `immediately` counts.
void UIView::Close(bool immediately) {
  if (!IsAlive()) return;
  if (state_ == State::Opening) {
    Log::Error(Name + " 尚未初始化完成就被关闭了！");
    return CloseOnceOpen(immediately);
  }
  if (!ViewObject || !Controller) return UIManager::Instance().DestroyView(*this);
  if (state_ == State::Closed) return;

  state_ = State::Closing;
  untilClose_.Cancel();
  _closeAnimationTimer.Cancel();
  Controller->canvasGroup->interactable = false;
  if (!shown_ || !Controller->canvas->IsEnabled() || !Controller->useCloseAnimation) return FinishClosing(immediately);
  _closeAnimationTimer =
      Timer::After(Controller, OnCloseAnimation(), [this, immediately] { FinishClosing(immediately); }, Clock::Real);
}

// Once true it stays true: false then true gives true, and so does true then false.
void UIView::CloseOnceOpen(bool immediately) { pendingClose_ = immediately || pendingClose_.value_or(false); }

void UIView::FinishClosing(bool immediately) {
  // Closed already, so that a hook that closes the view once more does nothing.
  state_ = State::Closed;
  // Clearing the flag as it is read gives each showing one `OnClose` at most.
  if (std::exchange(shown_, false)) Guarded(Name, [this] { OnClose(); });
  showing_.Cancel();
  // The hook may have opened this view again.
  if (IsAlive() && state_ == State::Closed) UIManager::Instance().RemoveView(*this, immediately);
}

// A delay of 5 leaves 5 real seconds for reuse, until `CancelDelayDestroy` or the timer; 0
// destroys at once. `cacheWhenClosed` is not looked at here.
void UIView::Dispose(bool immediately) {
  if (immediately || Controller->destroyDelay <= 0) return ImmediateDestroy();
  delayDestroyTimer_ = Timer::After(this, Controller->destroyDelay, [this] { ImmediateDestroy(); }, Clock::Real);
}

void UIView::ImmediateDestroy() {
  CancelDelayDestroy();
  if (ViewObject) {
    for (const Node* child : ViewObject->Children()) Tween::KillAll(child);
    // The hook comes before `DestroyView`, while the nodes can still be used.
    Guarded(Name, [this] { OnDestroy(); });
  }
  UIManager::Instance().DestroyView(*this);
}

void UIView::CancelDelayDestroy() {
  _closeAnimationTimer.Cancel();
  delayDestroyTimer_.Cancel();
}

void UIView::EndView() {
  state_ = State::Closed;
  CancelDelayDestroy();
  showing_.End();
  untilClose_.Cancel();
  EndLife();
}

void UIView::AddSubview(UIView* subview, Node* parent) {
  if (!parent) return;
  subview->ViewObject->SetParent(parent);
  subview->ViewObject->Stretch();
  if (Controller->onlyOneSubviewDisplayed) CloseSubviews(subview);
  // `CloseSubviews` has already listed the kept subview again, so this search prevents a second
  // entry.
  if (std::ranges::find(_subviewList, subview, &Ref<UIView>::Get) == _subviewList.end())
    _subviewList.push_back(subview);
}

void UIView::CloseSubviews(UIView* ignoreView) {
  // The list is emptied before the loop, so a subview that changes it while closing cannot disturb
  // the iteration.
  for (const Ref<UIView>& subview : std::exchange(_subviewList, {})) {
    if (subview && subview != ignoreView) subview->Close();
  }
  if (ignoreView) _subviewList.push_back(ignoreView);
}

}  // namespace yx
