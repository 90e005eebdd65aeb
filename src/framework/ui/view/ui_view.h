#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "engine/tasks/timer.h"
#include "framework/ui/view/ui_controller.h"
#include "framework/ui/view/view_param.h"

namespace yx {

struct UIViewInfoAttribute;

/// Base of every screen: it drives one instance of a template. `UIManager` owns it; hold it as a `Ref`.
/// Screens derive from `UIViewOf`, which adds typed access to the controller and the parameter.
class UIView : public Object {
 public:
  Ref<Node> ViewObject;
  std::string Name;
  Ref<UIController> Controller;
  int SortingOrder = 0;
  int SortingLayer = 0;
  AnyViewParam Param;  ///< Of the latest opening.
  bool IsInitialized = false;
  Ref<UIView> ParentView;

  /// Whether at most one of this class is open. A class that allows more turns it off in its constructor.
  bool IsSingleton() const { return singleton_; }
  void SetIsSingleton(bool singleton) { singleton_ = singleton; }

  /// The owner for the tasks, timers, tweens and listeners of the present showing. They are cancelled at the next show
  /// and when the view has closed; work that must go on after `Close` belongs to `kApplication`.
  const Object* Showing() const { return &showing_; }
  /// The name under which the class is registered.
  const std::string& ClassName() const;
  /// Opened, and not yet asked to close.
  bool IsOpen() const { return state_ == State::Open; }
  /// Open, visible and past its opening animation. A view above it may still cover it.
  bool TakesTaps() const;

  /// Closing a closed view does nothing. `immediately` destroys it instead of keeping it for reuse.
  void Close(bool immediately = false);
  /// For a listener: `{this, &UIView::CloseSelf}`.
  void CloseSelf() { Close(); }
  void SetParam(AnyViewParam param);
  void SetSortingOrder(int order);

  void AddSubview(UIView* subview, Node* parent);
  void CloseSubviews(UIView* ignoreView = nullptr);
  void ClearSubviews() { _subviewList.clear(); }
  bool HasSubview() const { return !_subviewList.empty(); }

 protected:
  /// Once, before the template is instantiated.
  virtual Task<> OnPreload();
  /// Once, when the controller and its widgets are there.
  virtual void OnCreate() {}
  /// At every opening, also of a reused view that is still open: rebuild everything from the parameter.
  virtual void OnShow() {}
  /// Starts the animation and gives its length in real seconds.
  virtual float OnShowAnimation();
  virtual void OnFocus() {}
  virtual void OnBlur() {}
  virtual float OnCloseAnimation();
  /// After the closing animation of a view that was shown. Overrides call the base first.
  virtual void OnClose();
  virtual void OnClickMaskArea() { Close(); }
  virtual void OnDestroy() {}

  /// Runs a dialog's answer and then closes, unless the answer has opened this view again with another question.
  void AnswerWith(Action<> answer);
  /// The template's direct children but the mask, with their running tweens stopped.
  std::vector<Node*> TakeAnimatedChildren() const;
  /// The framework's mask, when the view has one.
  Node* MaskObject() const;
  /// Fails the running step with "<class> not found".
  [[noreturn]] static void ThrowNotFound(const std::type_info& type);

 private:
  friend class UIManager;
  enum class State { Opening, Open, Closing, Closed };
  struct ShowingScope : Scope {
    void End() { EndLife(); }
  };

  Task<> Init(std::string name, std::string path);
  Task<> ShowMask();
  void Reveal();
  Task<> Show();
  void UpdateSortingLayerAndOrder();
  void CloseOnceOpen(bool immediately);
  void FinishClosing(bool immediately);
  void Dispose(bool immediately);
  void ImmediateDestroy();
  void CancelDelayDestroy();
  void EndView();

  const UIViewInfoAttribute* info_ = nullptr;
  State state_ = State::Opening;
  bool singleton_ = true;
  bool hasParent_ = false;            ///< Stays set when the parent is gone.
  bool shown_ = false;                ///< `OnShow` has run, and `OnClose` is owed.
  std::optional<bool> pendingClose_;  ///< A close asked while opening, and whether it was immediate.
  ShowingScope showing_;
  Scope untilClose_;  ///< Tells the steps of an opening that a close has overtaken them.
  std::vector<Ref<UIView>> _subviewList;
  Timer _closeAnimationTimer, delayDestroyTimer_;
};

/// A screen with its controller's class and, when it takes one, its parameter's.
template <std::derived_from<UIController> C, std::derived_from<UIViewParam> P = UIViewParam>
class UIViewOf : public UIView {
 public:
  using ControllerType = C;
  using ParamType = P;

  /// The controller, with the widgets.
  C& Ui() const {
    C* controller = dynamic_cast<C*>(Controller.Get());
    if (!controller) ThrowNotFound(typeid(C));
    return *controller;
  }
  /// The record of the latest opening; without one the show fails. Where it is optional, use `Param.As<P>()`.
  P& Args() const {
    P* record = Param.As<P>();
    if (!record) ThrowNotFound(typeid(P));
    return *record;
  }
};

/// Where a view that opens inside another goes.
struct ParentViewInfo {
  Ref<UIView> parentView;
  Ref<Node> parentNode;
};

/// Sent on the global type-keyed bus after a view's `OnCreate`.
struct OnViewCreatedEvent {
  Ref<UIView> view;
};

}  // namespace yx
