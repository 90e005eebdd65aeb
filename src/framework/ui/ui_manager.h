#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/ui/toast/toast_param.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

class ToastPool;

/// Both modes draw alike, since there is one camera and it never moves.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// Owns every screen: opens views, stacks, focuses and closes them, keeps closed ones for reuse, and shows toasts.
/// Its operations are static, so callers need no `Instance()`: `UIManager::ShowView<UIMapView>()`.
class UIManager : public MonoSingleton<UIManager> {
 public:
  UIManager();
  ~UIManager() override;

  /// Opens a view, or shows an open or recently closed one again, and completes after its opening animation. The
  /// opening goes on when the caller is cancelled. Await it, or use `ShowView`.
  template <std::derived_from<UIView> T>
  static Task<Ref<T>> OpenView(typename T::ParamType param) {
    return Typed<T>(OpenView(NameOf(typeid(T)), std::move(param)));
  }
  template <std::derived_from<UIView> T>
  static Task<Ref<T>> OpenView() {
    return Typed<T>(OpenView(NameOf(typeid(T))));
  }
  static Task<Ref<UIView>> OpenView(std::string className, AnyViewParam param = {}, ParentViewInfo parentInfo = {});

  /// `OpenView` for a caller that does not wait. A failure is logged as a fault.
  template <std::derived_from<UIView> T>
  static void ShowView(typename T::ParamType param) {
    ShowView(NameOf(typeid(T)), std::move(param));
  }
  template <std::derived_from<UIView> T>
  static void ShowView() {
    ShowView(NameOf(typeid(T)));
  }
  static void ShowView(std::string className, AnyViewParam param = {});

  /// Closes every view of a class, the newest first, also one that is still opening. False when there is none.
  template <std::derived_from<UIView> T>
  static bool CloseView() {
    return CloseView(NameOf(typeid(T)));
  }
  static bool CloseView(std::string_view className);
  static bool CloseView(std::string_view className, UIView* view);
  /// Closes all views but those of the listed classes. `immediately` also destroys the ones kept for reuse.
  static void CloseAllView(const std::vector<std::string>& whitelist = {}, bool immediately = false);

  /// The open view of a singleton class, or an empty handle.
  template <std::derived_from<UIView> T>
  static Ref<T> GetSingletonView() {
    return static_cast<T*>(GetSingletonView(NameOf(typeid(T))).Get());
  }
  static Ref<UIView> GetSingletonView(std::string_view className);
  /// The open views of a class, the oldest first.
  static std::vector<Ref<UIView>> GetViews(std::string_view className);
  /// The open views, top first; also those that focus ignores.
  static std::vector<Ref<UIView>> OpenViews();
  static Ref<UIView> GetTopView();
  /// Whether any view is still on its way in or out.
  static bool IsInTransition();

  static void ShowToast(std::string_view text);
  static void ShowToast(UIToastParam param);

  void SwitchCanvasRenderMode(RenderMode mode) { renderMode_ = mode; }
  RenderMode CanvasRenderMode() const { return renderMode_; }

  Ref<Node> UIRoot;
  Ref<Canvas> UIRootCanvas;
  Ref<Node> SafeAreaRT;  ///< Every view is instantiated under it.
  int UIOrder = 0;       ///< The sorting order of the next view to open.
  Vector2 ScreenResolution;

  void OnSingletonInit() override;

 private:
  friend class UIView;
  using Views = std::vector<Ref<UIView>>;
  using ViewsByType = std::map<std::string, Views, std::less<>>;

  void OnDestroy() override;

  static std::string NameOf(const std::type_info& type);
  template <class T>
  static Task<Ref<T>> Typed(Task<Ref<UIView>> opening) {
    co_return static_cast<T*>((co_await opening).Get());
  }

  Task<Ref<UIView>> Open(std::string className, AnyViewParam param, ParentViewInfo parentInfo);
  UIView* RejoinOpening(UIView& view, AnyViewParam param);
  UIView* TakeReusable(const std::string& className);
  void Reuse(UIView& view, AnyViewParam param, const ParentViewInfo& parentInfo);
  Task<Ref<UIView>> Create(const UIViewInfoAttribute* info, AnyViewParam param, ParentViewInfo parentInfo);
  Task<> AddView(Ref<UIView> view);
  void RemoveView(UIView& view, bool immediately);
  /// Drops the view from every list and ends its life, with its template.
  void DestroyView(UIView& view);
  void TakeFromOpening(UIView& view);
  void TakeFromOpen(UIView& view);
  void TakeFromClosed(UIView& view);
  void ProcessViewLogic(UIView& view);
  void ProcessViewSorting();
  void ProcessViewOnTop();

  std::vector<std::unique_ptr<UIView>> views_;  ///< Every view that lives, the oldest first.
  ViewsByType _openedViewsByType, _closedViewsByType;
  std::map<std::string, Ref<UIView>, std::less<>> _openingSingletonViews;
  Views _sortedViews;
  Ref<ToastPool> toasts_;
  RenderMode renderMode_ = RenderMode::ScreenSpaceCamera;
};

}  // namespace yx
