/*
 * Opens, stacks, closes and destroys views. views_ owns them, while the tables of opening, open
 * and closed views and the sorted list merely refer to them. Open joins a singleton that is still
 * loading, reuses a view, or creates one; AddView then lists it, restacks, and shows it a frame
 * later. RemoveView moves a closed view to the closed table, from which Open can take it again,
 * and DestroyView takes it out of all of them. The queries about open views go through Existing,
 * so they work before a manager is made.
 */
#include "framework/ui/ui_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/tasks/completion.h"
#include "engine/ui/canvas.h"
#include "engine/widgets/input_field.h"
#include "framework/core/type_registry.h"
#include "framework/ui/components/safe_area_adapter.h"
#include "framework/ui/toast/toast_pool.h"
#include "framework/ui/view/ui_setting.h"
#include "framework/ui/view/view_registry.h"

namespace yx {
namespace {

/// Lets the questions about open views be answered without making a manager.
Ref<UIManager>& Existing() { return Global<Ref<UIManager>>(); }

Node* CreateStretched(std::string name, Node* parent) {
  Node* node = Node::Create(std::move(name), parent);
  node->layer = parent->layer;
  node->Stretch();
  return node;
}

// False once the node, controller or canvas is gone, so it must hold before Controller->canvas is
// touched.
bool HasTemplate(const UIView& view) { return view.ViewObject && view.Controller && view.Controller->canvas; }

// The layer decides first and the order breaks ties. Sorting with it puts the topmost view at the
// front.
bool IsAbove(const UIView* a, const UIView* b) {
  return std::pair(a->SortingLayer, a->SortingOrder) > std::pair(b->SortingLayer, b->SortingOrder);
}

void Unlist(std::vector<Ref<UIView>>& views, const UIView& view) {
  std::erase_if(views, [&view](const UIView* listed) { return !listed || listed == &view; });
}

/// Input that a field did not take never goes missing without a word.
void TellRefusal(const InputField& field, InputField::Refusal refusal) {
  UIManager::ShowToast(refusal == InputField::Refusal::TooLong ? Format("最多只能输入{0}个字", field.characterLimit)
                                                               : std::string("无法显示的字符已略去"));
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::OnSingletonInit() {
  Existing() = this;
  const UISetting setting = UISetting::Instance();
  ScreenResolution = Screen::Size();
  Screen::SetOrthographicSize(setting.referenceOrthographicSize);

  UIRoot = Node::Create("UIRoot", GetNode());
  UIRoot->layer = kUIObjectLayer;
  UIRootCanvas = UIRoot->AddComponent<Canvas>();
  UIRootCanvas->sortingLayer = static_cast<int>(UILayer::UIDefault);
  UIRoot->AddComponent<CanvasScaler>()->SetReferenceResolution(setting.referenceResolution);

  SafeAreaRT = CreateStretched("SafeArea", UIRoot);
  SafeAreaRT->AddComponent<SafeAreaAdapter>()->autoPadding = true;
  toasts_ = CreateStretched("UIToast", SafeAreaRT)->AddComponent<ToastPool>();
  InputField::Refusals().AddListener({this, &TellRefusal});
}

void UIManager::OnDestroy() {
  for (const auto& view : views_) view->EndView();
}

std::string UIManager::NameOf(const std::type_info& type) {
  const UIViewInfoAttribute* info = ViewRegistry::Find(type);
  return info ? info->Name : SimpleTypeName(type);
}

Task<Ref<UIView>> UIManager::OpenView(std::string className, AnyViewParam param, ParentViewInfo parentInfo) {
  UIManager& manager = Instance();
  // A view asked for while the launch ends has nowhere to go.
  if (!manager.IsAlive() || manager.GetNode()->IsDoomed()) co_return nullptr;
  co_return co_await Shielded(&manager, manager.Open(std::move(className), std::move(param), std::move(parentInfo)));
}

void UIManager::ShowView(std::string className, AnyViewParam param) {
  Spawn(kApplication, OpenView(std::move(className), std::move(param)));
}

Task<Ref<UIView>> UIManager::Open(std::string className, AnyViewParam param, ParentViewInfo parentInfo) {
  // The first request will add and show this view itself, so a second one gets the same view and
  // skips AddView.
  if (const auto opening = _openingSingletonViews.find(className); opening != _openingSingletonViews.end()) {
    co_return RejoinOpening(*opening->second, std::move(param));
  }
  Ref<UIView> view = TakeReusable(className);
  if (view) {
    Reuse(*view, std::move(param), parentInfo);
  } else if (const UIViewInfoAttribute* info = ViewRegistry::Find(className)) {
    view = co_await Create(info, std::move(param), parentInfo);
  } else {
    Log::Fault("The view is not marked with UIViewInfoAttribute: " + className);
  }
  if (view) co_await AddView(view);
  co_return view;
}

UIView* UIManager::RejoinOpening(UIView& view, AnyViewParam param) {
  // A child whose parent went away while it loaded cannot be shown, so the request ends with null.
  if (view.hasParent_ && !(view.ParentView && view.ParentView->ViewObject)) {
    view.Close(true);
    _openingSingletonViews.erase(view.ClassName());
    return nullptr;
  }
  // Closed and asked for again before it ever appeared: the latest wish holds.
  if (std::exchange(view.pendingClose_, std::nullopt)) view.SetParam(std::move(param));
  return &view;
}

UIView* UIManager::TakeReusable(const std::string& className) {
  UIView* view = GetSingletonView(className);
  if (const auto closed = _closedViewsByType.find(className); !view && closed != _closedViewsByType.end()) {
    view = closed->second.front();
    // Comes after the copy into view, since it may erase the entry that closed points to.
    TakeFromClosed(*view);
  }
  if (!view || HasTemplate(*view)) return view;
  DestroyView(*view);
  return nullptr;
}

void UIManager::Reuse(UIView& view, AnyViewParam param, const ParentViewInfo& parentInfo) {
  view.Controller->canvas->SetEnabled(true);
  // Until it is shown again its buttons still serve the previous parameter.
  view.Controller->canvasGroup->interactable = false;
  view.SetSortingOrder(UIOrder++);
  view.ViewObject->SetAsLastSibling();
  view.SetParam(std::move(param));
  if (parentInfo.parentView) parentInfo.parentView->AddSubview(&view, parentInfo.parentNode);
  view.CancelDelayDestroy();
}

Task<Ref<UIView>> UIManager::Create(const UIViewInfoAttribute* info, AnyViewParam param, ParentViewInfo parentInfo) {
  const Ref<UIView> view = views_.emplace_back(info->createView()).get();
  view->info_ = info;
  // Listed before the first await, so that a request made during loading finds this view and does
  // not create a second.
  if (view->IsSingleton()) _openingSingletonViews[info->Name] = view;
  view->SetSortingOrder(UIOrder++);
  view->SetParam(std::move(param));
  view->ParentView = parentInfo.parentView;
  // ParentView may be empty after loading; the flag still tells a lost parent from none at all.
  view->hasParent_ = parentInfo.parentView;
  try {
    co_await view->Init(info->Name, info->Path);
  } catch (...) {
    // Takes the failed view out of the opening table too; left there, later requests would be
    // handed a view that never finished loading.
    DestroyView(*view);
    throw;
  }
  if (parentInfo.parentView) parentInfo.parentView->AddSubview(view, parentInfo.parentNode);
  view->IsInitialized = true;
  TakeFromOpening(*view);
  // A view asked for without a parent passes. Otherwise parent and node must both be there after
  // loading, or the new view is destroyed.
  if (!view->hasParent_ || (parentInfo.parentView && parentInfo.parentNode)) co_return view;
  view->ImmediateDestroy();
  co_return nullptr;
}

Task<> UIManager::AddView(Ref<UIView> view) {
  Views& open = _openedViewsByType[view->ClassName()];
  Unlist(open, *view);
  open.push_back(view);
  view->state_ = UIView::State::Open;
  // Read before ProcessViewLogic rebuilds the sorted list, which GetTopView takes its answer from.
  const Ref<UIView> previousTop = GetTopView();
  ProcessViewLogic(*view);
  if (const auto immediately = std::exchange(view->pendingClose_, std::nullopt)) co_return view->Close(*immediately);

  // state_ would not do for this check: a view closed and opened again during the wait reads Open
  // once more.
  const Lifetime stillOpen = view->untilClose_.Life();
  co_await NextFrame();
  if (!stillOpen.IsAlive()) co_return;
  if (!HasTemplate(*view)) co_return DestroyView(*view);
  co_await view->Show();
  // Focus moves only to a view that is still open, on top, and was not on top before.
  if (!stillOpen.IsAlive() || GetTopView() != view || previousTop == view) co_return;
  view->OnFocus();
  if (previousTop) previousTop->OnBlur();
}

void UIManager::RemoveView(UIView& view, bool immediately) {
  // Read before the restacking below, which puts another view on top.
  const bool wasTop = GetTopView() == &view;
  const bool hidOthers = view.Controller->hideOtherViewWhenThisOnTop;
  TakeFromOpen(view);
  view.state_ = UIView::State::Closed;
  _closedViewsByType[view.ClassName()].push_back(&view);
  view.Controller->canvas->SetEnabled(false);
  // Settled before any hook runs, since a hook may open or close views.
  ProcessViewSorting();
  if (hidOthers) ProcessViewOnTop();

  if (wasTop) Guarded(view.Name, [&view] { view.OnBlur(); });
  // OnBlur may have opened the view again or destroyed it, so state and controller are tested
  // afresh. A normal close with cacheWhenClosed set keeps the view for reuse.
  if (view.state_ == UIView::State::Closed && view.Controller && (immediately || !view.Controller->cacheWhenClosed)) {
    view.Dispose(immediately);
  }
  // The top is looked up again, since OnBlur and Dispose may have changed it.
  if (UIView* top = wasTop ? GetTopView() : nullptr) Guarded(top->Name, [top] { top->OnFocus(); });
}

void UIManager::DestroyView(UIView& view) {
  const auto owned = std::ranges::find(views_, &view, &std::unique_ptr<UIView>::get);
  // A repeated call for the same view ends here, as views_ no longer owns it.
  if (owned == views_.end()) return;
  TakeFromOpening(view);
  TakeFromOpen(view);
  TakeFromClosed(view);
  ProcessViewSorting();
  // A closed view already gave up its cover in RemoveView, and one that was never initialized hid
  // nothing. With the controller gone its setting is unknown, so the pass runs anyway.
  const bool hidOthers = view.state_ != UIView::State::Closed && view.IsInitialized &&
                         (!view.Controller || view.Controller->hideOtherViewWhenThisOnTop);
  if (hidOthers) ProcessViewOnTop();
  if (view.ViewObject) view.ViewObject->Destroy();
  view.EndView();
  // One of its own handlers may be what destroyed it.
  World::Get().Bury(std::move(*owned));
  views_.erase(owned);
}

void UIManager::TakeFromOpening(UIView& view) {
  std::erase_if(_openingSingletonViews, [&view](const auto& entry) { return entry.second == &view; });
}

void UIManager::TakeFromOpen(UIView& view) {
  const auto open = _openedViewsByType.find(view.ClassName());
  if (open == _openedViewsByType.end()) return;
  Unlist(open->second, view);
  if (view.IsSingleton() && open->second.empty()) _openedViewsByType.erase(open);
}

void UIManager::TakeFromClosed(UIView& view) {
  const auto closed = _closedViewsByType.find(view.ClassName());
  if (closed == _closedViewsByType.end()) return;
  Unlist(closed->second, view);
  if (closed->second.empty()) _closedViewsByType.erase(closed);
}

void UIManager::ProcessViewLogic(UIView& view) {
  ProcessViewSorting();
  if (view.Controller->hideOtherViewWhenThisOnTop) ProcessViewOnTop();
  if (const UIView* parent = view.ParentView) {
    // A child follows its parent: it stays hidden under a covered parent, whatever the pass above
    // decided.
    view.Controller->canvas->SetEnabled(HasTemplate(*parent) && parent->Controller->canvas->IsEnabled());
  }
}

void UIManager::ProcessViewSorting() {
  _sortedViews = OpenViews();
  // An ignored view therefore does not count as top, hides no other and is not hidden by the pass.
  std::erase_if(_sortedViews, [](const UIView* view) { return view->Controller->ignoreThisView; });
}

void UIManager::ProcessViewOnTop() {
  bool covered = false;
  // Runs from the top down. For A, B, C with B hiding others, A and B stay enabled and C is
  // disabled unless it has alwaysShow; B sets covered only after its own turn.
  for (const UIView* view : _sortedViews) {
    const UIController& controller = *view->Controller;
    controller.canvas->SetEnabled(!covered || controller.alwaysShow);
    covered |= controller.hideOtherViewWhenThisOnTop;
  }
}

bool UIManager::CloseView(std::string_view className) {
  UIManager* manager = Existing();
  if (!manager) return false;
  bool found = manager->_openedViewsByType.contains(className);
  for (const auto& view : manager->views_) {
    if (view->state_ != UIView::State::Opening || view->ClassName() != className) continue;
    // A loading view cannot close yet, so the wish is noted and AddView carries it out.
    view->CloseOnceOpen(false);
    found = true;
  }
  // GetViews returns a copy, which closing cannot disturb. The reverse order closes the latest
  // opened first, and a ref may turn empty when an earlier close destroys its view.
  for (const Views open = GetViews(className); const Ref<UIView>& view : open | std::views::reverse) {
    if (view) view->Close();
  }
  return found;
}

bool UIManager::CloseView(std::string_view className, UIView* view) {
  const Views open = GetViews(className);
  if (!view || std::ranges::find(open, view, &Ref<UIView>::Get) == open.end()) return false;
  view->Close();
  return true;
}

void UIManager::CloseAllView(const std::vector<std::string>& whitelist, bool immediately) {
  if (!Existing()) return;
  Views newestFirst;
  for (const auto& view : Existing()->views_) {
    if (std::ranges::find(whitelist, view->ClassName()) == whitelist.end()) newestFirst.push_back(view.get());
  }
  // Refs are collected before any close, since closing can erase from views_. UIOrder grows with
  // each opening, so the highest SortingOrder is the newest.
  std::ranges::sort(newestFirst, std::greater(), [](const UIView* view) { return view->SortingOrder; });
  for (const Ref<UIView>& view : newestFirst) {
    if (!view) continue;
    view->ClearSubviews();
    if (view->state_ == UIView::State::Opening) {
      view->CloseOnceOpen(immediately);
    } else if (view->state_ != UIView::State::Closed) {
      view->Close(immediately);
    } else if (immediately) {
      // Cached views are left alone unless immediate removal was asked for.
      view->ImmediateDestroy();
    }
  }
}

Ref<UIView> UIManager::GetSingletonView(std::string_view className) {
  const Views open = GetViews(className);
  return !open.empty() && open.front()->IsSingleton() ? open.front() : nullptr;
}

std::vector<Ref<UIView>> UIManager::GetViews(std::string_view className) {
  if (!Existing()) return {};
  const ViewsByType& opened = Existing()->_openedViewsByType;
  const auto open = opened.find(className);
  return open == opened.end() ? Views() : open->second;
}

std::vector<Ref<UIView>> UIManager::OpenViews() {
  Views all;
  if (!Existing()) return all;
  for (const auto& [className, open] : Existing()->_openedViewsByType) {
    std::ranges::copy_if(open, std::back_inserter(all), [](const UIView* view) { return HasTemplate(*view); });
  }
  std::ranges::sort(all, IsAbove);
  return all;
}

Ref<UIView> UIManager::GetTopView() {
  return Existing() && !Existing()->_sortedViews.empty() ? Existing()->_sortedViews.front() : nullptr;
}

bool UIManager::IsInTransition() {
  return Existing() && std::ranges::any_of(Existing()->views_, [](const auto& view) {
           // States other than Open and Closed count as a transition. An open view counts too
           // until its canvas group is interactable, which Reuse switches off until the next show.
           if (view->state_ != UIView::State::Open) return view->state_ != UIView::State::Closed;
           return HasTemplate(*view) && !view->Controller->canvasGroup->interactable;
         });
}

void UIManager::ShowToast(std::string_view text) { ShowToast(UIToastParam{.content = std::string(text)}); }

void UIManager::ShowToast(UIToastParam param) {
  // Unlike the queries this goes through Instance, so a toast can be what creates the manager.
  if (ToastPool* toasts = Instance().toasts_) toasts->Show(std::move(param));
}

}  // namespace yx
