#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "framework/ui/toast/toast_param.h"

namespace yx {

class CanvasGroup;

/// Plays toasts under its node, each above the last, and keeps the finished ones for the next of their template.
class ToastPool : public Component {
 public:
  void Show(UIToastParam param);

 private:
  Task<> ShowNew(UIToastParam param);
  void SetToast(CanvasGroup* toast, const UIToastParam& param);
  void PlayToast(CanvasGroup* toast, const UIToastParam& param, std::function<void()> callback);

  std::map<std::string, std::deque<Ref<CanvasGroup>>> _poolToast;
  std::map<std::string, std::shared_ptr<Sprite>> templateSprites_;
  int _toastOrder = 0;
};

}  // namespace yx
